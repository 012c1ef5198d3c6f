/*
 * Keeps a camera at a damped place behind and above a target. Each frame LateUpdate lets the input
 * bindings change the limited values, then turns those values into a wanted point in the target's
 * space, passes it through the bumper, blends toward it and aims at the look-at point. FocusOn
 * ties the camera to a target and takes the framing from its ShowcaseModel. The field codecs check
 * content values before storing them, and the class-level properties reach the camera through
 * Instance, which keeps what it finds in shared state.
 */
#include "game/camera/SmoothCameraAdvanced.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/camera/ShowcaseModel.hpp"

namespace ms {

namespace {

// The spherical blend of two position vectors: their directions turn at an
// even rate and their lengths blend linearly.
Vec3 SlerpVector(Vec3 from, Vec3 to, float t) {
    // UpdateCameraPosition passes world positions, so the arc is centred on the world's origin.
    // Halfway from (2, 0, 0) to (0, 4, 0) both weights are sin 45 / sin 90 = 0.707 and the length
    // is 3, which gives about (2.12, 2.12, 0).
    const float a = from.Length(), b = to.Length();
    // A vector of almost no length has no usable direction to turn, so the straight blend stands
    // in.
    if (a < 1e-6f || b < 1e-6f) return Lerp(from, to, t);
    const Vec3 u = from / a, v = to / b;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(Dot(u, v), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // For nearly parallel vectors the sine goes to 0 and the weights below would divide by it; the
    // straight blend is practically the same there.
    if (angle < 1e-4f) return Lerp(from, to, t);
    const float sine = std::sin(angle);
    const Vec3 direction = u * (std::sin((1 - t) * angle) / sine) + v * (std::sin(t * angle) / sine);
    return direction * (a + (b - a) * t);
}

float QuatDot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Blends two rotations, with weights that turn at an even rate when spherical is set and with
// plain linear weights otherwise. The linear weights also serve rotations that are almost equal,
// where dividing by the sine would lose precision.
Quat BlendQuat(Quat from, Quat to, float t, bool spherical) {
    // A quaternion and its negative stand for the same rotation. Flipping one when the dot product
    // is negative makes the blend take the shorter way round, and leaves a cosine of at least 0,
    // so only the upper bound needs a limit.
    if (QuatDot(from, to) < 0) to = {-to.x, -to.y, -to.z, -to.w};
    const float cosine = std::min(QuatDot(from, to), 1.0f);
    float wa = 1 - t, wb = t;
    if (spherical && cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        wa = std::sin((1 - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    // Linear weights shorten the result: halfway between two unit quaternions at right angles its
    // length is 0.707. Normalizing makes it a pure rotation again.
    return Quat{from.x * wa + to.x * wb, from.y * wa + to.y * wb, from.z * wa + to.z * wb, from.w * wa + to.w * wb}
        .Normalized();
}

}  // namespace

SmoothCameraAdvanced::SmoothCameraAdvanced() {
    using T = CameraControl::TargetEnum;
    using M = CameraControl::MouseCodeEnum;
    // The scroll wheel is bound to three values with steps of 2, 1 and 0.5, so distance, height
    // and vertical pan change together; the arrow keys pan sideways with opposite signs.
    controls = {CameraControl(T::Distance, M::ScrollWheel, 2), CameraControl(T::Height, M::ScrollWheel, 1),
                CameraControl(T::PanY, M::ScrollWheel, 0.5f), CameraControl(T::PanX, "LeftArrow", -1),
                CameraControl(T::PanX, "RightArrow", 1)};
}

SmoothCameraAdvanced* SmoothCameraAdvanced::Instance(Game& game) {
    auto& shared = game.Shared<SmoothCameraAdvancedShared>();
    // The search below runs only while no live camera is known.
    if (shared.instance) return shared.instance.get();
    SmoothCameraAdvanced* found = game.FindObjectOfType<SmoothCameraAdvanced>();
    if (!found)
        if (Camera* main = Camera::Active(game)) found = &main->gameObject().AddComponent<SmoothCameraAdvanced>();
    // When nothing was found this stores null, so the next call searches again and picks up a
    // camera made since.
    shared.instance = found;
    return found;
}

Transform& SmoothCameraAdvanced::CameraTransform() {
    // An object already set in ourCameraTransform is used as it is; only an unset one falls back
    // to the object this component sits on.
    if (!ourCameraTransform) {
        ourCameraTransform = &gameObject();
        bumper.Ignore(gameObject());
    }
    return ourCameraTransform->transform();
}

// The old target is released before the field changes, since afterwards it could no longer be
// reached from here. Setting the same target again ends with it ignored as before, and null only
// releases the old one.
void SmoothCameraAdvanced::SetTarget(GameObject* newTarget) {
    if (target) bumper.StopIgnoring(*target);
    target = newTarget;
    if (newTarget) bumper.Ignore(*newTarget);
}

// A negative result means there is nothing to frame by. A renderer whose model isn't found gives
// 0, which ResetPosition still treats as a height.
float SmoothCameraAdvanced::ShowcaseHeight() const {
    if (!target) return -1;
    auto* showcase = target->GetComponent<ShowcaseModel>();
    return showcase && showcase->Renderer() ? showcase->VisibleHeight() : -1;
}

// The target is set first because ResetPosition measures it. Null clears the target and returns
// before the parent or the framing is touched, after which UpdateCameraPosition does nothing.
void SmoothCameraAdvanced::FocusOn(GameObject* argTarget) {
    SetTarget(argTarget);
    if (!argTarget) return;
    CameraTransform().SetParent(&argTarget->transform());
    ResetPosition();
}

void SmoothCameraAdvanced::ResetPosition() {
    const float h = ShowcaseHeight();
    // Without a showcase model the offset, distance, height and pans stay as content or the player
    // left them.
    if (h < 0) return;
    lookAtOffset = {0, h, 0};
    // A model 2 units tall is looked at from a height of 2.5 and a distance of 3, with the look-at
    // point 2 units above the target's origin.
    height.SetCurrent(h + 0.5f);
    distance.SetCurrent(h + 1);
    panY.SetCurrent(0);
    panX.SetCurrent(0);
}

void SmoothCameraAdvanced::Awake() {
    // A target from content was written straight into the field. Focusing on it here makes the
    // bumper ignore it, parents the camera to it and frames it.
    if (target) FocusOn(target.get());
}

void SmoothCameraAdvanced::LateUpdate() {
    // The controls run before the placement, so input moves the camera in the same frame it is
    // read.
    const float dt = time().deltaTime;
    UpdateControls(dt);
    UpdateCameraPosition(dt);
}

void SmoothCameraAdvanced::UpdateControls(float dt) {
    const Input& input = game().input();
    // Bindings with the same target add up within a frame, each working on the value the one
    // before it left.
    for (const CameraControl& control : controls) {
        const float value = control.Value(input, dt);
        if (value == 0) continue;
        switch (control.target) {
            case CameraControl::TargetEnum::Height: height = height + value; break;
            case CameraControl::TargetEnum::Distance: distance = distance + value; break;
            case CameraControl::TargetEnum::PanX: panX = panX + value; break;
            case CameraControl::TargetEnum::PanY: panY = panY + value; break;
            case CameraControl::TargetEnum::Pivot: break;
        }
    }
}

void SmoothCameraAdvanced::UpdateCameraPosition(float dt) {
    if (!target) return;
    Transform& followed = target->transform();
    Transform& camera = CameraTransform();
    // The point is given in the target's own space, so the camera swings round with the target.
    // The default values give (0, 1, -3): 1 above and 3 behind.
    const Vec3 wanted = followed.TransformPoint({panX.current, height.current, -distance.current});
    const Vec3 current = camera.position();
    if (current == wanted) return;

    const float t = dt * damping;
    const Vec3 adjusted = bumper.UpdatePosition(game(), followed, wanted, t);
    // The cap stops a long frame from overshooting: 0.3 s at a damping of 5 gives 1.5, which
    // becomes 1 and lands on the adjusted point. At 1/60 s the step is about 0.083. The bumper
    // gets the uncapped t.
    const float step = std::min(t, 1.0f);
    // Instant movement keeps this value, so it goes straight to the bumper's point.
    Vec3 moved = adjusted;
    if (translationType == MovementType::LinearInterpolation)
        moved = Lerp(current, adjusted, step);
    else if (translationType == MovementType::SphericalLinearInterpolation)
        moved = SlerpVector(current, adjusted, step);
    // A blend between two points outside an obstacle can still cut through its corner.
    moved = bumper.KeepOut(game(), followed, moved);
    camera.SetPosition(moved);

    // Sideways pan shifts the look-at point as far as it shifts the camera, so the view slides
    // instead of turning. Vertical pan moves only the look-at point and therefore tilts the view.
    const Vec3 lookAt = followed.TransformPoint(lookAtOffset + Vec3{panX.current, panY.current, 0});
    // The view starts from where the camera really stands after damping and bumping, not from the
    // wanted point, so it aims at the target while still on its way.
    const Vec3 view = lookAt - moved;
    // A camera standing on the look-at point has no view direction, so it keeps its rotation.
    if (view.SqrLength() < 1e-12f) return;
    // Using the target's up axis makes the camera roll along with the target.
    const Quat wantedRotation = Quat::LookRotation(view, followed.up());
    // At 1/60 s the default rotation damping of 10 covers about a sixth of the remaining turn;
    // from 0.1 s on it covers all of it.
    const float turn = std::clamp(dt * rotationDamping, 0.0f, 1.0f);
    if (rotationType == MovementType::Instant)
        camera.SetRotation(wantedRotation);
    else
        camera.SetRotation(BlendQuat(camera.rotation(), wantedRotation, turn,
                                     rotationType == MovementType::SphericalLinearInterpolation));
}

// Content form of a limited value. The target is written only after every part has been read and
// checked, so a failed Set leaves the old value and limits in place.
template <>
struct FieldCodec<LimitedFloat> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "limited float"; }
    static Value Get(const LimitedFloat& v) { return Value(Value::List{v.current, v.min, v.max}); }
    static bool Set(LimitedFloat& m, const Value& v, RefResolver& r, std::string& err) {
        // A lone number changes the current value and keeps the limits the field already has.
        if (v.IsNumber()) {
            float current = 0;
            if (!FieldCodec<float>::Set(current, v, r, err)) return false;
            m.SetCurrent(current);
            return true;
        }
        const char* expected = "a number or [current, min, max]";
        if (!v.IsList() || v.AsList().size() != 3) return detail::WrongType(err, expected, v);
        float parts[3];
        for (int i = 0; i < 3; ++i)
            if (!FieldCodec<float>::Set(parts[i], v.AsList()[i], r, err)) return false;
        // std::clamp is undefined when its lower bound is above its upper one, so such limits are
        // refused before the call below.
        if (parts[1] > parts[2]) {
            err = "min above max in " + v.ToJson();
            return false;
        }
        // A current value outside its limits is pulled in, not refused: [12, 1, 10] is stored as
        // 10.
        m = LimitedFloat(std::clamp(parts[0], parts[1], parts[2]), parts[1], parts[2]);
        return true;
    }
};

// Content form of the bumper's four settings. Get lists them in the order Set reads them, so a
// written value can be read back; the hit flag and the ignore types are not part of the list and
// are registered as fields of their own.
template <>
struct FieldCodec<CameraBumper> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "bumper"; }
    static Value Get(const CameraBumper& b) {
        return Value(Value::List{static_cast<int>(b.collisionType), b.distanceCheck, b.newCameraHeight,
                                 FieldCodec<Vec3>::Get(b.offset)});
    }
    static bool Set(CameraBumper& m, const Value& v, RefResolver& r, std::string& err) {
        if (!v.IsList() || v.AsList().size() != 4)
            return detail::WrongType(err, "[collisionType, distanceCheck, newCameraHeight, [x, y, z]]", v);
        const Value::List& parts = v.AsList();
        // The parts are read into locals first, so an error in the last one can't leave the bumper
        // half changed.
        CameraBumper::CollisionType type{};
        float distanceCheck = 0, newHeight = 0;
        Vec3 offset;
        if (!FieldCodec<CameraBumper::CollisionType>::Set(type, parts[0], r, err) ||
            !FieldCodec<float>::Set(distanceCheck, parts[1], r, err) ||
            !FieldCodec<float>::Set(newHeight, parts[2], r, err) || !FieldCodec<Vec3>::Set(offset, parts[3], r, err))
            return false;
        if (static_cast<int>(type) < 0 || static_cast<int>(type) > 2) {
            err = "collisionType must be 0 (none), 1 (ray cast) or 2 (collider)";
            return false;
        }
        // The settings are assigned one by one instead of replacing the bumper, so the objects it
        // ignores and its other state survive.
        m.collisionType = type;
        m.distanceCheck = distanceCheck;
        m.newCameraHeight = newHeight;
        m.offset = offset;
        return true;
    }
};

// Content form of one input binding, with both enums written as whole numbers and the key as text.
template <>
struct FieldCodec<CameraControl> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "camera control"; }
    static Value Get(const CameraControl& c) {
        return Value(Value::List{static_cast<int>(c.target), static_cast<int>(c.mouseCode), c.keyCode, c.stepSize});
    }
    static bool Set(CameraControl& m, const Value& v, RefResolver& r, std::string& err) {
        if (!v.IsList() || v.AsList().size() != 4)
            return detail::WrongType(err, "[target, mouseCode, \"key\", stepSize]", v);
        const Value::List& parts = v.AsList();
        int target = 0, mouse = 0;
        CameraControl out;
        if (!FieldCodec<int>::Set(target, parts[0], r, err) || !FieldCodec<int>::Set(mouse, parts[1], r, err) ||
            !FieldCodec<std::string>::Set(out.keyCode, parts[2], r, err) ||
            !FieldCodec<float>::Set(out.stepSize, parts[3], r, err))
            return false;
        // The numbers are checked before the casts, so none outside these ranges ends up as an
        // enum value in a binding.
        if (target < 0 || target > 4 || mouse < 0 || mouse > 3) {
            err = "target must be 0 to 4 and mouseCode 0 to 3";
            return false;
        }
        out.target = static_cast<CameraControl::TargetEnum>(target);
        out.mouseCode = static_cast<CameraControl::MouseCodeEnum>(mouse);
        // The binding is replaced whole, and only once all four parts have passed.
        m = std::move(out);
        return true;
    }
};

namespace {

// The class-level properties act on the scene's one camera (found or made on first use).
template <class M, M SmoothCameraAdvanced::*member>
M CameraValue(Game& game) {
    // The member pointer is a template argument, so one function serves every plain member.
    // Without any camera a read gives a default-built value, not an error.
    SmoothCameraAdvanced* camera = SmoothCameraAdvanced::Instance(game);
    return camera ? camera->*member : M{};
}
template <class M, M SmoothCameraAdvanced::*member>
void SetCameraValue(Game& game, M value) {
    // Without any camera the value is dropped.
    if (SmoothCameraAdvanced* camera = SmoothCameraAdvanced::Instance(game)) camera->*member = value;
}
Ref<SmoothCameraAdvanced> CameraInstance(Game& game) { return SmoothCameraAdvanced::Instance(game); }
Ref<GameObject> CameraTransformOf(Game& game) {
    // Reading this property can change state: CameraTransform fills in an unset ourCameraTransform
    // and adds the camera to the bumper's ignores.
    SmoothCameraAdvanced* camera = SmoothCameraAdvanced::Instance(game);
    return camera ? &camera->CameraTransform().gameObject() : nullptr;
}
Ref<GameObject> TargetOf(Game& game) {
    SmoothCameraAdvanced* camera = SmoothCameraAdvanced::Instance(game);
    return camera ? camera->Target() : nullptr;
}
Vec3 RuntimeOffsetOf(Game& game) {
    SmoothCameraAdvanced* camera = SmoothCameraAdvanced::Instance(game);
    return camera ? camera->RuntimeOffset() : Vec3{};
}
void SetRuntimeOffsetOf(Game& game, Vec3 value) {
    if (SmoothCameraAdvanced* camera = SmoothCameraAdvanced::Instance(game)) camera->SetRuntimeOffset(value);
}

}  // namespace

// Publishes the camera twice: as fields and operations of each instance, and as class-level
// properties that go through Instance. The entries with two member pointers reach through the
// bumper to one setting, beside the whole-bumper field that uses the list form.
void RegisterSmoothCameraAdvanced(Registry& registry) {
    using C = SmoothCameraAdvanced;
    using Movement = C::MovementType;
    registry.Class<SmoothCameraAdvanced>("SmoothCameraAdvanced")
        .Field("ourCameraTransform", &SmoothCameraAdvanced::ourCameraTransform)
        .Field("target", &SmoothCameraAdvanced::target)
        .Field("bumper", &SmoothCameraAdvanced::bumper)
        // The bumper's settings one by one, by their own names.
        .Field("isColliderHit", &SmoothCameraAdvanced::bumper, &CameraBumper::isColliderHit)
        .Field("collisionType", &SmoothCameraAdvanced::bumper, &CameraBumper::collisionType)
        .Field("distanceCheck", &SmoothCameraAdvanced::bumper, &CameraBumper::distanceCheck)
        .Field("newCameraHeight", &SmoothCameraAdvanced::bumper, &CameraBumper::newCameraHeight)
        .Field("offset", &SmoothCameraAdvanced::bumper, &CameraBumper::offset)
        .Field("ourIgnoreTypes", &SmoothCameraAdvanced::bumper, &CameraBumper::ourIgnoreTypes)
        .Field("controls", &SmoothCameraAdvanced::controls)
        .Field("lookAtOffset", &SmoothCameraAdvanced::lookAtOffset)
        .Field("runtimeOffset", &SmoothCameraAdvanced::runtimeOffset)
        .Field("rotationType", &SmoothCameraAdvanced::rotationType)
        .Field("translationType", &SmoothCameraAdvanced::translationType)
        .Field("distance", &SmoothCameraAdvanced::distance)
        .Field("height", &SmoothCameraAdvanced::height)
        .Field("panX", &SmoothCameraAdvanced::panX)
        .Field("panY", &SmoothCameraAdvanced::panY)
        .Field("damping", &SmoothCameraAdvanced::damping)
        .Field("rotationDamping", &SmoothCameraAdvanced::rotationDamping)
        .Op("FocusOn", &SmoothCameraAdvanced::FocusOnObject)
        .Op("ResetPosition", &SmoothCameraAdvanced::ResetPosition)
        .Op("UpdateControls", &SmoothCameraAdvanced::UpdateControls)
        .Op("UpdateCameraPosition", &SmoothCameraAdvanced::UpdateCameraPosition);
    // The field "instance" shows the stored reference as it is, while the property "Instance" runs
    // the search and may add a camera component. Target is read-only here, so a change of target
    // goes through FocusOn or the instance's field.
    registry.Shared<SmoothCameraAdvancedShared>("SmoothCameraAdvanced")
        .Field("instance", &SmoothCameraAdvancedShared::instance)
        .ReadOnly("Instance", &CameraInstance)
        .ReadOnly("CameraTransform", &CameraTransformOf)
        .ReadOnly("Target", &TargetOf)
        .Property("Bumper", &CameraValue<CameraBumper, &C::bumper>, &SetCameraValue<CameraBumper, &C::bumper>)
        .Property("Controls", &CameraValue<std::vector<CameraControl>, &C::controls>,
                  &SetCameraValue<std::vector<CameraControl>, &C::controls>)
        .Property("LookAtOffset", &CameraValue<Vec3, &C::lookAtOffset>, &SetCameraValue<Vec3, &C::lookAtOffset>)
        .Property("RotationType", &CameraValue<Movement, &C::rotationType>, &SetCameraValue<Movement, &C::rotationType>)
        .Property("TranslationType", &CameraValue<Movement, &C::translationType>,
                  &SetCameraValue<Movement, &C::translationType>)
        .Property("Distance", &CameraValue<LimitedFloat, &C::distance>, &SetCameraValue<LimitedFloat, &C::distance>)
        .Property("Height", &CameraValue<LimitedFloat, &C::height>, &SetCameraValue<LimitedFloat, &C::height>)
        .Property("PanX", &CameraValue<LimitedFloat, &C::panX>, &SetCameraValue<LimitedFloat, &C::panX>)
        .Property("PanY", &CameraValue<LimitedFloat, &C::panY>, &SetCameraValue<LimitedFloat, &C::panY>)
        .Property("Damping", &CameraValue<float, &C::damping>, &SetCameraValue<float, &C::damping>)
        .Property("RotationDamping", &CameraValue<float, &C::rotationDamping>,
                  &SetCameraValue<float, &C::rotationDamping>)
        .Property("RuntimeOffset", &RuntimeOffsetOf, &SetRuntimeOffsetOf);
}

}  // namespace ms
