/*
 * Every message becomes one timestamped line that goes to the open file, to standard error if echo
 * is on, and into a bounded list in memory. All of it lives in a single function-local state,
 * built on first use.
 */
#include "engine/core/log.h"

#include "engine/core/text.h"

namespace engine {

Log::State& Log::state() {
    static State s; // the one platform log of the process
    return s;
}

void Log::Write(LogLevel level, std::string_view message) {
    State& s = state();
    char tag = level == LogLevel::Info ? 'I' : (level == LogLevel::Warning ? 'W' : 'E');
    // Lines written before a time source is set start with 0.000.
    double t = s.time ? s.time() : 0.0;
    std::string line = text::FixedDecimals(t, 3);
    line += ' ';
    line += tag;
    line += ' ';
    line += message;
    if (s.file) {
        std::fputs(line.c_str(), s.file.get());
        std::fputc('\n', s.file.get());
        // Flushing each line keeps it in the file even if the process dies right after.
        std::fflush(s.file.get());
    }
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    s.recent.push_back(std::move(line));
    if (s.recent.size() > 512) s.recent.pop_front();
}

bool Log::OpenFile(const std::filesystem::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    // A failed open still closes the earlier file; later lines then skip the file.
    state().file.reset(f);
    return f != nullptr;
}

void Log::CloseFile() {
    state().file.reset();
}
void Log::SetEcho(bool toStderr) {
    state().echo = toStderr;
}
void Log::SetTimeSource(std::function<double()> seconds) {
    state().time = std::move(seconds);
}
const std::deque<std::string>& Log::Recent() {
    return state().recent;
}
void Log::ClearRecent() {
    state().recent.clear();
}

bool Log::RecentContains(std::string_view fragment) {
    for (const auto& line : state().recent)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace engine
