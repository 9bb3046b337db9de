#include "engine/store/store_file.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace engine::store_file {

namespace {

// Wall-clock time names the file only; nothing in the game's behaviour depends on it.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

} // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& whyNot) {
    std::error_code ec;
    const std::string base = ".corrupt-" + UtcStamp();
    std::filesystem::path aside = WithSuffix(file, base);
    for (int n = 2;
         std::filesystem::exists(aside, ec) || std::filesystem::exists(WithSuffix(aside, "-wal"), ec); ++n)
        aside = WithSuffix(file, base + "-" + std::to_string(n));

    std::filesystem::rename(file, aside, ec);
    if (ec) {
        whyNot = ec.message();
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path from = WithSuffix(file, companion);
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, WithSuffix(aside, companion), ec);
        // A journal that will not move must still never meet the fresh store.
        if (ec) std::filesystem::remove(from, ec);
    }
    return aside;
}

} // namespace engine::store_file
