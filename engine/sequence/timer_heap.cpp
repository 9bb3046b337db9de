/*
 * Keeps at most one timer per id and yields them by due time, then order. Push picks the sorted
 * run or the heap, and Pop takes the earlier of the two fronts. Remove only clears the id in
 * live_, so both it and Pop end in DropStaleFronts, which keeps the fronts live for Top.
 */
#include "engine/sequence/timer_heap.h"

#include <algorithm>
#include <cassert>

namespace engine {

const TimerHeap::Entry& TimerHeap::Top() const {
    assert(!Empty());
    // Both fronts are live: every change ends by dropping stale ones there.
    if (head_ == run_.size()) return heap_.front();
    if (heap_.empty()) return run_[head_];
    return Before(heap_.front(), run_[head_]) ? heap_.front() : run_[head_];
}

void TimerHeap::Push(Entry entry) {
    assert(entry.order != 0);
    if (entry.id >= live_.size()) live_.resize(entry.id + 1, 0);
    assert(live_[entry.id] == 0 && "a timer id is in the heap once");
    live_[entry.id] = entry.order;
    // With 10 and 30 in the run, a timer due at 30 with a later order is appended, while one due
    // at 20 goes to the heap.
    if (head_ == run_.size() || !Before(entry, run_.back())) {
        run_.push_back(entry);
    } else {
        heap_.push_back(entry);
        std::push_heap(heap_.begin(), heap_.end(), After{});
    }
}

TimerHeap::Entry TimerHeap::Pop() {
    assert(!Empty());
    Entry top;
    if (head_ < run_.size() && (heap_.empty() || !Before(heap_.front(), run_[head_]))) {
        top = run_[head_++];
    } else {
        top = heap_.front();
        std::pop_heap(heap_.begin(), heap_.end(), After{});
        heap_.pop_back();
    }
    live_[top.id] = 0;
    DropStaleFronts();
    return top;
}

void TimerHeap::Remove(std::uint32_t id) {
    if (!Contains(id)) return;
    live_[id] = 0;
    ++stale_;
    DropStaleFronts();
    // 65 stale entries against 60 live ones trigger a sweep; against 100 live ones they stay.
    if (stale_ > 64 && stale_ > Size()) Sweep();
}

void TimerHeap::DropStaleFronts() {
    if (stale_ != 0) {
        while (head_ < run_.size() && !Live(run_[head_])) ++head_, --stale_;
        while (!heap_.empty() && !Live(heap_.front())) {
            std::pop_heap(heap_.begin(), heap_.end(), After{});
            heap_.pop_back();
            --stale_;
        }
    }
    // A used-up prefix is cut once it is long and at least three times the rest: at head_ 4096,
    // with 1365 entries or fewer left.
    if (head_ == run_.size()) {
        run_.clear();
        head_ = 0;
    } else if (head_ >= 4096 && head_ >= 3 * (run_.size() - head_)) {
        // Moves at most a third of what was consumed: a fraction of an entry a pop.
        run_.erase(run_.begin(), run_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

void TimerHeap::Sweep() {
    run_.erase(run_.begin(), run_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
    std::erase_if(run_, [this](const Entry& e) { return !Live(e); });
    std::erase_if(heap_, [this](const Entry& e) { return !Live(e); });
    // Erasing keeps the run sorted but can break the heap order.
    std::make_heap(heap_.begin(), heap_.end(), After{});
    stale_ = 0;
}

} // namespace engine
