/*
 * Plays the part of an ad service: config() and timers decide loads, displays, rewards and
 * revenue, which are reported as events. StartLoad marks a unit as loading and sets a timer;
 * FinishLoad settles it as loaded or failed. Show uses up a loaded full-screen ad and hands it to
 * the presenter or a timer, after which Close raises the closing events. Banners and MRECs instead
 * stay in units_ with a visible flag. Events go through Raise and context_.Deliver to RaiseNow,
 * which calls the matching subscribers.
 */
#include "engine/services/ad_mediation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine::services {

namespace {
// The enum value is the index into the per-format arrays, so those must follow the order of
// AdFormat.
std::size_t Index(AdFormat f) {
    return static_cast<std::size_t>(f);
}
std::string Named(std::string_view what, AdFormat f) {
    return "ads: " + std::string(what) + " " + std::string(FormatName(f));
}
bool FullScreen(AdFormat f) {
    return f == AdFormat::Interstitial || f == AdFormat::Rewarded || f == AdFormat::AppOpen;
}
} // namespace

// Subscriptions and nextTicket_ are left alone: handlers stay registered, and a load timer from
// before the reset cannot match a unit loaded after it.
void AdMediation::Reset() {
    units_.clear();
    failuresLeft_ = config().loadFailures;
    loadRequests_ = {};
    initializeCalled_ = initialized_ = hasUserConsent_ = false;
    showing_ = 0;
}

void AdMediation::Initialize() {
    if (initializeCalled_) return;
    // Set even when the service is configured not to be ready, so a later call does nothing until
    // Reset.
    initializeCalled_ = true;
    Log::Info("ads: initialise");
    if (!config().ready) return; // the service never reports ready; loads fail
    // Set before the ready listeners are delivered, so a load that finishes in between can already
    // succeed.
    initialized_ = true;
    context_.Deliver([this] {
        Log::Info("ads: ready");
        // The list is moved out so that each listener runs once and one that adds another does not
        // disturb the loop.
        auto listeners = std::move(readyListeners_);
        readyListeners_.clear();
        for (auto& fn : listeners) fn();
    });
}

void AdMediation::SetHasUserConsent(bool consent) {
    hasUserConsent_ = consent;
    Log::Info(std::string("ads: user consent ") + (consent ? "true" : "false"));
}

int AdMediation::Subscribe(AdFormat format, AdEvent event, AdHandler handler) {
    subscriptions_.push_back({nextId_, format, event, std::move(handler)});
    return nextId_++;
}

void AdMediation::Unsubscribe(int id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void AdMediation::Load(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Mrec) {
        Log::Warning("ads: an MREC loads when it is created");
        return;
    }
    StartLoad(format, adUnitId);
}

void AdMediation::StartLoad(AdFormat format, const std::string& adUnitId) {
    Log::Info(Named("load", format));
    ++loadRequests_[Index(format)];
    Key key{format, adUnitId};
    // Makes the entry for a unit not seen before; without CreateBanner or CreateMRec it lacks the
    // created flag, and UnitIds leaves it out.
    UnitState& u = units_[key];
    if (u.loading || u.loaded) return; // one request in flight serves them all
    u.loading = true;
    const std::uint64_t ticket = u.ticket = nextTicket_++;
    context_.timers.After(config().loadSeconds, [this, key, ticket] { FinishLoad(key, ticket); });
}

void AdMediation::FinishLoad(const Key& key, std::uint64_t ticket) {
    auto it = units_.find(key);
    // Drops a timer whose unit was destroyed, or created again and now loading under a newer
    // ticket.
    if (it == units_.end() || it->second.ticket != ticket || !it->second.loading) return;
    UnitState& u = it->second;
    const AdFormat format = key.first;
    // Cleared before any event is raised, so a handler of LoadFailed can call Load again at once.
    u.loading = false;
    std::optional<AdError> error;
    if (!initialized_)
        error = AdError{-5, "the mediation service is not initialised"};
    else if (device_.internetReachability() == NetworkReachability::NotReachable)
        error = AdError{-1009, "no network connection"}; // the configured failures wait for a network
    else if (failuresLeft_[Index(format)] > 0) {
        // With 2 failures configured, the first two loads that get this far fail and the third
        // goes on to the fill check.
        --failuresLeft_[Index(format)];
        error = AdError{-1, "load failed"};
    } else if (!config().fill[Index(format)])
        error = AdError{204, "no fill"};
    if (error) {
        Log::Info(Named("load failed", format));
        Raise({format, AdEvent::LoadFailed, key.second, std::nullopt, error});
        return;
    }
    u.loaded = true;
    Log::Info(Named("loaded", format));
    Raise({format, AdEvent::Loaded, key.second, Impression(format, key.second, {}), std::nullopt});
    // A banner or MREC shown before its load ended earns its revenue now; ShowBanner and ShowMRec
    // cover the opposite order.
    if (u.visible) PayRevenue(format, key.second, {});
}

bool AdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second.loaded;
}

void AdMediation::Show(AdFormat format, const std::string& adUnitId, std::string placement) {
    if (!FullScreen(format)) {
        Log::Warning(Named("show is for full-screen formats, not", format));
        return;
    }
    Log::Info(Named("show", format));
    auto it = units_.find({format, adUnitId});
    if (it == units_.end() || !it->second.loaded) {
        FailDisplay(format, adUnitId, {-23, "the ad is not ready"});
        return;
    }
    it->second.loaded = false; // an ad is shown once
    // The ad is already used up here, so a failed display needs a new Load before the next Show.
    if ((format == AdFormat::Rewarded && config().rewarded == RewardedEnd::DisplayFailed) ||
        (format == AdFormat::AppOpen && config().appOpen == AppOpenEnd::DisplayFailed)) {
        FailDisplay(format, adUnitId, {-4205, "the ad failed to display"});
        return;
    }
    ++showing_;
    Log::Info(Named("displayed", format));
    Raise({format, AdEvent::Displayed, adUnitId, Impression(format, adUnitId, placement), std::nullopt});
    PayRevenue(format, adUnitId, placement);

    // The presenter may call back more than once; the ad closes once.
    auto done = std::make_shared<bool>(false);
    // Copies of this closure share the flag through done, so a second call through any copy is
    // ignored and showing_ drops once.
    auto closed = [this, format, adUnitId, done](bool completed) {
        if (*done) return;
        *done = true;
        Close(format, adUnitId, completed);
    };
    if (presenter_) {
        presenter_->Present(format, adUnitId, closed);
    } else {
        // Without a presenter the configured ending decides whether the reward is earned; other
        // formats count as completed, which Close ignores for them.
        const bool completed = format != AdFormat::Rewarded || config().rewarded == RewardedEnd::Earned;
        context_.timers.After(config().showSeconds, [closed, completed] { closed(completed); });
    }
}

void AdMediation::FailDisplay(AdFormat format, const std::string& adUnitId, AdError error) {
    Log::Info(Named("display failed", format));
    Raise({format, AdEvent::DisplayFailed, adUnitId, std::nullopt, std::move(error)});
}

void AdMediation::Close(AdFormat format, const std::string& adUnitId, bool completed) {
    --showing_;
    // The reward is raised before Hidden; a rewarded ad closed early raises Hidden alone.
    if (format == AdFormat::Rewarded && completed) {
        Log::Info(Named("reward", format));
        Raise({format, AdEvent::RewardReceived, adUnitId, Impression(format, adUnitId, {}), std::nullopt});
    }
    Log::Info(Named("hidden", format));
    Raise({format, AdEvent::Hidden, adUnitId, Impression(format, adUnitId, {}), std::nullopt});
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Log::Info("ads: create banner");
    UnitState& u = units_[{AdFormat::Banner, adUnitId}];
    // A banner created again under the same id starts over. No load is started here, unlike in
    // CreateMRec.
    u = UnitState{};
    u.created = true;
    u.position = position;
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto it = units_.find({AdFormat::Banner, adUnitId});
    // A unit known only from Load does not count as a banner yet.
    if (it == units_.end() || !it->second.created) {
        Log::Warning("ads: no banner to colour");
        return;
    }
    it->second.background = color;
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    Log::Info("ads: show banner");
    auto it = units_.find({AdFormat::Banner, adUnitId});
    // Showing a visible banner again returns here, so it pays no second time; hiding and then
    // showing a loaded one does.
    if (it == units_.end() || !it->second.created || it->second.visible) return;
    it->second.visible = true;
    if (it->second.loaded) PayRevenue(AdFormat::Banner, adUnitId, {});
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    Log::Info("ads: hide banner");
    auto it = units_.find({AdFormat::Banner, adUnitId});
    if (it != units_.end()) it->second.visible = false;
}

void AdMediation::DestroyBanner(const std::string& adUnitId) {
    Log::Info("ads: destroy banner");
    // A load still in flight finds no unit in FinishLoad and raises no event.
    units_.erase({AdFormat::Banner, adUnitId});
}

void AdMediation::CreateMRec(const std::string& adUnitId, Vector2 point) {
    Log::Info("ads: create mrec");
    UnitState& u = units_[{AdFormat::Mrec, adUnitId}];
    u = UnitState{};
    u.created = true;
    u.point = point;
    // Needs the fresh state set above: an old unit's loaded flag would make StartLoad return
    // without a request.
    StartLoad(AdFormat::Mrec, adUnitId);
}

void AdMediation::ShowMRec(const std::string& adUnitId) {
    Log::Info("ads: show mrec");
    auto it = units_.find({AdFormat::Mrec, adUnitId});
    if (it == units_.end() || !it->second.created || it->second.visible) return;
    it->second.visible = true;
    if (it->second.loaded) PayRevenue(AdFormat::Mrec, adUnitId, {});
}

void AdMediation::HideMRec(const std::string& adUnitId) {
    Log::Info("ads: hide mrec");
    auto it = units_.find({AdFormat::Mrec, adUnitId});
    if (it != units_.end()) it->second.visible = false;
}

void AdMediation::DestroyMRec(const std::string& adUnitId) {
    Log::Info("ads: destroy mrec");
    units_.erase({AdFormat::Mrec, adUnitId});
}

bool AdMediation::Click(AdFormat format, const std::string& adUnitId) {
    auto it = units_.find({format, adUnitId});
    // Only ShowBanner and ShowMRec set visible, so a click on a full-screen format returns false.
    if (it == units_.end() || !it->second.visible) return false;
    Log::Info("ads: clicked " + std::string(FormatName(format)));
    Raise({format, AdEvent::Clicked, adUnitId, Impression(format, adUnitId, {}), std::nullopt});
    return true;
}

AdMediation::UnitView AdMediation::Unit(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find({format, adUnitId});
    if (it == units_.end()) return {};
    const UnitState& u = it->second;
    return {true, u.loaded, u.loading, u.visible, u.point, u.background, u.position};
}

std::vector<std::string> AdMediation::UnitIds(AdFormat format) const {
    std::vector<std::string> ids;
    for (const auto& [key, unit] : units_)
        if (key.first == format && unit.created) ids.push_back(key.second);
    return ids;
}

ImpressionRecord AdMediation::Impression(AdFormat format, const std::string& adUnitId,
                                         const std::string& placement) const {
    return {config().network, adUnitId, std::string(FormatName(format)), placement, config().revenue};
}

void AdMediation::PayRevenue(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    Log::Info(Named("revenue", format) + " " + text::Shortest(config().revenue));
    Raise({format, AdEvent::RevenuePaid, adUnitId, Impression(format, adUnitId, placement), std::nullopt});
}

void AdMediation::Raise(AdEventInfo info) {
    // The event is moved into the closure, so it stays valid if delivery happens after the caller
    // has returned.
    context_.Deliver([this, info = std::move(info)] { RaiseNow(info); });
}

void AdMediation::RaiseNow(const AdEventInfo& info) {
    // Taking the ids first means a handler subscribed during this event is not called for it, and
    // one unsubscribed before its turn is skipped.
    std::vector<int> ids;
    for (auto& s : subscriptions_)
        if (s.format == info.format && s.event == info.event) ids.push_back(s.id);
    // A handler may subscribe or unsubscribe others; each is looked up again before its call.
    for (int id : ids) {
        auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                               [id](const Subscription& s) { return s.id == id; });
        if (it == subscriptions_.end()) continue;
        // Copied because the handler may change subscriptions_, which could destroy or move the
        // stored function while it runs.
        AdHandler handler = it->handler;
        handler(info);
    }
}

} // namespace engine::services
