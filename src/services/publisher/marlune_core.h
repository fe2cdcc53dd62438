#pragma once

#include "engine/scene/template.h"
#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "services/publisher/marlune.h"
#include "services/publisher/offer_rules.h"
#include "services/publisher/request_queue.h"

namespace ys {

class Document;
class PrivacyView;

enum class MarluneCounter { LevelStarts, LevelCompletes, Interstitials, RewardedVideos, OffersSeen, PlayTime };

/// The publisher client behind Marlune: the player's ids, the counters, and the way out. With the setting
/// "publisherApiRoot" that is the publisher's host; without it, the outbox and local offer rules.
class MarluneCore : public SingletonDontDestroy<MarluneCore> {
public:
    void fields(Fields& f) override;

    /// Stamps the record with the player and the time, and sends it when it can.
    void send(std::string_view path, Document record);
    void requestOffer(const OfferMetaData& snapshot, Marlune::OfferCallback callback);
    void showSettingsView();
    std::size_t pendingRequests() const { return _queue ? _queue->size() : 0; }

    // The counters are player preferences, each kept for the install and for the session.
    static void count(MarluneCounter counter, int amount = 1);
    static void addAdValue(float dollars);
    /// Counts what a currency transaction moves, spent or earned.
    static void addCurrencyTransaction(std::int64_t amount);
    static void noteLevelStarted(int level, std::string_view levelId);
    static void noteLevelCompleted(int level, std::string_view levelId);
    static int currentLevel();
    static std::string currentLevelId();
    static void addCounters(OfferMetaData& snapshot);

    std::string userId;
    std::string vendorId;

private:
    /// Before anything reads a remote value.
    int executionOrder() const override { return BootOrder::Application - 1; }
    void onAwake() override;
    void onUpdate() override;
    void onFocus(bool focused) override;
    void onQuit() override;

    void beginSession();
    void keep();
    void stamp(Document& record) const;
    /// Leaves `reply` empty when the host fails or is slow.
    Routine ask(std::string path, Document record, std::optional<std::string>& reply) const;
    Routine fetchConfiguration();
    Routine answerOffer(OfferMetaData snapshot, Marlune::OfferCallback callback);
    Routine fillSettingsView();

    TextAsset _offerRulesJson;
    Template<PrivacyView> _settingsViewTemplate;

    std::string _root; // no slash at the end
    std::optional<RequestQueue> _queue;
    OfferRules _offerRules;
    Handle<PrivacyView> _settingsView;
    float _uncountedTime = 0; // seconds of play
};

} // namespace ys
