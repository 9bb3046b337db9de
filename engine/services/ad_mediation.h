#pragma once
// The simulated ad mediation service: banner, interstitial, rewarded, app-open and MREC
// units, a user-consent flag, and one event stream per format. Loads take `loadSeconds`
// and a full-screen ad stays up `showSeconds`, both in unscaled time; every event reaches
// its handlers through the world's dispatch queue.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/services/device.h"
#include "engine/services/service_context.h"

namespace engine::services {

enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RevenuePaid,
    RewardReceived,
    Expanded,
    Collapsed
};

struct ImpressionRecord {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string format; // FormatName of the unit's format
    std::string placement;
    double revenue = 0; // US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdEventInfo {
    AdFormat format;
    AdEvent event;
    std::string adUnitId;
    std::optional<ImpressionRecord> impression;
    std::optional<AdError> error;
};

using AdHandler = std::function<void(const AdEventInfo&)>;

enum class BannerPosition { TopCenter, BottomCenter };

// Shows a full-screen ad to the player (a window's overlay) and calls `closed` once when
// it goes away: true when a rewarded ad was watched to the end. Without one, an ad
// closes by itself after `showSeconds` as the services file says.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Present(AdFormat format, const std::string& adUnitId,
                         std::function<void(bool completed)> closed) = 0;
};

class AdMediation {
public:
    // The name "ad_platform" reports for this service.
    static constexpr std::string_view SERVICE_NAME = "SimMediation";

    AdMediation(ServiceContext& context, const Device& device) : context_(context), device_(device) {}
    // Back to a fresh launch under the current configuration.
    void Reset();

    // Initialises once; "ready" is raised once, unless the configuration says it never is.
    void Initialize();
    void AddReadyListener(std::function<void()> fn) { readyListeners_.push_back(std::move(fn)); }
    bool isInitialized() const { return initialized_; }

    void SetHasUserConsent(bool consent);
    bool hasUserConsent() const { return hasUserConsent_; }
    // The device's pixels per density-independent unit.
    float ScreenDensity() const { return device_.screenDensity(); }

    // Handlers stay until unsubscribed; the id is for Unsubscribe.
    int Subscribe(AdFormat format, AdEvent event, AdHandler handler);
    void Unsubscribe(int id);

    // Interstitial, rewarded and app-open units.
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, std::string placement = {});

    // Banners: created hidden and unloaded.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);

    // MRECs: created hidden at a point in density-independent units from the top left,
    // and loading at once.
    void CreateMRec(const std::string& adUnitId, Vector2 point);
    void ShowMRec(const std::string& adUnitId);
    void HideMRec(const std::string& adUnitId);
    void DestroyMRec(const std::string& adUnitId);
    // A tap on a visible banner or MREC: its clicked event; false when it is not on screen.
    bool Click(AdFormat format, const std::string& adUnitId);

    void SetPresenter(std::shared_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

    // What a unit looks like now, for tests and a window's drawing.
    struct UnitView {
        bool exists = false, loaded = false, loading = false, visible = false;
        Vector2 point;
        Color background;
        BannerPosition position = BannerPosition::BottomCenter;
    };
    UnitView Unit(AdFormat format, const std::string& adUnitId) const;
    // The ids of a format's units created so far, for a window drawing banners and MRECs.
    std::vector<std::string> UnitIds(AdFormat format) const;
    int loadRequests(AdFormat format) const { return loadRequests_[static_cast<std::size_t>(format)]; }
    int showing() const { return showing_; }

private:
    struct UnitState {
        bool created = false, loaded = false, loading = false, visible = false;
        std::uint64_t ticket = 0; // a load that finishes for an older ticket is stale
        Vector2 point;
        Color background;
        BannerPosition position = BannerPosition::BottomCenter;
    };
    using Key = std::pair<AdFormat, std::string>;
    struct Subscription {
        int id;
        AdFormat format;
        AdEvent event;
        AdHandler handler;
    };

    void StartLoad(AdFormat format, const std::string& adUnitId);
    void FinishLoad(const Key& key, std::uint64_t ticket);
    void FailDisplay(AdFormat format, const std::string& adUnitId, AdError error);
    void Close(AdFormat format, const std::string& adUnitId, bool completed);
    void PayRevenue(AdFormat format, const std::string& adUnitId, const std::string& placement);
    ImpressionRecord Impression(AdFormat format, const std::string& adUnitId,
                                const std::string& placement) const;
    void Raise(AdEventInfo info);
    void RaiseNow(const AdEventInfo& info);
    const AdsConfig& config() const { return context_.config.ads; }

    ServiceContext& context_;
    const Device& device_;
    std::map<Key, UnitState> units_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::function<void()>> readyListeners_;
    std::shared_ptr<AdPresenter> presenter_;
    std::array<int, AD_FORMAT_COUNT> failuresLeft_{};
    std::array<int, AD_FORMAT_COUNT> loadRequests_{};
    bool initializeCalled_ = false;
    bool initialized_ = false;
    bool hasUserConsent_ = false;
    int nextId_ = 1;
    std::uint64_t nextTicket_ = 1;
    int showing_ = 0;
};

} // namespace engine::services
