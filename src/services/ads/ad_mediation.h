#pragma once

#include "engine/scene/template.h"

#include <array>

namespace ys {

class AdCard;
class HouseBanner;

struct AdInfo {
    std::string networkName;
    double revenue = 0; // US dollars
};

/// What the service tells of one format. Each call names the ad unit first.
struct AdCallbacks {
    Signal<const std::string&, const AdInfo&> loaded, displayed, revenuePaid, clicked, rewarded, hidden;
    Signal<const std::string&, const std::string&> loadFailed;
    Signal<const std::string&, const std::string&, const AdInfo&> displayFailed;
};

/// The local end of the ad-mediation service: it shows the game's own card and banner, and the setting "adOutcome"
/// scripts it. Callbacks never come within the call that causes them. The game stands still while the card shows.
class AdMediation : public Component {
public:
    enum class Format { Interstitial, Rewarded, Banner };

    static AdCallbacks& callbacks(Format format);

    void fields(Fields& f) override;
    void initialize(Action onInitialized);

    void load(Format format, const std::string& adUnitId);
    bool isReady(Format format) const { return _units[int(format)].ready; }
    void show(Format format);
    bool isShowing() const { return _isShowing; }

    /// Loads it at the foot of the screen.
    void createBanner(const std::string& adUnitId);
    /// Only "adaptive_banner" is known: "true" spans the screen.
    void setBannerExtraParameter(std::string_view key, std::string_view value);
    void setBannerBackgroundColor(Color color);
    void setBannerShown(bool shown);
    /// In screen units, with the clear margin above it.
    float bannerHeight() const;

private:
    struct Unit {
        std::string id;
        bool ready = false;
    };

    AdInfo infoOf(Format format) const;
    void tell(Format format, Signal<const std::string&, const AdInfo&> AdCallbacks::*callback) const;
    Routine answerLoad(Format format);
    Routine failDisplay(Format format, std::string error);
    Routine present(Format format);
    Routine watchCard(Format format);

    Template<AdCard> _cardTemplate;
    Template<HouseBanner> _bannerTemplate;
    std::string _networkName = "House";
    std::array<double, 3> _revenues{}; // of one impression, by format
    float _interstitialSeconds = 3;
    float _rewardedSeconds = 5;

    std::array<Unit, 3> _units;
    Handle<AdCard> _card;
    Handle<HouseBanner> _banner;
    bool _isShowing = false;
};

} // namespace ys
