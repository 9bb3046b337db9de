/*
 * Simulates the consent flow, with each answer handed to context_.Deliver.
 * LoadAndShowFormIfRequired queues an answer without a form when one is already up, none is
 * needed, or an error is configured. Otherwise it shows the form, and a timer leads to Dismiss,
 * which stores the consent string and then reports success.
 */
#include "engine/services/consent.h"

#include "engine/core/log.h"

namespace engine::services {

// Clears the answer only; a form already showing stays up, and its timer still ends in Dismiss,
// which sets the answer again.
void ConsentService::Reset() {
    Log::Info("consent: reset");
    answered_ = false;
}

void ConsentService::RequestInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) {
    Log::Info("consent: info update");
    lastParameters_ = parameters;
    std::optional<ConsentError> error;
    if (context_.config.consent.infoError) error = ConsentError{*context_.config.consent.infoError};
    context_.Deliver([done = std::move(done), error] {
        if (done) done(error);
    });
}

void ConsentService::LoadAndShowFormIfRequired(ConsentCallback dismissed) {
    const ConsentConfig& c = context_.config.consent;
    // Tested first so that a second call cannot start another timer for the same form.
    if (formVisible_) {
        context_.Deliver([dismissed = std::move(dismissed)] {
            if (dismissed) dismissed(ConsentError{"a consent form is already showing"});
        });
        return;
    }
    if (!c.formRequired || answered_) {
        context_.Deliver([dismissed = std::move(dismissed)] {
            if (dismissed) dismissed(std::nullopt);
        });
        return;
    }
    // The answer stays unset on this path, so a later call tries the form again.
    if (c.formError) {
        Log::Info("consent: form error " + *c.formError);
        context_.Deliver([dismissed = std::move(dismissed), error = ConsentError{*c.formError}] {
            if (dismissed) dismissed(error);
        });
        return;
    }
    formVisible_ = true;
    ++formsShown_;
    Log::Info("consent: form shown");
    context_.timers.After(
        c.formSeconds, [this, dismissed = std::move(dismissed)]() mutable { Dismiss(std::move(dismissed)); });
}

void ConsentService::Dismiss(ConsentCallback dismissed) {
    formVisible_ = false;
    answered_ = true;
    const std::string& written = context_.config.consent.writes;
    device_.android().PutString(std::string(CONSENT_KEY), written);
    if (device_.platform() == PlatformKind::Ios && iosWriter_) iosWriter_(CONSENT_KEY, written);
    Log::Info("consent: form dismissed");
    context_.Deliver([dismissed = std::move(dismissed)] {
        if (dismissed) dismissed(std::nullopt);
    });
}

} // namespace engine::services
