#pragma once
// Timed sequences as C++20 coroutines. A routine's first step runs at once,
// up to its first wait; the frame scheduler resumes it when the wait is over.
//
//   Routine Blink() {
//       icon->SetActive(true);
//       co_await Wait(2);        // two seconds of game time
//       icon->SetActive(false);
//   }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace ms {

class Routine {
public:
    enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, NextFrame, Until, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double seconds = 0;
        // Set by the scheduler when the wait begins.
        bool armed = false;
        double resumeAt = 0;
        std::int64_t armedFrame = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool done() const { return !h_ || h_.done(); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting another routine waits until it has finished.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent) noexcept {
        parent.promise().kind = WaitKind::Child;
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    Routine::WaitKind kind;
    double seconds;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.kind = kind;
        p.seconds = seconds;
        p.until = std::move(until);
        p.armed = false;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame whose game time has advanced by `seconds` (never the same frame).
inline detail::WaitAwaiter Wait(double seconds) { return {Routine::WaitKind::Seconds, seconds, {}}; }
// The same in real (unscaled) time.
inline detail::WaitAwaiter WaitRealtime(double seconds) { return {Routine::WaitKind::RealSeconds, seconds, {}}; }
inline detail::WaitAwaiter NextFrame() { return {Routine::WaitKind::NextFrame, 0, {}}; }
// Checked once per frame, at the timed-work step.
inline detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {Routine::WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace ms
