/*
 * Measures and draws single lines through SDL_ttf. Metrics, Width and Rasterize take their font
 * from Font, which opens it on first request and caches it, so the three agree on face and clamped
 * size. When a font or a rendering step fails they return zeros or an empty bitmap instead of
 * throwing. Open starts the library and the destructor shuts it down, after the cached fonts are
 * closed.
 */
#include "engine/render/ttf_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine::render {

namespace {

constexpr const char* REGULAR = "DejaVuSans.ttf";
constexpr const char* BOLD = "DejaVuSans-Bold.ttf";
constexpr int MIN_PIXELS = 4, MAX_PIXELS = 512;
constexpr int MAX_LINE_PIXELS = 8192;

// The error_code overload makes a missing or unreadable folder count as having no face; the other
// overload could throw.
bool HasFace(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / REGULAR, ec);
}

} // namespace

// Candidates are tried in the order they are added, and the first one holding the regular face
// wins. The bold face is not required here.
std::optional<std::filesystem::path> FindFontFolder() {
    std::vector<std::filesystem::path> candidates;
    if (const char* env = std::getenv("TENFOLD_ASSETS_DIR"))
        candidates.emplace_back(std::filesystem::path(env) / "fonts");
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path exe(base);
        // SDL hands ownership of the string to the caller; it has been copied into the path by
        // now.
        SDL_free(base);
        candidates.push_back(exe / "assets/fonts");
        candidates.push_back(exe / "../assets/fonts");
    }
#ifdef TENFOLD_SOURCE_ASSETS
    candidates.emplace_back(std::filesystem::path(TENFOLD_SOURCE_ASSETS) / "fonts");
#endif
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu");
    for (auto& c : candidates)
        if (HasFace(c)) return c;
    return std::nullopt;
}

void TtfRasterizer::FontCloser::operator()(TTF_Font* font) const {
    if (font) TTF_CloseFont(font);
}

std::unique_ptr<TtfRasterizer> TtfRasterizer::Open(const std::filesystem::path& fontFolder) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("render: text unavailable: ") + TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<TtfRasterizer> r(new TtfRasterizer());
    r->regular_ = fontFolder / REGULAR;
    // Without a bold file, bold styles open the regular face and draw in its weight.
    r->bold_ =
        HasFace(fontFolder) && std::filesystem::exists(fontFolder / BOLD) ? fontFolder / BOLD : r->regular_;
    // Opening one size proves that the regular face can be read, and the font stays cached.
    if (!r->Font({32, false})) return nullptr; // the destructor balances TTF_Init
    return r;
}

TtfRasterizer::~TtfRasterizer() {
    // Fonts must be closed while SDL_ttf is still running. Left to member destruction, they would
    // be closed after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* TtfRasterizer::Font(TextStyle style) {
    int px = std::clamp(style.pixelSize, MIN_PIXELS, MAX_PIXELS);
    // The key holds the clamped size, so requests for 600 and 512 pixels share one font.
    auto key = std::make_pair(px, style.bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    const auto& file = style.bold ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), px);
    if (!font) {
        Log::Error("render: cannot open font " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font)).first->second.get();
}

FontMetrics TtfRasterizer::Metrics(TextStyle style) {
    TTF_Font* font = Font(style);
    if (!font) return {};
    // SDL_ttf gives the descent as a negative number, FontMetrics as a positive one: -8 becomes 8.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int TtfRasterizer::Width(std::string_view utf8, TextStyle style) {
    TTF_Font* font = Font(style);
    if (!font || utf8.empty()) return 0;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

TextBitmap TtfRasterizer::Rasterize(std::string_view utf8, TextStyle style) {
    TextBitmap out;
    TTF_Font* font = Font(style);
    if (!font || utf8.empty()) return out;
    std::string text(utf8);
    // A runaway line would cost hundreds of megabytes and fit no texture: it is not drawn.
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0 || w > MAX_LINE_PIXELS) return out;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return out;
    // Blended output is 32-bit ARGB; only the alpha matters for white text.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return out;
    out.width = argb->w;
    out.height = argb->h;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_LockSurface(argb);
    for (int y = 0; y < out.height; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels
        // and not by the width.
        auto* row = static_cast<const std::uint32_t*>(argb->pixels) + y * (argb->pitch / 4);
        // Alpha is the top byte of each pixel: 0x80FFFFFF gives a coverage of 128.
        for (int x = 0; x < out.width; ++x)
            out.coverage[y * out.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

} // namespace engine::render
