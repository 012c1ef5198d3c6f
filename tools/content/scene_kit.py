"""Builders for scene objects, components and UI elements of the content files."""


def obj(name, **kw):
    o = {"name": name}
    o.update({k: v for k, v in kw.items() if v is not None})
    return o


def comp(cls, **fields):
    c = {"class": cls}
    if fields:
        c["fields"] = fields
    return c


def rect(anchor, size, offset=(0, 0), pivot=None):
    r = {"anchorMin": [anchor[0], anchor[1], 0], "anchorMax": [anchor[0], anchor[1], 0],
         "size": [size[0], size[1], 0], "offset": [offset[0], offset[1], 0]}
    if pivot:
        r["pivot"] = [pivot[0], pivot[1], 0]
    return comp("RectTransform", **r)


def portrait(anchor, size, offset=(0, 0), pivot=None):
    """The element's place on a portrait screen, in place of its RectTransform's."""
    r = rect(anchor, size, offset, pivot)
    r["class"] = "PortraitRect"
    return r


def alternative(o, group):
    """Marks `o` as one of the alternatives of `group`, which the screen shows one at a time."""
    o["components"].append(comp("LayoutAlternative", group=group))
    return o


def stretch():
    return comp("RectTransform", anchorMin=[0, 0, 0], anchorMax=[1, 1, 0], size=[0, 0, 0])


def text(name, value, anchor, size, offset=(0, 0), font=28, color=(1, 1, 1), active=None):
    return obj(name, active=active, components=[rect(anchor, size, offset),
                                                 comp("Text", text=value, fontSize=font, color=list(color))])


def image(name, anchor, size, offset=(0, 0), color=(1, 1, 1), sprite=None, active=None, children=None, alpha=None):
    fields = {"color": list(color)}
    if sprite:
        fields["sprite"] = sprite
    if alpha is not None:
        fields["alpha"] = alpha
    return obj(name, active=active, components=[rect(anchor, size, offset), comp("Image", **fields)],
               children=children)


def button(name, label, call, anchor, size, offset=(0, 0), color=(0.2, 0.45, 0.9), active=None, arg=None,
           target="/GameHandler", font=30, icon=None):
    """A button with its label; with an icon (a sprite) the icon fills its upper part and the label runs below."""
    click = {"target": target, "call": call}
    if arg is not None:
        click["arg"] = arg
    return obj(name, active=active, components=[
        rect(anchor, size, offset), comp("Image", color=list(color), sprite="rounded"),
        comp("Button", onClick=[click]), comp("Animator", motion="button", defaultState="idle")],
        children=labelled(label, size, font, icon))


def labelled(label, size, font, icon=None):
    """The label of a control, under its icon when it has one."""
    if not icon:
        return [text("Label", label, (0.5, 0.5), size, font=font)]
    side = min(size) * 0.5
    return [image("Icon", (0.5, 0.5), (side, side), (0, size[1] * 0.12), sprite=icon),
            text("Label", label, (0.5, 0.5), (size[0], size[1] * 0.3), (0, -size[1] * 0.32), font=font)]


def panel(name, children, color=(0, 0, 0), alpha=0.6, active=None):
    return obj(name, active=active, components=[stretch(), comp("Image", color=list(color), alpha=alpha,
                                                                raycastTarget=True)],
               children=children)


def canvas(name, children, order=0, active=None):
    return obj(name, active=active, components=[comp("Canvas", sortingOrder=order)], children=children)




def move_paths(objects, moved):
    """Every field value in `objects` (and their children) that names a path of `moved` ({old: new}), or a
    path below one, names the new path instead."""
    def rewrite(v):
        if isinstance(v, str):
            for old, new in moved.items():
                if v == old or v.startswith(old + "/"):
                    return new + v[len(old):]
            return v
        if isinstance(v, list):
            return [rewrite(x) for x in v]
        if isinstance(v, dict):
            return {k: rewrite(x) for k, x in v.items()}
        return v

    def walk(o):
        for c in o.get("components", []):
            if "fields" in c:
                c["fields"] = rewrite(c["fields"])
        for child in o.get("children", []):
            walk(child)

    for o in objects:
        walk(o)
