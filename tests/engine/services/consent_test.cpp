/*
 * Runs the simulated consent service inside a whole world: a configuration decides what the form
 * or the info request will do, the test makes the request, moves time and reads the outcome.
 * Requests do not answer inside the call; the captured callbacks fire from a later step or frame.
 * Dismissing the form writes a consent string, to the Android preferences or, on iOS, through a
 * writer the test wires in.
 */
#include <gtest/gtest.h>

#include "services_fixture.h"

using namespace engine;
using namespace engine::services;

namespace {
// The callback points back at this record, so the record must stay in place until the answer has
// come. The called flag is separate because an empty error means success as well as no answer yet.
struct Answer {
    bool called = false;
    std::optional<ConsentError> error;
    ConsentCallback Callback() {
        return [this](std::optional<ConsentError> e) {
            called = true;
            error = std::move(e);
        };
    }
};

ServicesConfig FormRequired() {
    ServicesConfig c;
    c.platform = PlatformKind::Android;
    c.consent.formRequired = true;
    c.consent.formSeconds = 2;
    return c;
}
} // namespace

TEST(Consent, TheFormStaysUpItsSecondsWhileGameTimeStandsStillThenWritesTheString) {
    ServicesFixture f(FormRequired());
    ConsentService& consent = f.services.consent();
    Answer answer;
    // With game time stopped, only unscaled time can close the form.
    f.world.clock.timeScale = 0;
    consent.LoadAndShowFormIfRequired(answer.Callback());
    EXPECT_TRUE(consent.formVisible());
    // 1.95 s is just short of the configured 2 s; the next 0.1 s makes 2.05 and passes it.
    f.world.Step(1.95);
    EXPECT_FALSE(answer.called);
    f.world.Step(0.1);
    EXPECT_TRUE(answer.called);
    EXPECT_FALSE(answer.error);
    EXPECT_FALSE(consent.formVisible());
    EXPECT_EQ(f.services.device().android().PreferenceString("IABTCF_AddtlConsent"), "1~2878.3331");
    EXPECT_TRUE(Log::RecentContains("consent: form shown"));
    EXPECT_TRUE(Log::RecentContains("consent: form dismissed"));
}

TEST(Consent, AnAnsweredFormIsNotRequiredAgainUntilReset) {
    ServicesFixture f(FormRequired());
    ConsentService& consent = f.services.consent();
    Answer first, second, third;
    consent.LoadAndShowFormIfRequired(first.Callback());
    // Stepping past the 2 s form gets the first request answered before the second is made.
    f.world.Step(2.1);
    consent.LoadAndShowFormIfRequired(second.Callback());
    f.world.Frame();
    EXPECT_TRUE(second.called) << "answered at once";
    EXPECT_EQ(consent.formsShown(), 1);
    consent.Reset();
    // No step follows: the count rises in the request itself, not when the form closes.
    consent.LoadAndShowFormIfRequired(third.Callback());
    EXPECT_EQ(consent.formsShown(), 2);
    EXPECT_TRUE(Log::RecentContains("consent: reset"));
}

TEST(Consent, ErrorsComeBackThroughTheCallbacks) {
    ServicesConfig config = FormRequired();
    config.consent.infoError = "no network";
    config.consent.formError = "form unavailable";
    ServicesFixture f(config);
    Answer info, form;
    f.services.consent().RequestInfoUpdate({false}, info.Callback());
    f.services.consent().LoadAndShowFormIfRequired(form.Callback());
    EXPECT_FALSE(info.called) << "answers come through the dispatch queue";
    // A configured form error means the form never appears, even though it is required.
    EXPECT_FALSE(f.services.consent().formVisible());
    f.world.Frame();
    ASSERT_TRUE(info.error);
    EXPECT_EQ(info.error->message, "no network");
    ASSERT_TRUE(form.error);
    EXPECT_EQ(form.error->message, "form unavailable");
    EXPECT_EQ(f.services.device().android().PreferenceString("IABTCF_AddtlConsent"), "") << "nothing written";
}

TEST(Consent, OnIosTheStringGoesToTheWiredDefaults) {
    ServicesConfig config = FormRequired();
    config.platform = PlatformKind::Ios;
    config.consent.writes = "abc";
    ServicesFixture f(config);
    std::string written;
    // The writer captures the local string by reference, so that string must outlive the step that
    // dismisses the form.
    f.services.consent().SetIosDefaultsWriter(
        [&](std::string_view k, std::string_view v) { written = std::string(k) + "=" + std::string(v); });
    f.services.consent().LoadAndShowFormIfRequired({});
    f.world.Step(2.1);
    EXPECT_EQ(written, "IABTCF_AddtlConsent=abc");
}
