/*
 * Checks that the pair index grows past its readied size, keeps the first index stored under a
 * key, and is empty after a reset.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/physics/internal/contact_tracker.h"

namespace engine::physics::detail {
namespace {

// The low half follows from the high one, so i = 5 gives the halves 5 and 36.
std::uint64_t KeyFor(std::uint32_t i) {
    return (static_cast<std::uint64_t>(i) << 32) | (i * 7u + 1u);
}

TEST(PairIndex, GrowsPastWhatItWasReadiedForAndKeepsEveryKey) {
    PairIndex index;
    index.Reset(4);
    for (std::uint32_t i = 0; i < 1000; ++i) ASSERT_EQ(index.FindOrAdd(KeyFor(i), i), i);
    EXPECT_EQ(index.size(), 1000u);
    for (std::uint32_t i = 0; i < 1000; ++i) ASSERT_EQ(index.Find(KeyFor(i)), i);
    EXPECT_EQ(index.Find(KeyFor(1000)), PairIndex::NONE);
    // A key already there keeps its first index.
    EXPECT_EQ(index.FindOrAdd(KeyFor(5), 99), 5u);
}

TEST(PairIndex, ResetForgetsTheLastStepsKeysAtAnySize) {
    PairIndex index;
    // One index serves all three passes, so each later Reset must drop the two keys left before
    // it.
    for (std::size_t readied : {0u, 3u, 5000u}) {
        index.Reset(readied);
        EXPECT_EQ(index.Find(KeyFor(1)), PairIndex::NONE);
        index.FindOrAdd(KeyFor(1), 1);
        index.FindOrAdd(KeyFor(2), 2);
        EXPECT_EQ(index.Find(KeyFor(2)), 2u);
        EXPECT_EQ(index.size(), 2u);
    }
}

} // namespace
} // namespace engine::physics::detail
