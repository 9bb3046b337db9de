#pragma once
// Text through SDL_ttf with the packaged DejaVu faces. One open font per face and pixel
// size, kept for the life of the rasterizer.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/text_rasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// The font folder: $TENFOLD_ASSETS_DIR/fonts, the assets next to the executable or in the
// source tree, else Debian's DejaVu folder. Empty when none holds the regular face.
std::optional<std::filesystem::path> FindFontFolder();

class TtfRasterizer final : public TextRasterizer {
public:
    // None when SDL_ttf cannot start or the faces cannot be opened.
    static std::unique_ptr<TtfRasterizer> Open(const std::filesystem::path& fontFolder);
    ~TtfRasterizer() override;

    FontMetrics Metrics(TextStyle style) override;
    int Width(std::string_view utf8, TextStyle style) override;
    TextBitmap Rasterize(std::string_view utf8, TextStyle style) override;

private:
    TtfRasterizer() = default;
    TTF_Font* Font(TextStyle style);

    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    std::filesystem::path regular_, bold_;
    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

} // namespace engine::render
