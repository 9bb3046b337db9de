#pragma once
// What the app tests share: the built binary, a way to run it, and the files and streams a
// run leaves.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/store/temp_folder.h"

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

// Runs the binary with `args` and exactly the environment `env`; no shell is involved, so
// arguments may hold spaces and quotes.
inline RunResult RunTenfold(const std::vector<std::string>& args,
                            const std::map<std::string, std::string>& env = {}) {
    engine::testing::TempFolder capture;
    const auto outFile = capture / "out", errFile = capture / "err";
    std::vector<std::string> envStrings;
    for (auto& [k, v] : env) envStrings.push_back(k + "=" + v);
    std::string binary = TenfoldBinary().string();
    std::vector<std::string> argsCopy = args;
    std::vector<char*> argv{binary.data()}, envp;
    for (auto& a : argsCopy) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t child = fork();
    if (child == 0) {
        int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    RunResult r;
    int status = 0;
    waitpid(child, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(outFile);
    r.err = ReadAll(errFile);
    return r;
}

} // namespace tenfold::testing
