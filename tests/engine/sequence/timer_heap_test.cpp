/*
 * Checks that a heap of timers gives its entries back by due time and then by order number, and
 * that an id can be removed from anywhere in it. One test uses a small fixed case, while the other
 * applies thousands of mixed operations to the heap and to a plain vector and compares the two.
 */
#include "engine/sequence/timer_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace engine;

namespace {

// The order the heap must follow: earlier due time first, then the lower order number.
bool Before(const TimerHeap::Entry& a, const TimerHeap::Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
}

// Empties the heap as it reads, so it comes last among the checks that need entries.
std::vector<std::uint32_t> DrainIds(TimerHeap& heap) {
    std::vector<std::uint32_t> ids;
    while (!heap.Empty()) ids.push_back(heap.Pop().id);
    return ids;
}

} // namespace

TEST(TimerHeap, EqualDueTimesLeaveInTheirOrderAndRemovedIdsNeverLeave) {
    TimerHeap heap;
    // Ids 0 to 5 get orders 10 down to 5, so id 5 leaves first among them.
    for (std::uint32_t id = 0; id < 6; ++id) heap.Push({100, 10 - id, id}); // later ids ordered first
    // Due earlier, so it leaves before the rest in spite of the highest order number.
    heap.Push({50, 99, 6});
    heap.Remove(2);
    heap.Remove(2); // a second removal changes nothing
    heap.Remove(42);
    EXPECT_FALSE(heap.Contains(2));
    EXPECT_TRUE(heap.Contains(6));
    EXPECT_EQ(heap.Size(), 6u);
    EXPECT_EQ(DrainIds(heap), (std::vector<std::uint32_t>{6, 5, 4, 3, 1, 0}));
    EXPECT_FALSE(heap.Contains(6));
}

// Pushes, removals from anywhere and pops, checked against a sorted list after every change.
TEST(TimerHeap, AgreesWithASortedListThroughRandomPushesRemovalsAndPops) {
    std::mt19937 random(7);
    TimerHeap heap;
    std::vector<TimerHeap::Entry> reference;
    std::vector<std::uint32_t> freeIds;
    for (std::uint32_t id = 0; id < 64; ++id) freeIds.push_back(id);
    std::uint64_t order = 0;
    for (int round = 0; round < 4000; ++round) {
        const int action = static_cast<int>(random() % 3);
        if (action == 0 && !freeIds.empty()) {
            const std::uint32_t id = freeIds.back();
            freeIds.pop_back();
            // Sixteen possible due times for up to 64 entries make ties common; the rising order
            // number settles them.
            const TimerHeap::Entry e{static_cast<Micros>(random() % 16), ++order, id};
            heap.Push(e);
            reference.push_back(e);
        } else if (action == 1 && !reference.empty()) {
            const std::size_t at = random() % reference.size();
            heap.Remove(reference[at].id);
            freeIds.push_back(reference[at].id);
            reference.erase(reference.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (!reference.empty()) {
            // Reached for a pop, and also for a push when all 64 ids are in use.
            const auto first = std::min_element(reference.begin(), reference.end(), Before);
            ASSERT_EQ(heap.Top().id, first->id);
            const TimerHeap::Entry popped = heap.Pop();
            EXPECT_EQ(popped.id, first->id);
            freeIds.push_back(popped.id);
            reference.erase(first);
        }
        ASSERT_EQ(heap.Size(), reference.size());
        for (const auto& e : reference) ASSERT_TRUE(heap.Contains(e.id));
    }
    std::sort(reference.begin(), reference.end(), Before);
    std::vector<std::uint32_t> expected;
    for (const auto& e : reference) expected.push_back(e.id);
    EXPECT_EQ(DrainIds(heap), expected);
}
