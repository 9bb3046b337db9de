#pragma once
// The consent service: reset, a consent-information update, the consent form when one
// is required, and whether ads may be requested. The form stays up `formSeconds` of
// unscaled time (game time is usually stopped behind it); dismissed, it writes the
// consent string under "IABTCF_AddtlConsent". Every answer comes through the dispatch queue.
#include <functional>
#include <optional>
#include <string>

#include "engine/services/device.h"
#include "engine/services/service_context.h"

namespace engine::services {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    std::string message;
};

using ConsentCallback = std::function<void(std::optional<ConsentError>)>;

class ConsentService {
public:
    static constexpr std::string_view CONSENT_KEY = "IABTCF_AddtlConsent";

    ConsentService(ServiceContext& context, Device& device) : context_(context), device_(device) {}
    void Reset(); // forgets the user's answer: the form is required again
    // Back to a fresh launch.
    void ResetService() {
        answered_ = formVisible_ = false;
        formsShown_ = 0;
        lastParameters_ = {};
    }

    void RequestInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done);
    // Shows the form when one is required (and answers when it is dismissed), else
    // answers at once.
    void LoadAndShowFormIfRequired(ConsentCallback dismissed);
    bool CanRequestAds() const { return context_.config.consent.canRequestAds; }

    bool formVisible() const { return formVisible_; }
    int formsShown() const { return formsShown_; }
    const ConsentRequestParameters& lastParameters() const { return lastParameters_; }
    // Where an iOS build keeps the string: the engine's settings store, which the
    // session wires in. Android keeps it in the Android-side preferences.
    void SetIosDefaultsWriter(std::function<void(std::string_view key, std::string_view value)> writer) {
        iosWriter_ = std::move(writer);
    }

private:
    void Dismiss(ConsentCallback dismissed);

    ServiceContext& context_;
    Device& device_;
    std::function<void(std::string_view, std::string_view)> iosWriter_;
    bool answered_ = false; // the user answered a form since the last reset
    bool formVisible_ = false;
    int formsShown_ = 0;
    ConsentRequestParameters lastParameters_;
};

} // namespace engine::services
