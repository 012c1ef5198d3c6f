#pragma once
// Base of everything a weak reference can point at (objects and components).
// A removed object clears its tracker, so every Ref to it turns false.
#include <cstdint>

namespace ms {

struct Tracker {
    class Object* target;
    std::uint32_t refs;
};

class Object {
public:
    Object() = default;
    // A copy is a new object: it shares no tracker with the original.
    Object(const Object&) : tracker_(nullptr) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (!tracker_) return;
        tracker_->target = nullptr;
        if (tracker_->refs == 0) delete tracker_;
    }

    Tracker* AcquireTracker() {
        if (!tracker_) tracker_ = new Tracker{this, 0};
        ++tracker_->refs;
        return tracker_;
    }

private:
    Tracker* tracker_ = nullptr;
};

inline void ReleaseTracker(Tracker* t) {
    if (t && --t->refs == 0 && !t->target) delete t;
}

}  // namespace ms
