#include "engine/render/text_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ttf_rasterizer.h"
#include "tests/engine/render/fake_rasterizer.h"

namespace engine::render {
namespace {

TEST(TextCache, ASecondDrawOfTheSameLineIsAHitAndRasterisesNothing) {
    FakeRasterizer fake;
    TextCache cache(fake);
    CachedText& first = cache.Get("DAY 1", {48, true});
    CachedText& again = cache.Get("DAY 1", {48, true});
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(fake.rasterised.size(), 1u);
    EXPECT_EQ(cache.hits(), 1u);
    // Another size or weight is another picture.
    cache.Get("DAY 1", {32, true});
    cache.Get("DAY 1", {48, false});
    EXPECT_EQ(fake.rasterised.size(), 3u);
}

TEST(TextCache, OverItsBudgetItDropsTheLeastRecentlyUsedButNeverThisFramesLines) {
    FakeRasterizer fake;
    // "aaaa" at 10 px is 20 x 10 = 200 pixels; room for two.
    TextCache cache(fake, 400);
    cache.Get("aaaa", {10, false});
    cache.EndFrame();
    cache.Get("bbbb", {10, false});
    cache.EndFrame();
    cache.Get("aaaa", {10, false}); // used again: now the newest
    cache.Get("cccc", {10, false});
    cache.Get("dddd", {10, false});
    cache.EndFrame(); // "bbbb" goes; the three used this frame stay although over budget
    EXPECT_EQ(cache.size(), 3u);
    cache.Get("bbbb", {10, false});
    EXPECT_EQ(fake.rasterised.back(), "bbbb");
    EXPECT_EQ(fake.rasterised.size(), 5u);
}

TEST(TtfRasterizer, ThePackagedFontRendersALineThatGrowsWithTheSize) {
    auto folder = FindFontFolder();
    ASSERT_TRUE(folder) << "no DejaVuSans.ttf found";
    auto ttf = TtfRasterizer::Open(*folder);
    ASSERT_TRUE(ttf);
    TextBitmap small = ttf->Rasterize("DAY 1", {24, true});
    TextBitmap large = ttf->Rasterize("DAY 1", {48, true});
    EXPECT_GT(small.width, 0);
    EXPECT_GT(large.width, small.width * 3 / 2);
    EXPECT_EQ(small.coverage.size(), static_cast<std::size_t>(small.width) * small.height);
    int inked = 0;
    for (auto c : large.coverage) inked += c > 128;
    EXPECT_GT(inked, 100);
    EXPECT_GT(ttf->Metrics({48, false}).ascent, 30);
    EXPECT_EQ(ttf->Rasterize("", {24, false}).width, 0);
    // A runaway line is refused, not turned into a picture no texture can hold.
    EXPECT_EQ(ttf->Rasterize(std::string(5000, 'W'), {48, false}).width, 0);
}

} // namespace
} // namespace engine::render
