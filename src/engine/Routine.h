#pragma once

// Timed sequences written as coroutines:
//
//     Routine Table::Deal(int count) {          // arguments by value: the caller is gone after the first
//     wait
//         for (int i = 0; i < count; ++i) {
//             DealOne();
//             co_await Seconds(0.2);
//         }
//         co_await Settle();                    // another routine, run to its end
//     }
//     Start(Deal(4));
//
// GCC 12 destroys some temporaries of a co_await expression twice. Give an awaited routine named variables
// rather than lambdas or braced values, and never make a capturing lambda a coroutine.

#include "core/Lifetime.h"

#include <coroutine>
#include <memory>
#include <optional>

namespace engine {

class RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    struct promise_type {
        promise_type() = default;
        // A member routine also ends with its own object, whoever started it.
        template <class Object, class... Args>
        promise_type(Object& object, Args&...) {
            if constexpr (std::derived_from<std::remove_cvref_t<Object>, core::Trackable>)
                self = object.Token();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        RunningRoutine* running = nullptr;
        Handle caller;
        std::optional<core::LifeToken> self;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() { Release(); }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}
    void Release() {
        if (handle)
            std::exchange(handle, {}).destroy();
    }

    Handle handle;
};

// Waits that long in game time, and at least until the next frame.
struct Seconds {
    explicit Seconds(double seconds) : seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

    double seconds;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

// Refers to a started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

} // namespace engine
