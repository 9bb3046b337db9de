/*
 * Writes a small striped image to the temporary folder, reads it back and compares the bytes, then
 * covers row flipping and the cases where reading or writing must fail. Stripes gives each row its
 * own colour, so a swapped row order shows up at once. Failure is reported through the return
 * value, false or an empty result.
 */
#include "engine/render/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::render {
namespace {

Image Stripes() {
    // Three rows of two pixels: red, green, blue from the top.
    Image image{2, 3, {}};
    const std::uint8_t rows[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (auto& row : rows)
        for (int x = 0; x < 2; ++x) image.rgba.insert(image.rgba.end(), row, row + 4);
    return image;
}

TEST(PngFile, WritesAndReadsBackThePixelsRowsFromTheTop) {
    auto path = std::filesystem::temp_directory_path() / "tenfold_png_test.png";
    Image image = Stripes();
    ASSERT_TRUE(WritePng(path, image));
    auto back = ReadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 2);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgba, image.rgba);
    std::filesystem::remove(path);
}

TEST(PngFile, FlippingTurnsGlsBottomUpRowsIntoTopDown) {
    Image image = Stripes();
    FlipRows(image);
    // The blue row is now first, and byte 2 is the blue channel of its first pixel.
    EXPECT_EQ(image.rgba[2], 255);         // blue on top
    // A row is 2 pixels x 4 bytes = 8 bytes, so offset 16 is the red channel of the third row's
    // first pixel.
    EXPECT_EQ(image.rgba[2 * 8 + 0], 255); // red at the bottom
    FlipRows(image);
    EXPECT_EQ(image.rgba, Stripes().rgba);
}

TEST(PngFile, AnUnwritablePlaceOrABadImageFailsAndLeavesNothingBehind) {
    auto dir = std::filesystem::temp_directory_path() / "tenfold_no_such_dir";
    EXPECT_FALSE(WritePng(dir / "shot.png", Stripes()));
    EXPECT_FALSE(std::filesystem::exists(dir));
    Image torn = Stripes();
    // A 2 x 3 image needs 24 bytes, so 5 no longer agree with its width and height.
    torn.rgba.resize(5);
    EXPECT_FALSE(WritePng(std::filesystem::temp_directory_path() / "tenfold_torn.png", torn));
    EXPECT_FALSE(ReadPng(dir / "missing.png"));
}

} // namespace
} // namespace engine::render
