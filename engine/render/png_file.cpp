/*
 * Reads and writes PNG files as four-channel 8-bit images through the stb libraries, and turns an
 * image upside down in place.
 */
#include "engine/render/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <system_error>

namespace engine::render {

void FlipRows(Image& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // A buffer shorter than its stated size is left as it is, since the swaps would run past its
    // end.
    if (image.rgba.size() < stride * image.height) return;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgba.begin() + top * stride, image.rgba.begin() + (top + 1) * stride,
                         image.rgba.begin() + bottom * stride);
}

bool WritePng(const std::filesystem::path& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    // Written beside the target and renamed, so a reader never sees half a picture.
    std::filesystem::path partial = path;
    // Appends to the name, so a.png becomes a.png.partial in the same folder and the rename stays
    // within one file system.
    partial += ".partial";
    if (!stbi_write_png(partial.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        return false;
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (!ec) return true;
    // The error code overload keeps a failed removal from throwing; the result is false either
    // way.
    std::filesystem::remove(partial, ec);
    return false;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not used.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    Image image{w, h, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(w) * h * 4)};
    stbi_image_free(pixels);
    return image;
}

} // namespace engine::render
