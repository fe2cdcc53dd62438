#pragma once

#include "engine/core/signal.h"
#include "services/publisher/offer_data.h"
#include "services/publisher/offer_meta_data.h"
#include "services/publisher/params.h"

#include <cstdint>
#include <optional>

namespace ys {

/// The door to the publisher: events, currency transactions, offers and its own views. Nothing here waits for the
/// network. Without a MarluneCore in the first scene, calls only leave a warning.
class Marlune {
public:
    static constexpr std::string_view LEVEL_STARTED = "level_started";
    static constexpr std::string_view LEVEL_END_STARTED = "level_end_started";
    static constexpr std::string_view LEVEL_FAILED = "level_failed";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    static inline Signal<> OnLevelCompleted;

    static void Event(std::string_view type, int level, const Params& params = {});
    static void LevelStarted(int level, std::string_view originalLevelId, const Params& params = {});
    /// The publisher counts this as a level start too.
    static void LevelEndStarted(int level, std::string_view originalLevelId, const Params& params = {});
    static void LevelCompleted(int level, std::string_view originalLevelId, const Params& params = {});
    /// `amount` is the change, negative for spending; `finalAmount` the balance after it.
    static void Transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                            std::string_view source);

    using OfferCallback = std::function<void(std::optional<OfferData>)>;
    /// Answers exactly once: at once when it refuses, otherwise later, with no offer if the service fails.
    static void IsOfferEligibleToShow(const OfferMetaData& offerMetaData, OfferCallback callback);
    static void OfferClosedEvent(std::string_view userSegment, std::string_view offerType, double currencyAmount,
                                 double itemAmount, std::string_view itemCurrencyType, std::string_view itemName,
                                 std::string_view offerName, std::string_view triggerPoint);

    /// The privacy view.
    static void ShowSettingsView();
    /// Opens a mail to the setting "supportAddress".
    static void ShowSupportView(std::string_view subject, std::string_view body);
};

} // namespace ys
