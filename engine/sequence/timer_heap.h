#pragma once
// Timers ordered by (due, order), each addressed by a small id (a sequence's slot). Most
// timers are set later than every one before them (a loop waiting the same time again), so
// they queue in a sorted run at O(1); the rest go to a binary heap. A removed timer is
// skipped when it comes up and swept out once the removed outnumber the live, so the
// structure stays compact.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/clock.h"

namespace engine {

class TimerHeap {
public:
    struct Entry {
        Micros due;
        std::uint64_t order; // ties at one due time leave in this order; never 0, never reused
        std::uint32_t id;
    };

    bool Empty() const { return Size() == 0; }
    std::size_t Size() const { return run_.size() - head_ + heap_.size() - stale_; }
    // The earliest live timer; not on an empty heap.
    const Entry& Top() const;
    bool Contains(std::uint32_t id) const { return id < live_.size() && live_[id] != 0; }

    // An id is in the heap at most once: pushing one that is there is a broken invariant.
    void Push(Entry entry);
    Entry Pop();
    void Remove(std::uint32_t id); // does nothing when the id is not in the heap

private:
    static bool Before(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    }
    struct After {
        bool operator()(const Entry& a, const Entry& b) const { return Before(b, a); }
    };
    bool Live(const Entry& e) const { return live_[e.id] == e.order; }
    void DropStaleFronts();
    void Sweep();

    std::vector<Entry> run_; // sorted; entries before head_ are gone
    std::size_t head_ = 0;
    std::vector<Entry> heap_;         // the out-of-order rest, a min-heap
    std::vector<std::uint64_t> live_; // by id: the order of its timer, or 0
    std::size_t stale_ = 0;           // removed entries still stored
};

} // namespace engine
