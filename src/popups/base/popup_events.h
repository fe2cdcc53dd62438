#pragma once

#include "popups/base/popup_type.h"
#include "services/analytics/analytics_events.h"

namespace ys {

/// Why a popup closed. Unless noted, the completed callback runs. "Recorded": not offered again at this level.
enum class BasePopupCloseReason {
    INITIALIZE,  ///< a level load resets it: no callback, no event
    SKIPPED,     ///< declined: recorded, and the skipped callback runs
    WATCHED_ADS, ///< paid with a video: recorded
    NO_ADS,
    PLAYER_CLOSE,
    PURCHASE_COMPLETE,
    SKIP_IT, ///< paid with a ticket: recorded
    AUTO,    ///< closed itself after a time
    CONFIRM,
    NOT_NEEDED_ANYMORE, ///< no callback
};

struct BasePopupOpenEventData {
    PopupType popupType = PopupType::None;
    AnalyticsParams params = {};
};

struct BasePopupClosedEventData {
    BasePopupCloseReason outcome = BasePopupCloseReason::INITIALIZE;
    PopupType popupType = PopupType::None;
    AnalyticsParams params = {};
};

} // namespace ys
