#pragma once
// The registry of component classes: their names, fields and operations, as an
// editor's property list. Content files, scenario scripts and Instantiate's
// reference remapping all go through it.
//
//   void RegisterGameHandler(Registry& registry) {
//       registry.Class<GameHandler>("GameHandler")
//           .Field("Players", &GameHandler::Players)
//           .Op("Pause", &GameHandler::Pause);
//       registry.Shared<GameHandlerShared>("GameHandler")
//           .Field("NOK", &GameHandlerShared::NOK);
//   }
//
// Each layer lists its classes' registration functions in one function
// (RegisterEngineTypes, RegisterKitTypes, RegisterGameTypes) that the
// executable and the test suites call at program start.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/field_codec.hpp"
#include "engine/content/value.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

namespace ms {

struct FieldInfo {
    std::string name;
    std::string typeName;  // "int", "float", "bool", "text", "vec3", "object", "Collider", "list<object>", ...
    bool isReference = false;
    std::function<Value(const Component&)> get;
    // Returns false with `error` set on a wrong type or an unresolved reference.
    std::function<bool(Component&, const Value&, RefResolver&, std::string& error)> set;
};

struct OperationInfo {
    std::string name;
    std::string argType;  // "" for none, else as FieldInfo::typeName
    std::function<bool(Component&, const Value&, RefResolver&, std::string& error)> call;
};

class Registry;

struct ClassInfo {
    std::string name;
    std::function<Component*(GameObject&)> add;
    std::function<bool(const Component&)> is;  // the component is of this class (or derived)
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::string> bases;  // registered base classes, searched after this one
    const Registry* registry = nullptr;

    // Own fields first, then those of the bases.
    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view op) const;
    // The first component of this class on the object.
    Component* FindOn(const GameObject& object) const;
};

struct SharedFieldInfo {
    std::string name;
    std::string typeName;
    std::function<Value(Game&)> get;
    std::function<bool(Game&, const Value&, std::string& error)> set;
};

struct SharedClassInfo {
    std::string name;
    std::vector<SharedFieldInfo> fields;
    const SharedFieldInfo* FindField(std::string_view field) const;
};

class Registry;

template <class T>
class ClassBuilder {
public:
    ClassBuilder(Registry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

    template <class M>
    ClassBuilder& Field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.isReference = FieldCodec<M>::kIsReference;
        f.get = [member](const Component& c) { return FieldCodec<M>::Get(static_cast<const T&>(c).*member); };
        f.set = [member](Component& c, const Value& v, RefResolver& r, std::string& err) {
            return FieldCodec<M>::Set(static_cast<T&>(c).*member, v, r, err);
        };
        if constexpr (FieldCodec<M>::kIsReference) {
            ComponentTypeOf<T>().remappers.push_back([member](Component& c, const RefRemap& remap) {
                FieldCodec<M>::Remap(static_cast<T&>(c).*member, remap);
            });
        }
        AddField(std::move(f));
        return *this;
    }

    // A member of a record the component holds (`record.member`), named as the member.
    template <class R, class M>
    ClassBuilder& Field(std::string name, R T::*record, M R::*member) {
        static_assert(!FieldCodec<M>::kIsReference, "references inside records are not remapped");
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.get = [record, member](const Component& c) {
            return FieldCodec<M>::Get(static_cast<const T&>(c).*record.*member);
        };
        f.set = [record, member](Component& c, const Value& v, RefResolver& r, std::string& err) {
            return FieldCodec<M>::Set(static_cast<T&>(c).*record.*member, v, r, err);
        };
        AddField(std::move(f));
        return *this;
    }

    // A read-only value computed by the component (scenarios can read it; content cannot set it).
    template <class R>
    ClassBuilder& ReadOnly(std::string name, R (T::*getter)() const) {
        using M = std::remove_cvref_t<R>;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.get = [getter](const Component& c) { return FieldCodec<M>::Get((static_cast<const T&>(c).*getter)()); };
        f.set = [](Component&, const Value&, RefResolver&, std::string& err) {
            err = "is read-only";
            return false;
        };
        AddField(std::move(f));
        return *this;
    }

    // A value read and written through the component's own getter and setter.
    template <class R, class A>
    ClassBuilder& Property(std::string name, R (T::*getter)() const, void (T::*setter)(A)) {
        using M = std::remove_cvref_t<R>;
        static_assert(std::is_same_v<M, std::remove_cvref_t<A>>, "getter and setter take one type");
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.get = [getter](const Component& c) { return FieldCodec<M>::Get((static_cast<const T&>(c).*getter)()); };
        f.set = [setter](Component& c, const Value& v, RefResolver& r, std::string& err) {
            M value{};
            if (!FieldCodec<M>::Set(value, v, r, err)) return false;
            (static_cast<T&>(c).*setter)(value);
            return true;
        };
        AddField(std::move(f));
        return *this;
    }

    // An operation with no argument, or with one argument of a field type.
    // A timed sequence (a method returning Routine) is started as the
    // component's own routine, as its class starts it.
    template <class R>
    ClassBuilder& Op(std::string name, R (T::*method)()) {
        OperationInfo op;
        op.name = std::move(name);
        op.call = [method](Component& c, const Value&, RefResolver&, std::string&) {
            T& self = static_cast<T&>(c);
            if constexpr (std::is_same_v<R, Routine>)
                self.StartRoutine((self.*method)());
            else
                (self.*method)();
            return true;
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }
    template <class R>
    ClassBuilder& Op(std::string name, R (T::*method)() const) {
        OperationInfo op;
        op.name = std::move(name);
        op.call = [method](Component& c, const Value&, RefResolver&, std::string&) {
            (static_cast<const T&>(c).*method)();
            return true;
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }
    template <class R, class A>
    ClassBuilder& Op(std::string name, R (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        OperationInfo op;
        op.name = std::move(name);
        op.argType = FieldCodec<Arg>::TypeName();
        op.call = [method](Component& c, const Value& v, RefResolver& r, std::string& err) {
            Arg arg{};
            if (!FieldCodec<Arg>::Set(arg, v, r, err)) return false;
            T& self = static_cast<T&>(c);
            if constexpr (std::is_same_v<R, Routine>)
                self.StartRoutine((self.*method)(arg));
            else
                (self.*method)(arg);
            return true;
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    // Takes over every field and operation registered for a base class.
    template <class B>
    ClassBuilder& Base(std::string_view baseName);

private:
    void AddField(FieldInfo f) {
        for (auto& existing : info_.fields)
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        info_.fields.push_back(std::move(f));
    }
    Registry& registry_;
    ClassInfo& info_;
};

template <class S>
class SharedBuilder {
public:
    explicit SharedBuilder(SharedClassInfo& info) : info_(info) {}
    template <class M>
    SharedBuilder& Field(std::string name, M S::*member) {
        SharedFieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.get = [member](Game& g) { return FieldCodec<M>::Get(g.Shared<S>().*member); };
        f.set = [member](Game& g, const Value& v, std::string& err) {
            NullResolver none;
            return FieldCodec<M>::Set(g.Shared<S>().*member, v, none, err);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A member of a record in the shared state (`record.member`), named as the member.
    template <class R, class M>
    SharedBuilder& Field(std::string name, R S::*record, M R::*member) {
        SharedFieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.get = [record, member](Game& g) { return FieldCodec<M>::Get(g.Shared<S>().*record.*member); };
        f.set = [record, member](Game& g, const Value& v, std::string& err) {
            NullResolver none;
            return FieldCodec<M>::Set(g.Shared<S>().*record.*member, v, none, err);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A value the run keeps elsewhere, read through a function; scripts cannot set it.
    template <class M>
    SharedBuilder& ReadOnly(std::string name, M (*get)(Game&)) {
        SharedFieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.get = [get](Game& g) { return FieldCodec<M>::Get(get(g)); };
        f.set = [](Game&, const Value&, std::string& err) {
            err = "is read-only";
            return false;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A value the run keeps elsewhere (the progress store), read and written through two functions.
    template <class M>
    SharedBuilder& Property(std::string name, M (*get)(Game&), void (*set)(Game&, M)) {
        SharedFieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::TypeName();
        f.get = [get](Game& g) { return FieldCodec<M>::Get(get(g)); };
        f.set = [set](Game& g, const Value& v, std::string& err) {
            NullResolver none;
            M value{};
            if (!FieldCodec<M>::Set(value, v, none, err)) return false;
            set(g, value);
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

private:
    SharedClassInfo& info_;
};

class Registry {
public:
    // Filled by the layers' registration functions at program start, read-only afterwards.
    static Registry& Instance();

    // Runs `registerTypes` the first time it is asked for; a layer registered
    // twice (a test that sets up more than once) keeps its first registration.
    void RegisterOnce(void (*registerTypes)(Registry&));

    // Work done for every new run of the game, when its content is installed:
    // a higher layer subscribes to what a lower one reports.
    void AddRunSetup(std::function<void(Game&)> setup) { runSetups_.push_back(std::move(setup)); }
    void SetUpRun(Game& game) const;

    template <class T>
    ClassBuilder<T> Class(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        ComponentTypeOf<T>().name = name;
        ClassInfo& info = classes_[name];
        info.name = name;
        info.add = [](GameObject& o) -> Component* { return &o.AddComponent<T>(); };
        info.is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        info.registry = this;
        return ClassBuilder<T>(*this, info);
    }
    template <class S>
    SharedBuilder<S> Shared(std::string className) {
        SharedClassInfo& info = shared_[className];
        info.name = std::move(className);
        return SharedBuilder<S>(info);
    }

    const ClassInfo* FindClass(std::string_view name) const;
    const SharedClassInfo* FindShared(std::string_view className) const;
    // The registered class of a component (its most derived registered class).
    const ClassInfo* ClassOf(const Component& component) const;
    const std::map<std::string, ClassInfo, std::less<>>& classes() const { return classes_; }
    const std::map<std::string, SharedClassInfo, std::less<>>& sharedClasses() const { return shared_; }

private:
    template <class T>
    friend class ClassBuilder;
    std::map<std::string, ClassInfo, std::less<>> classes_;
    std::map<std::string, SharedClassInfo, std::less<>> shared_;
    std::vector<void (*)(Registry&)> registered_;
    std::vector<std::function<void(Game&)>> runSetups_;
};

template <class T>
template <class B>
ClassBuilder<T>& ClassBuilder<T>::Base(std::string_view baseName) {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    info_.bases.emplace_back(baseName);
    ComponentTypeOf<T>().bases.push_back(&ComponentTypeOf<B>());
    return *this;
}

}  // namespace ms
