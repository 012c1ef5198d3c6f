#pragma once
// Weak handle to a scene object or component. It compares false once its
// target has been removed, so `if (!ref) ref = Find(...)` looks it up again.
#include <type_traits>

#include "engine/core/object.hpp"

namespace ms {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : t_(target ? static_cast<Object*>(target)->AcquireTracker() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    Ref(const Ref& o) : t_(o.t_) {
        if (t_) ++t_->refs;
    }
    Ref(Ref&& o) noexcept : t_(o.t_) { o.t_ = nullptr; }
    Ref& operator=(Ref o) noexcept {
        std::swap(t_, o.t_);
        return *this;
    }
    ~Ref() { ReleaseTracker(t_); }

    T* get() const { return t_ && t_->target ? static_cast<T*>(t_->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    Tracker* t_ = nullptr;
};

}  // namespace ms
