/*
 * Draws the UI elements into the overlay batch in the order CollectUi gives them. For each element
 * DrawUi sets the clip, lets MotionScale apply any animation to the rectangle, then draws image,
 * text and caret in that order, so that text lies over its own background. ImageColor folds the
 * button states into the image's tint. Positions are in screen pixels, using the size the batch
 * reports.
 */
#include "engine/render/ui_pass.hpp"

#include <cmath>
#include <optional>

#include "engine/anim/motion.hpp"
#include "engine/core/game.hpp"
#include "engine/render/motion_pose.hpp"
#include "engine/render/overlay_batch.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace ms {

namespace {

constexpr float kPressedShade = 0.7f;
constexpr float kDisabledShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

bool Covers(const ScreenRect& clip, ScreenSize screen) {
    return clip.x <= 0 && clip.y <= 0 && clip.x + clip.width >= screen.width && clip.y + clip.height >= screen.height;
}

// Either control may be null. A held TouchButton returns early, so an object that also has a
// pressed Button is darkened once, to 0.7, and not twice to 0.49.
Rgba ImageColor(const Image& image, const Button* button, const TouchButton* hold) {
    Rgba c{image.color.x, image.color.y, image.color.z, image.alpha};
    if (hold && hold->enabled() && hold->held) {
        c.r *= kPressedShade;
        c.g *= kPressedShade;
        c.b *= kPressedShade;
        return c;
    }
    // A Button that is itself switched off leaves the image in its own colour; only an enabled one
    // that is not interactable gets the greyed look.
    if (!button || !button->enabled()) return c;
    float shade = 1;
    if (!button->interactable) {
        shade = kDisabledShade;
        // An opaque image goes to 0.5 alpha, with its colour at 0.78.
        c.a *= kDisabledAlpha;
    } else if (button->pressed) {
        shade = kPressedShade;
    }
    c.r *= shade;
    c.g *= shade;
    c.b *= shade;
    return c;
}

// Shown in the first half of each second: at 12.3 seconds it is drawn, at 12.7 it is not. Without
// a label the defaults below place it.
void DrawCaret(Game& game, OverlayBatch& batch, const InputField& field, const UiElement& element, ScreenSize screen) {
    // Blinks twice a second in real time, so it shows in the pause menu too.
    if (std::fmod(game.time().unscaledTime, 1.0) >= 0.5) return;
    ScreenRect box = element.rect;
    float size = 24 * element.scale;
    TextAlign align = TextAlign::Left;
    Rgba color{0.1f, 0.1f, 0.1f, 1};
    if (const Text* label = field.textComponent.get()) {
        box = LayoutRect(label->gameObject(), screen);
        size = static_cast<float>(label->fontSize) * element.scale;
        align = label->alignment;
        color = {label->color.x, label->color.y, label->color.z, 1};
    }
    // Repeats the layout with the label's box, size and alignment, so the caret lands where the
    // drawn text ends. An empty field still has one line and so a caret.
    const TextLayout layout = batch.Layout(box, field.text, size, align);
    // A size of 24 gives 2 pixels; small text keeps at least 1.
    const float width = std::max(1.0f, std::round(size / 12));
    batch.FillRect({std::round(layout.caretX), layout.caretTop, width, layout.caretBottom - layout.caretTop}, color);
}

}  // namespace

// A pulse or pop-in of the element's animator (or an animated parent's) scales
// what is drawn about the animated element's centre.
float MotionScale(const GameObject& object, ScreenSize screen, ScreenRect& rect) {
    // Changes rect in place and returns the factor, which the caller must also apply to the font
    // size.
    MotionPose pose;
    const GameObject* animated = AnimatedRoot(object, pose);
    if (!animated || pose.scale == Vec3::One()) return 1;
    // A child scales about its animated parent's centre, so the group grows as one piece instead
    // of each part about itself.
    const ScreenRect around = animated == &object ? rect : LayoutRect(*animated, screen);
    const float s = pose.scale.x, cx = around.x + around.width / 2, cy = around.y + around.height / 2;
    // With x 100, width 50 and a scale of 1.2 about its own centre 125, x becomes 95 and the width
    // 60. The scale's x serves both axes.
    rect = {cx + (rect.x - cx) * s, cy + (rect.y - cy) * s, rect.width * s, rect.height * s};
    return s;
}

int DrawUi(Game& game, OverlayBatch& batch) {
    const ScreenSize screen = batch.screen();
    int drawn = 0;
    for (const UiElement& element : CollectUi(game, screen)) {
        const GameObject& object = *element.object;
        // An element clipped to nothing is skipped and not counted.
        if (element.clip.width <= 0 || element.clip.height <= 0) continue;
        // A clip that covers the whole screen cuts nothing, so it is passed as no clip.
        batch.SetClip(Covers(element.clip, screen) ? std::nullopt : std::optional<ScreenRect>(element.clip));
        bool any = false;
        ScreenRect rect = element.rect;
        const float pulse = MotionScale(object, screen, rect);
        if (const Image* image = object.GetComponent<Image>(); image && image->enabled()) {
            batch.DrawImage(rect, image->sprite,
                            ImageColor(*image, object.GetComponent<Button>(), object.GetComponent<TouchButton>()),
                            image->fillMethod, image->fillAmount);
            any = true;
        }
        if (const Text* text = object.GetComponent<Text>(); text && text->enabled() && !text->text.empty()) {
            batch.DrawText(rect, text->text, static_cast<float>(text->fontSize) * element.scale * pulse,
                           {text->color.x, text->color.y, text->color.z, 1}, text->alignment);
            any = true;
        }
        if (const InputField* field = object.GetComponent<InputField>();
            field && field->enabled() && field->focused && field->interactable) {
            DrawCaret(game, batch, *field, element, screen);
            any = true;
        }
        // Counts elements, not parts: a button with image and text adds one.
        drawn += any ? 1 : 0;
    }
    // Lifts the last element's clip so that it does not cut what is drawn into the batch next.
    batch.SetClip(std::nullopt);
    return drawn;
}

}  // namespace ms
