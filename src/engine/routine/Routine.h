#pragma once

#include <coroutine>
#include <utility>

namespace engine {

/// What a routine waits for.
struct Wait {
    enum class Until { NextFrame, EndOfFrame, Seconds };

    Until Kind = Until::NextFrame;
    float Duration = 0;

    /// Resumes after the next frame's tweens.
    static Wait NextFrame() { return {Until::NextFrame}; }
    /// Resumes once the current frame has been drawn.
    static Wait EndOfFrame() { return {Until::EndOfFrame}; }
    /// Resumes in the first later frame by which that much scaled time has passed.
    static Wait Seconds(float seconds) { return {Until::Seconds, seconds}; }
};

/// A coroutine that is stepped by frames: `co_await engine::Wait::NextFrame();`. It does nothing until it is handed to
/// `Routines::Start`. Write it as a function or method, never as a lambda, whose captures would not outlive the call.
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        Wait Awaited;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            Awaited = wait;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    /// Runs it up to its next wait; false when it has finished instead.
    bool Resume() {
        _handle.resume();
        return !_handle.done();
    }
    Wait Awaited() const { return _handle.promise().Awaited; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

} // namespace engine
