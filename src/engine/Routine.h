#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace tankyard::engine {

// Waits this much engine time; the routine resumes in the routine phase of the first frame whose
// engine time has reached the target, and never in the frame that started the wait.
struct WaitForSeconds {
    double seconds;
};

// Resumes the routine in the routine phase of the next frame.
struct NextFrame {};

// What a suspended routine waits for, as set by its last co_await.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
};

// The return type of a routine body:
//
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5}; Toggle(); } }
//   StartRoutine(Blink());
//
// A Routine does nothing until it is handed to Component::StartRoutine, which runs the body up
// to its first wait; from then on the component owns it. Only WaitForSeconds and NextFrame can
// be awaited. A lambda coroutine must not capture: its captures die with the lambda object
// before the routine resumes; pass values as parameters instead.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds request) noexcept {
            wait = {RoutineWait::Kind::Seconds, request.seconds};
            return {};
        }
        std::suspend_always await_transform(NextFrame) noexcept {
            wait = {RoutineWait::Kind::NextFrame, 0};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine frame to the caller, who then destroys it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// Names one started routine so that it can be stopped. It stays valid (and harmless) after the
// routine has ended: stopping an ended routine does nothing. Not copyable, so that one owner
// holds it; moving leaves the source empty.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    RoutineHandle(RoutineHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    RoutineHandle& operator=(RoutineHandle&& other) noexcept {
        id_ = std::exchange(other.id_, 0);
        return *this;
    }
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;

    // True when the handle names no routine. Whether a named routine still runs is answered by
    // Component::IsRoutineRunning.
    bool IsEmpty() const { return id_ == 0; }
    std::uint64_t Id() const { return id_; }
    void Clear() { id_ = 0; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace tankyard::engine
