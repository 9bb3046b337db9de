// The tenfold window under Xvfb with Mesa's software renderer: the loading screen and the
// home screen are really drawn, and differently, and the home screen's texts are there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/png_file.h"

namespace {

namespace fs = std::filesystem;

bool HaveXvfb() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

fs::path Binary() {
    const char* dir = std::getenv("TENFOLD_BIN_DIR");
    return fs::path(dir ? dir : ".") / "app" / "tenfold";
}

int Shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One window run; its exit status. The tests' offscreen driver is lifted so SDL talks to
// the X server, and leak checks are off: Mesa's objects outlive SDL's unloading of GL.
int RunWindow(const fs::path& data, const std::string& arguments) {
    std::ostringstream command;
    command << "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 "
            << "xvfb-run -a -s '-screen 0 720x1280x24 -nolisten tcp' " << Binary() << " --data " << data
            << " --seed 7 " << arguments << " > " << data / "stdout.txt"
            << " 2> " << data / "stderr.txt";
    return Shell(command.str());
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Colours counted at 4 bits a channel, so a gradient counts once per step.
std::size_t DistinctColours(const engine::render::Image& image) {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        colours.insert((image.rgba[i] >> 4) << 8 | (image.rgba[i + 1] >> 4) << 4 | (image.rgba[i + 2] >> 4));
    return colours.size();
}

TEST(WindowRun, DrawsTheLoadingAndHomeScreensUnderXvfb) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed: the window run cannot be checked here";
    ASSERT_TRUE(fs::exists(Binary())) << Binary();
    const fs::path root = fs::temp_directory_path() / ("tenfold_window_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "loading");
    fs::create_directories(root / "home");

    // "Loading" opens at 4 s; the level scene after the loader's 8 s and the app-open ad.
    ASSERT_EQ(RunWindow(root / "loading",
                        "--seconds 5.5 --screenshot " + (root / "loading.png").string() + " --at 5"),
              0)
        << Read(root / "loading" / "stderr.txt");
    // Today's daily reward already claimed, so the level opens on the home screen.
    std::ofstream(root / "services.json") << R"({"localTime": "2026-12-05 10:00"})";
    ASSERT_EQ(Shell(Binary().string() + " prefs --data " + (root / "home").string() +
                    " set Save_TimeDaily '2026-12-05 09:00' --type string > /dev/null"),
              0);
    ASSERT_EQ(RunWindow(root / "home", "--seconds 15.2 --services " + (root / "services.json").string() +
                                           " --screenshot " + (root / "home.png").string() +
                                           " --at 15 --ui-dump " + (root / "home.jsonl").string()),
              0)
        << Read(root / "home" / "stderr.txt");

    auto loading = engine::render::ReadPng(root / "loading.png");
    auto home = engine::render::ReadPng(root / "home.png");
    ASSERT_TRUE(loading && home);
    EXPECT_EQ(loading->width, 720);
    EXPECT_EQ(loading->height, 1280);
    EXPECT_GE(DistinctColours(*loading), 8u);
    EXPECT_GE(DistinctColours(*home), 8u);
    EXPECT_NE(loading->rgba, home->rgba);

    const std::string log = Read(root / "home" / "log.txt");
    EXPECT_NE(log.find("window: x11"), std::string::npos) << "not drawn through the X server";
    EXPECT_NE(log.find("scene active: Level Green (build index 1)"), std::string::npos);
    const std::string dump = Read(root / "home.jsonl");
    EXPECT_NE(dump.find(R"({"path": "Canvas/HomeUI", "visible": true})"), std::string::npos) << dump;
    EXPECT_NE(dump.find(R"({"path": "Canvas/HomeUI/textLevel", "visible": true, "text": "DAY 1"})"),
              std::string::npos);
    EXPECT_NE(dump.find(R"("path": "Canvas/HomeUI/textMoney", "visible": true, "text": "0")"),
              std::string::npos);
    fs::remove_all(root);
}

} // namespace
