#pragma once
// The platform log: one line a message, "12.345 I message" (I, W, E), written to
// log.txt in the data folder and, when echo is on, to standard error.
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Where lines go. Opening truncates: a run's log.txt holds that run only.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetEcho(bool toStderr);
    // Seconds printed at the start of each line; unscaled game time in a run.
    static void SetTimeSource(std::function<double()> seconds);

    // The last lines written, for tests ("a warning was logged").
    static const std::deque<std::string>& Recent();
    static bool RecentContains(std::string_view fragment);
    static void ClearRecent();

private:
    struct FileCloser {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    struct State {
        std::unique_ptr<std::FILE, FileCloser> file;
        bool echo = false;
        std::function<double()> time;
        std::deque<std::string> recent;
    };
    static State& state();
};

} // namespace engine

// Misuse by game code or scene data: when `cond` holds, one warning line, then the calling
// function returns (with `value` in the second form). The message is built only then.
#define WARN_RETURN_IF(cond, message)                                                                        \
    do {                                                                                                     \
        if (cond) {                                                                                          \
            ::engine::Log::Warning(message);                                                                 \
            return;                                                                                          \
        }                                                                                                    \
    } while (false)
#define WARN_RETURN_VALUE_IF(cond, value, message)                                                           \
    do {                                                                                                     \
        if (cond) {                                                                                          \
            ::engine::Log::Warning(message);                                                                 \
            return value;                                                                                    \
        }                                                                                                    \
    } while (false)
