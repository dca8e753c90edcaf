// Step-wise routines: C++20 coroutines that wait scaled seconds or frames, run by the engine.
#pragma once
#include <functional>
#include <utility>

#include "engine/Coroutine.h"

namespace eng {

/// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Until } kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

/// A routine's coroutine handle with ownership; made by writing a function that returns
/// `Routine` and uses `co_await`. It starts running only when handed to a scheduler.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    /// Runs the routine until its next wait (or its end).
    void resume() {
        if (handle_ && !handle_.done()) handle_.resume();
    }
    const RoutineWait& wait() const { return handle_.promise().wait; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

/// `co_await WaitForSeconds(0.2f)`: resumes on the first frame after that much scaled time;
/// does not advance while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {RoutineWait{RoutineWait::Kind::ScaledSeconds, seconds, {}}};
}
/// Like WaitForSeconds but in real (unscaled) time.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {RoutineWait{RoutineWait::Kind::UnscaledSeconds, seconds, {}}};
}
/// `co_await NextFrame()`: resumes on the next frame.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }
/// Resumes on the first frame on which `condition` holds (checked once per frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

} // namespace eng
