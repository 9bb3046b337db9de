#pragma once
// What the app tests share: the built binary, and the files and streams a run leaves.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tenfold::testing {

struct RunResult {
    int status = -1;
    std::string out, err;
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The executable of this build, found through the test environment.
inline std::filesystem::path TenfoldBinary() {
    const char* dir = std::getenv("TENFOLD_BIN_DIR");
    return std::filesystem::path(dir ? dir : ".") / "app" / "tenfold";
}

} // namespace tenfold::testing
