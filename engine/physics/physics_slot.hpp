#pragma once
// The physics state a collider or rigidbody owns while it lives in a world.
// Instantiate copies components with their copy constructor; a copy keeps the
// settings and starts without any physics state of its own.
namespace ms::physics {

struct Backend;
struct ColliderState;
struct BodyState;

// Leave the world (if still in it) and free; defined by the physics backend.
void Release(ColliderState* state);
void Release(BodyState* state);

template <class T>
class Slot {
public:
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) = delete;
    ~Slot() {
        if (state_) Release(state_);
    }

    T* get() const { return state_; }
    void set(T* state) { state_ = state; }

private:
    T* state_ = nullptr;
};

}  // namespace ms::physics
