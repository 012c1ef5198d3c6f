/*
 * Converts component members to and from Value through one FieldCodec specialisation per kind of
 * type, picked at compile time. Each codec names its type, reads a member with Get and writes it
 * with Set, which returns false with a message and leaves the member as it was when the value does
 * not fit. Larger codecs lean on smaller ones: enums on int, component references on object
 * references, lists on their element type. References go through a RefResolver when set, and
 * codecs with kIsReference true also offer Remap to redirect them by a map of objects.
 */
#pragma once
// How each kind of field travels between a component's member and a Value:
// numbers, bools, texts, vectors, references to objects or components, enums
// and lists of them.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/value.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/watched_text.hpp"
#include "engine/ui/picture.hpp"

namespace ms {

// Turns reference texts into objects: "/Root/Child" (a path in the same file or
// scene), "prefab:Name" (a template), "" or null for none.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    // Returns false with `error` set when the text names nothing.
    virtual bool Resolve(const std::string& text, GameObject*& out, std::string& error) = 0;
};

// For setting values where no objects can be looked up: an empty text still means no object, and
// any other text is an error.
class NullResolver : public RefResolver {
public:
    bool Resolve(const std::string& text, GameObject*& out, std::string& error) override {
        out = nullptr;
        if (text.empty()) return true;
        error = "references cannot be set here";
        return false;
    }
};

// Text form of a reference: the object's path, "prefab:Name" for a template, null for none.
Value DescribeObject(const GameObject* object);

// Declared without a body, so a field of a type with no codec fails to compile. Enable is there
// for the specialisations that match a whole family of types through enable_if.
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
// The result is always false, so a Set can report the error and leave in one return statement.
inline bool WrongType(std::string& error, const char* expected, const Value& v) {
    error = std::string("expected ") + expected + ", got " + v.TypeName();
    return false;
}
// Finite and within T's range, so the conversion is defined.
template <class T>
bool FitsFloat(double d) {
    // Compares as double, before any narrowing: 1e39 is finite but above the largest float, about
    // 3.4e38, so it is refused for float.
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max());
}
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "int"; }
    static Value Get(const T& v) { return Value(static_cast<double>(v)); }
    static bool Set(T& m, const Value& v, RefResolver&, std::string& err) {
        if (!v.IsNumber()) return detail::WrongType(err, "an integer", v);
        double d = v.AsNumber();
        // 2^digits is the first whole number past the top: the top itself may not be a double (int64).
        const double pastTop = std::ldexp(1.0, std::numeric_limits<T>::digits);
        // NaN fails the first test because it equals nothing, itself included, and fractions such
        // as 2.5 differ from their floor. For a 32-bit int pastTop is 2147483648, so 2147483647
        // passes and 2147483648 does not; for unsigned types the lower bound refuses -1.
        if (!(d == std::floor(d)) || d < static_cast<double>(std::numeric_limits<T>::min()) || d >= pastTop) {
            err = "expected an integer in range, got " + v.ToJson();
            return false;
        }
        m = static_cast<T>(d);
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "float"; }
    static Value Get(const T& v) { return Value(static_cast<double>(v)); }
    static bool Set(T& m, const Value& v, RefResolver&, std::string& err) {
        if (!v.IsNumber()) return detail::WrongType(err, "a number", v);
        if (!detail::FitsFloat<T>(v.AsNumber())) {
            err = "expected a number in range, got " + v.ToJson();
            return false;
        }
        m = static_cast<T>(v.AsNumber());
        return true;
    }
};

template <>
struct FieldCodec<bool> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "bool"; }
    static Value Get(const bool& v) { return Value(v); }
    static bool Set(bool& m, const Value& v, RefResolver&, std::string& err) {
        // Numbers are not taken as truth values: 0 and 1 are errors here.
        if (!v.IsBool()) return detail::WrongType(err, "true or false", v);
        m = v.AsBool();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "text"; }
    static Value Get(const std::string& v) { return Value(v); }
    static bool Set(std::string& m, const Value& v, RefResolver&, std::string& err) {
        if (!v.IsString()) return detail::WrongType(err, "a text", v);
        m = v.AsString();
        return true;
    }
};

// Reports the same type name and takes the same values as std::string, so a member can change
// between the two without touching the content files.
template <>
struct FieldCodec<WatchedText> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "text"; }
    static Value Get(const WatchedText& v) { return Value(v.str()); }
    static bool Set(WatchedText& m, const Value& v, RefResolver&, std::string& err) {
        if (!v.IsString()) return detail::WrongType(err, "a text", v);
        m = v.AsString();
        return true;
    }
};

// A picture made at run time travels as its sprite name; one set from a text
// has no size until the renderer knows the sprite.
template <>
struct FieldCodec<Picture> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "picture"; }
    static Value Get(const Picture& v) { return Value(v.sprite); }
    static bool Set(Picture& m, const Value& v, RefResolver&, std::string& err) {
        if (!v.IsString()) return detail::WrongType(err, "a sprite name", v);
        // The whole picture is replaced, so nothing of the old one stays behind beside the new
        // sprite name.
        m = Picture{v.AsString()};
        return true;
    }
};

// An enum travels as its number and not by name, so renumbering the enumerators changes the
// meaning of values already written in content files. The type and range checks are those of int.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "int"; }
    static Value Get(const T& v) { return Value(static_cast<double>(static_cast<int>(v))); }
    static bool Set(T& m, const Value& v, RefResolver& r, std::string& err) {
        int i = 0;
        if (!FieldCodec<int>::Set(i, v, r, err)) return false;
        m = static_cast<T>(i);
        return true;
    }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "vec3"; }
    static Value Get(const Vec3& v) { return Value(Value::List{v.x, v.y, v.z}); }
    static bool Set(Vec3& m, const Value& v, RefResolver&, std::string& err) {
        if (!v.IsList() || v.AsList().size() != 3) return detail::WrongType(err, "three numbers [x, y, z]", v);
        // The numbers are gathered here first, so that a bad third entry does not leave the vector
        // half changed.
        float xyz[3];
        for (int i = 0; i < 3; ++i) {
            if (!v.AsList()[i].IsNumber()) return detail::WrongType(err, "three numbers [x, y, z]", v);
            if (!detail::FitsFloat<float>(v.AsList()[i].AsNumber())) {
                err = "expected three numbers in range, got " + v.ToJson();
                return false;
            }
            xyz[i] = static_cast<float>(v.AsList()[i].AsNumber());
        }
        m = {xyz[0], xyz[1], xyz[2]};
        return true;
    }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static constexpr bool kIsReference = true;
    static std::string TypeName() { return "object"; }
    static Value Get(const Ref<GameObject>& v) { return DescribeObject(v.get()); }
    static bool Set(Ref<GameObject>& m, const Value& v, RefResolver& r, std::string& err) {
        // Null clears the reference without asking the resolver; an empty text does go to it.
        if (v.IsNull()) {
            m = nullptr;
            return true;
        }
        if (!v.IsString()) return detail::WrongType(err, "an object path", v);
        GameObject* o = nullptr;
        if (!r.Resolve(v.AsString(), o, err)) return false;
        m = o;
        return true;
    }
    static void Remap(Ref<GameObject>& m, const RefRemap& remap) {
        // A target that is not in the map keeps its reference, and an empty reference is left
        // empty by the test of m.
        if (auto it = remap.find(m.get()); m && it != remap.end()) m = static_cast<GameObject*>(it->second);
    }
};

// A reference to a component: given as its object's path; the object must carry one.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr bool kIsReference = true;
    static std::string TypeName() { return ComponentTypeOf<T>().name; }
    // Describes the object that carries the component. The text does not say which component is
    // meant, so it cannot tell apart two of the same type on one object.
    static Value Get(const Ref<T>& v) { return DescribeObject(v ? &v->gameObject() : nullptr); }
    static bool Set(Ref<T>& m, const Value& v, RefResolver& r, std::string& err) {
        Ref<GameObject> object;
        // Null, wrong types and unknown paths are all settled by the object codec. Past the next
        // check the value must have been a text, which is why the message below can call AsString.
        if (!FieldCodec<Ref<GameObject>>::Set(object, v, r, err)) return false;
        if (!object) {
            m = nullptr;
            return true;
        }
        T* c = object->template GetComponent<T>();
        if (!c) {
            err = "object " + v.AsString() + " has no " + TypeName();
            return false;
        }
        m = c;
        return true;
    }
    static void Remap(Ref<T>& m, const RefRemap& remap) {
        // The map is keyed by the Object base, hence the cast for the lookup; the way back leads
        // down through Component to T. These casts check nothing at run time, so a component must
        // be mapped to one of its own type.
        if (auto it = remap.find(static_cast<const Object*>(m.get())); m && it != remap.end())
            m = static_cast<T*>(static_cast<Component*>(it->second));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // A list counts as a reference field when its elements do, at any depth of nesting.
    static constexpr bool kIsReference = FieldCodec<T>::kIsReference;
    static std::string TypeName() { return "list<" + FieldCodec<T>::TypeName() + ">"; }
    static Value Get(const std::vector<T>& v) {
        Value::List out;
        for (const T& e : v) out.push_back(FieldCodec<T>::Get(e));
        return Value(std::move(out));
    }
    static bool Set(std::vector<T>& m, const Value& v, RefResolver& r, std::string& err) {
        if (!v.IsList()) return detail::WrongType(err, "a list", v);
        // Filled apart from m and moved in at the end, so one bad entry leaves the old list whole.
        std::vector<T> out(v.AsList().size());
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!FieldCodec<T>::Set(out[i], v.AsList()[i], r, err)) {
                // Positions count from 0, and nested lists put one prefix before another, as in
                // "entry 1: entry 0: expected a number, got ...".
                err = "entry " + std::to_string(i) + ": " + err;
                return false;
            }
        m = std::move(out);
        return true;
    }
    static void Remap(std::vector<T>& m, const RefRemap& remap) {
        // The test must be made at compile time: codecs of plain values have no Remap, so the call
        // would not compile for them.
        if constexpr (kIsReference)
            for (T& e : m) FieldCodec<T>::Remap(e, remap);
    }
};

}  // namespace ms
