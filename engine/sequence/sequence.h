#pragma once
// Timed sequences as C++20 coroutines. A component starts one with StartSequence; it runs
// synchronously up to its first wait, and stops when stopped, when its component is
// destroyed or when its object is deactivated.
//
//   engine::Sequence Lamp::Blink() {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::WaitUntil([this] { return switchedOn; });
//   }
//
// Never capture by reference into a coroutine lambda: captures die at the first wait.
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/clock.h"

namespace engine {

class Scheduler;
struct SequenceState;

class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // co_await a nested sequence: the caller goes on when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

private:
    Handle handle_;
};

// What a running sequence waits for.
enum class WaitKind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, FixedStep, Condition };

// Handle to a started sequence; reads as not running once it ends or is stopped.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    const std::weak_ptr<SequenceState>& state() const { return state_; }

private:
    std::weak_ptr<SequenceState> state_;
};

namespace detail {
struct WaitAwaiterBase {
    void Register(Sequence::Handle h, WaitKind kind, Micros amount, std::function<bool()> condition) const;
};
} // namespace detail

// Seconds of scaled game time; a time scale of 0 holds it.
struct WaitForSeconds : detail::WaitAwaiterBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { Register(h, WaitKind::Seconds, ToMicros(seconds), {}); }
    void await_resume() const noexcept {}
};

// Seconds of unscaled time: runs on while the time scale is 0.
struct WaitForSecondsRealtime : detail::WaitAwaiterBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        Register(h, WaitKind::SecondsRealtime, ToMicros(seconds), {});
    }
    void await_resume() const noexcept {}
};

// Until the next frame's update.
struct NextFrame : detail::WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { Register(h, WaitKind::NextFrame, 0, {}); }
    void await_resume() const noexcept {}
};

// Until every update of this frame has run.
struct WaitForEndOfFrame : detail::WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { Register(h, WaitKind::EndOfFrame, 0, {}); }
    void await_resume() const noexcept {}
};

// Until just after the next physics step.
struct WaitForFixedUpdate : detail::WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { Register(h, WaitKind::FixedStep, 0, {}); }
    void await_resume() const noexcept {}
};

// Until the condition holds; tested once a frame, and at once when first awaited.
//
// g++ 12 destroys a temporary with a non-trivial destructor in a co_await expression
// twice. A temporary WaitUntil therefore takes only conditions that own nothing (capture
// `this` and plain values); one that holds a handle (Weak, shared_ptr) is awaited as a
// named local: `engine::WaitUntil loaded([op] { return op->isDone(); }); co_await loaded;`
template <class F> struct WaitUntil {
    explicit WaitUntil(F c) : condition(std::move(c)) {}
    F condition;
    bool negate = false;

    struct Awaiter : detail::WaitAwaiterBase {
        WaitUntil* self;
        bool await_ready() const { return self->Holds(); }
        void await_suspend(Sequence::Handle h) const {
            Register(h, WaitKind::Condition, 0, [c = self->condition, n = self->negate]() mutable {
                return static_cast<bool>(c()) != n;
            });
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{{}, this}; }
    Awaiter operator co_await() && {
        static_assert(std::is_trivially_destructible_v<F>,
                      "a temporary WaitUntil/WaitWhile must not own anything (g++ 12 destroys it twice): "
                      "capture only `this` and plain values, or await a named local");
        return Awaiter{{}, this};
    }
    bool Holds() { return static_cast<bool>(condition()) != negate; }
};
template <class F> WaitUntil(F) -> WaitUntil<F>;

// Until the condition no longer holds.
template <class F> struct WaitWhile : WaitUntil<F> {
    explicit WaitWhile(F c) : WaitUntil<F>(std::move(c)) { this->negate = true; }
};
template <class F> WaitWhile(F) -> WaitWhile<F>;

} // namespace engine
