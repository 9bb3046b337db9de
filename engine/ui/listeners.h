#pragma once
// Multicast callbacks with identity. A listener is an object plus one of its methods
// (optionally with a bound int or bool), or a function with an optional owner; either
// is skipped and dropped once its object is gone. Removing by object and method, or by
// the id that AddListener returned, works even from inside Invoke.
//   button->onClick.AddListener(this, &Menu::Start);
//   button->onClick.AddListener(this, &Counter::Add, 3);
//   button->onClick.RemoveListener(this, &Menu::Start);
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

using ListenerId = std::uint64_t;

template <class... Args> class Listeners {
public:
    template <class T, class C>
    requires std::is_base_of_v<C, T> ListenerId AddListener(T* target, void (C::*method)(Args...)) {
        return Add(target, std::make_unique<Method<void (C::*)(Args...)>>(method),
                   [target, method](Args... args) { (target->*method)(args...); });
    }
    // Bound arguments, for a callback that takes none.
    template <class T, class C, class A>
    requires(std::is_base_of_v<C, T> && sizeof...(Args) == 0 &&
             (std::is_same_v<A, int> || std::is_same_v<A, bool>)) ListenerId
        AddListener(T* target, void (C::*method)(A), A argument) {
        return Add(target, std::make_unique<Method<void (C::*)(A)>>(method),
                   [target, method, argument] { (target->*method)(argument); });
    }
    // A function; with an owner it dies with the owner.
    ListenerId AddListener(std::function<void(Args...)> fn, const Object* owner = nullptr) {
        auto id = ++nextId_;
        entries_.push_back({id, owner ? owner->anchor() : nullptr, owner != nullptr, nullptr, std::move(fn)});
        return id;
    }

    template <class T, class M> void RemoveListener(T* target, M method) {
        const Method<M> probe(method);
        for (auto& e : entries_)
            if (e.anchor && e.anchor->self == static_cast<const Object*>(target) && e.method &&
                e.method->Equals(probe))
                e.removed = true;
        Compact();
    }
    void RemoveListener(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }

    // Calls every listener present when the call began, in the order they were added.
    void Invoke(Args... args) {
        ++invoking_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].removed || !entries_[i].Alive()) continue;
            auto fn = entries_[i].fn; // the entry may move if a listener adds another
            fn(args...);
        }
        --invoking_;
        Compact();
    }

    std::size_t count() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += !e.removed && e.Alive();
        return n;
    }

private:
    struct MethodBase {
        virtual ~MethodBase() = default;
        virtual bool Equals(const MethodBase& other) const = 0;
    };
    template <class M> struct Method final : MethodBase {
        explicit Method(M m) : method(m) {}
        M method;
        bool Equals(const MethodBase& other) const override {
            auto* o = dynamic_cast<const Method*>(&other);
            return o && o->method == method;
        }
    };
    struct Entry {
        ListenerId id;
        std::shared_ptr<Object::Anchor> anchor;
        bool owned;
        std::shared_ptr<MethodBase> method;
        std::function<void(Args...)> fn;
        bool removed = false;
        bool Alive() const { return !owned || (anchor && anchor->self); }
    };

    template <class T>
    ListenerId Add(T* target, std::unique_ptr<MethodBase> method, std::function<void(Args...)> fn) {
        static_assert(std::is_base_of_v<Object, T>,
                      "listeners are objects, so they can be dropped once gone");
        auto id = ++nextId_;
        entries_.push_back(
            {id, static_cast<const Object*>(target)->anchor(), true, std::move(method), std::move(fn)});
        return id;
    }
    void Compact() {
        if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.Alive(); });
    }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 0;
    int invoking_ = 0;
};

} // namespace engine::ui
