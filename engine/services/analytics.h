#pragma once
// The analytics logger. Every event goes, in order, to analytics.jsonl as one line:
//   {"t": 12.345, "event": "NAME"}
//   {"t": 12.345, "event": "NAME", "params": [["ad_platform", "..."], ["value", 0.0015]]}
// where t is unscaled game time since launch.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/service_context.h"

namespace engine::services {

using AnalyticsValue = std::variant<std::string, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsEvent {
    double t;
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class Analytics {
public:
    explicit Analytics(ServiceContext& context) : context_(context) {}

    // Reports the configured dependency status (0: everything available) through the
    // dispatch queue.
    void CheckAndFixDependencies(std::function<void(int status)> done);
    void SetCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    bool collectionEnabled() const { return collectionEnabled_; }

    // Dropped while collection is off.
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters);

    // Truncates: the file holds this run only. False when it cannot be opened.
    bool OpenFile(const std::filesystem::path& path);
    // False when the last lines could not be written out.
    bool CloseFile();
    // Events that did not reach the file (a full disk, a failing device); the first
    // failure is logged once.
    int failedWrites() const { return failedWrites_; }

    // What was logged this run, for tests.
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    int Count(std::string_view name) const;
    void ClearEvents() { events_.clear(); }

    // One line of analytics.jsonl, without its newline.
    static std::string JsonLine(const AnalyticsEvent& event);

private:
    struct FileCloser {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    ServiceContext& context_;
    bool collectionEnabled_ = true;
    std::vector<AnalyticsEvent> events_;
    void WriteFailed();

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::filesystem::path path_;
    int failedWrites_ = 0;
};

} // namespace engine::services
