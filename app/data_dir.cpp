/*
 * Finds the folder a run writes to and makes sure it exists. The lookup goes from the given text
 * to XDG_DATA_HOME, then HOME, then the password database, and an empty path means that none of
 * them answered. Resolving creates nothing, so a caller resolves first, tests for empty, then
 * calls EnsureDataDir.
 */
#include "app/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace tenfold {

namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (a service, a stripped environment): the password database still knows.
    std::vector<char> buffer(16384);
    // The strings in the entry point into the buffer, so the path must be built from pw_dir before
    // this function returns and the buffer goes.
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

} // namespace

std::filesystem::path ResolveDataDir(std::string_view given) {
    if (!given.empty()) return std::filesystem::path(given);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "tenfold";
    std::filesystem::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / "tenfold";
}

bool EnsureDataDir(const std::filesystem::path& dir, std::string& whyNot) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        whyNot = ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        whyNot = "it is not a folder";
        return false;
    }
    return true;
}

std::filesystem::path BakedNavigationDir() {
    std::error_code error;
    // The kernel's link names the running binary itself, so the result does not depend on the
    // current folder or on how the program was started.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return {};
    return self.parent_path() / "navmesh";
}

} // namespace tenfold
