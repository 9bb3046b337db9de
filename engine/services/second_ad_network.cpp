/*
 * Marks each of the two advertising services as initialised once, logging the call and warning on
 * a repeat.
 */
#include "engine/services/second_ad_network.h"

#include "engine/core/log.h"

namespace engine::services {

void SecondAdNetwork::Initialize(std::function<void()> done) {
    if (initialized_) {
        Log::Warning("ads: the second network is already initialised");
        return;
    }
    // Set before the callback is queued, so initialized() already holds while `done` waits for its
    // turn.
    initialized_ = true;
    Log::Info("ads: initialise second network");
    context_.Deliver([done = std::move(done)] {
        if (done) done();
    });
}

void InGameAdvertising::Initialize() {
    if (initialized_) {
        Log::Warning("ads: in-game advertising is already initialised");
        return;
    }
    initialized_ = true;
    Log::Info("ads: initialise in-game advertising");
}

} // namespace engine::services
