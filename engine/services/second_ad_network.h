#pragma once
// The second ad network: two options set before anything else, then initialised once.
// The game shows nothing through it.
#include <functional>

#include "engine/services/service_context.h"

namespace engine::services {

class SecondAdNetwork {
public:
    explicit SecondAdNetwork(ServiceContext& context) : context_(context) {}
    void Reset() { pauseAppOnBackground_ = eventsOnMainThread_ = initialized_ = false; }

    // iOS only: the app pauses while one of this network's ads is up.
    void SetPauseAppOnBackground(bool pause) { pauseAppOnBackground_ = pause; }
    void SetRaiseEventsOnMainThread(bool mainThread) { eventsOnMainThread_ = mainThread; }
    bool pauseAppOnBackground() const { return pauseAppOnBackground_; }
    bool eventsOnMainThread() const { return eventsOnMainThread_; }

    // `done` arrives through the dispatch queue; a second call only warns.
    void Initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }

private:
    ServiceContext& context_;
    bool pauseAppOnBackground_ = false;
    bool eventsOnMainThread_ = false;
    bool initialized_ = false;
};

// The in-game advertising service: initialised once at start, nothing more.
class InGameAdvertising {
public:
    void Initialize();
    bool initialized() const { return initialized_; }
    void Reset() { initialized_ = false; }

private:
    bool initialized_ = false;
};

} // namespace engine::services
