#pragma once
// Whether a component is of a type asked for: dynamic_cast's answer, remembered for each
// pair of types. libstdc++'s dynamic_cast compares type names with strcmp on every miss, and
// the finders ask it of every component in a scene, most of them misses. Keyed by the
// type_info objects' addresses, so a type named twice (a copy from a shared library) is only
// asked again, never answered wrongly.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class TypeMatches {
public:
    template <class T> T* Cast(Component& c) {
        if constexpr (std::is_base_of_v<T, Component>) {
            return &c; // every component is one
        } else {
            Entry& e = Find(typeid(c), typeid(T));
            if (e.answer == Answer::Unknown) e.answer = dynamic_cast<T*>(&c) ? Answer::Yes : Answer::No;
            if (e.answer == Answer::No) return nullptr;
            if constexpr (std::is_base_of_v<Component, T>)
                return static_cast<T*>(&c);
            else
                return dynamic_cast<T*>(&c); // a cross-cast to an interface
        }
    }

private:
    enum class Answer : std::uint8_t { Unknown, Yes, No };
    struct Entry {
        const std::type_info* dynamic = nullptr; // none: a free slot
        const std::type_info* asked = nullptr;
        Answer answer = Answer::Unknown;
    };
    // The finders ask once per component: the first probe, which nearly always answers, is
    // inline; an empty table, a collision or a new pair go the long way.
    Entry& Find(const std::type_info& dynamic, const std::type_info& asked) {
        if (!entries_.empty()) {
            Entry& e = entries_[Home(dynamic, asked, entries_.size() - 1)];
            if (e.dynamic == &dynamic && e.asked == &asked) return e;
        }
        return Probe(dynamic, asked);
    }
    static std::size_t Home(const std::type_info& dynamic, const std::type_info& asked, std::size_t mask) {
        const auto a = reinterpret_cast<std::uintptr_t>(&dynamic);
        const auto b = reinterpret_cast<std::uintptr_t>(&asked);
        return static_cast<std::size_t>(((a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xC2B2AE3D27D4EB4Full) >> 32) &
               mask;
    }
    Entry& Probe(const std::type_info& dynamic, const std::type_info& asked);
    void Grow();

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

} // namespace engine
