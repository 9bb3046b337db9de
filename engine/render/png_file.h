#pragma once
// PNG files for screenshots and reference pictures.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::render {

// Tightly packed 8-bit RGBA, rows from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// GL reads rows from the bottom up; pictures are stored from the top.
void FlipRows(Image& image);

// False (with nothing half-written left behind) when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Image& image);
std::optional<Image> ReadPng(const std::filesystem::path& path);

} // namespace engine::render
