/*
 * Keeps logged events in memory in call order and, while a file is open, also writes each one as a
 * JSON line. Both LogEvent overloads take one path: stamp the event with unscaled time, append it,
 * format it with JsonLine, then write and flush. Failed writes and failed closes meet in
 * WriteFailed, which counts them and logs just the first since OpenFile.
 */
#include "engine/services/analytics.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine::services {

namespace {
// Bad UTF-8 from game text is replaced rather than thrown on.
template <class T> std::string Dump(const T& value) {
    // The indent of -1 gives compact output, so a value cannot break an event over several lines.
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

void Analytics::CheckAndFixDependencies(std::function<void(int status)> done) {
    // Read now rather than at delivery, so a later configuration change does not alter this
    // answer.
    const int status = context_.config.analyticsDependencyStatus;
    context_.Deliver([done = std::move(done), status] {
        if (done) done(status);
    });
}

void Analytics::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void Analytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (!collectionEnabled_) return;
    // Stored before the write, so an event the file loses is still in events().
    events_.push_back({context_.world.clock.unscaledTime(), std::string(name), std::move(parameters)});
    if (file_) {
        std::string line = JsonLine(events_.back());
        line += '\n';
        // Flushed per event, so a failing disk is noticed on the event it loses.
        if (std::fputs(line.c_str(), file_.get()) < 0 || std::fflush(file_.get()) != 0) WriteFailed();
    }
}

bool Analytics::OpenFile(const std::filesystem::path& path) {
    path_ = path;
    failedWrites_ = 0;
    file_.reset(std::fopen(path.c_str(), "w"));
    return file_ != nullptr;
}

bool Analytics::CloseFile() {
    if (!file_) return true;
    // release() gives up ownership first, so FileCloser cannot close the same handle twice. The
    // close can fail too, since it writes out whatever is still buffered.
    const bool closed = std::fclose(file_.release()) == 0;
    if (!closed) WriteFailed();
    return closed;
}

void Analytics::WriteFailed() {
    // Saved first, because building the message may change errno.
    const int error = errno;
    if (failedWrites_++ == 0)
        Log::Error("analytics: cannot write " + path_.string() + ": " + std::strerror(error));
    if (file_) std::clearerr(file_.get());
}

int Analytics::Count(std::string_view name) const {
    int n = 0;
    for (auto& e : events_)
        if (e.name == name) ++n;
    return n;
}

std::string Analytics::JsonLine(const AnalyticsEvent& event) {
    // Laid out by hand: the file's spacing and member order are part of the interface.
    std::string line = "{\"t\": " + text::FixedDecimals(event.t, 3) + ", \"event\": " + Dump(event.name);
    if (!event.parameters.empty()) {
        line += ", \"params\": [";
        for (std::size_t i = 0; i < event.parameters.size(); ++i) {
            const auto& p = event.parameters[i];
            if (i) line += ", ";
            line += '[';
            line += Dump(p.name);
            line += ", ";
            // A string comes out quoted and a double bare, as in ["value", 0.0015].
            line += std::visit([](const auto& v) { return Dump(v); }, p.value);
            line += ']';
        }
        line += "]";
    }
    line += "}";
    return line;
}

} // namespace engine::services
