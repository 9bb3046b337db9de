#pragma once
// A parameterless callback that several owners may add targets to (survival adds its
// handlers to whatever a fighter set). A target runs only while its owner lives.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace tenfold {

class FighterCallback {
public:
    // Replaces every target with this one.
    void Set(engine::Object& owner, std::function<void()> fn) {
        targets_.clear();
        Add(owner, std::move(fn));
    }
    void Add(engine::Object& owner, std::function<void()> fn) {
        if (fn) targets_.push_back({engine::Weak<engine::Object>(&owner), std::move(fn)});
    }
    void Clear() { targets_.clear(); }
    bool empty() const {
        for (auto& t : targets_)
            if (t.owner) return false;
        return true;
    }
    explicit operator bool() const { return !empty(); }
    void Invoke() const {
        auto targets = targets_; // a target may change the list while it runs
        for (auto& t : targets)
            if (t.owner) t.fn();
    }

private:
    struct Target {
        engine::Weak<engine::Object> owner;
        std::function<void()> fn;
    };
    std::vector<Target> targets_;
};

} // namespace tenfold
