#pragma once
// One event-bus subscriber: a method of an engine object, taking the payload or nothing.
// Two callbacks are the same subscriber when they name the same method of the same object,
// so a callback made afresh unsubscribes an earlier one. The object is held weakly: once it
// is destroyed the callback is dead and never runs.
#include <any>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace tenfold {

class CallBackObserver {
public:
    template <class C, class B>
    CallBackObserver(C* object, void (B::*method)(const std::any&)) : owner_(object) {
        static_assert(std::is_base_of_v<B, C>);
        invoker_ = std::make_shared<const Member<B, void (B::*)(const std::any&)>>(object, method);
    }
    template <class C, class B> CallBackObserver(C* object, void (B::*method)()) : owner_(object) {
        static_assert(std::is_base_of_v<B, C>);
        invoker_ = std::make_shared<const Member<B, void (B::*)()>>(object, method);
    }

    bool IsAlive() const { return owner_.IsAlive(); }
    void operator()(const std::any& data) const {
        if (IsAlive()) invoker_->Call(data);
    }
    bool operator==(const CallBackObserver& other) const {
        return owner_ == other.owner_ && invoker_->Same(*other.invoker_);
    }

private:
    struct Invoker {
        virtual ~Invoker() = default;
        virtual void Call(const std::any& data) const = 0;
        virtual bool Same(const Invoker& other) const = 0;
    };
    // `target` is the owner seen as the method's class; it is used only while the owner lives.
    template <class B, class M> struct Member final : Invoker {
        Member(B* t, M m) : target(t), method(m) {}
        B* target;
        M method;
        void Call(const std::any& data) const override {
            if constexpr (std::is_invocable_v<M, B*, const std::any&>)
                (target->*method)(data);
            else
                (target->*method)();
        }
        bool Same(const Invoker& other) const override {
            auto* o = dynamic_cast<const Member*>(&other);
            return o && o->target == target && o->method == method;
        }
    };

    engine::Weak<engine::Object> owner_;
    std::shared_ptr<const Invoker> invoker_;
};

// The payload as T, or nullptr when it holds something else (or nothing).
template <class T> const T* PayloadAs(const std::any& data) {
    return std::any_cast<T>(&data);
}

} // namespace tenfold
