#include "services/publisher/marlune_core.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "framework/remote/remote_config.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/outbox.h"
#include "platform/preferences.h"
#include "platform/remote_source.h"
#include "platform/settings.h"
#include "services/publisher/install_id.h"
#include "services/publisher/privacy_view.h"

namespace ys {

REGISTER(MarluneCore);

namespace {

/// How long a question to the host may hold up whoever waits for it, in seconds.
constexpr float answerTimeout = 3;

std::filesystem::path configurationFile() {
    return Files::dataFolder() / "publisher-config.json";
}

/// Adds the values of {"config": {...}, "tag": "..."} to the remote configuration; none is ever removed.
bool applyConfiguration(const std::string& text) try {
    const Document document = Document::parse(text, "configuration", Strictness::Lenient);
    const Reader root = document.root();
    if (!root["config"].isObject()) return false;
    if (root.has("tag")) RemoteConfig::GetInstance().userTag = root["tag"].asText();
    RemoteSource::overlay(root["config"].json());
    return true;
} catch (const ContentError&) {
    return false;
}

/// The reply as a record; none for no reply or for rubbish.
template <class Record>
std::optional<Record> readReply(const std::optional<std::string>& reply) try {
    if (!reply) return std::nullopt;
    Record record;
    readJson(*reply, record);
    return record;
} catch (const ContentError&) {
    return std::nullopt;
}

struct SettingsContent {
    std::string text;

    void fields(Fields& f) { f("text", text); }
};

} // namespace

void MarluneCore::fields(Fields& f) {
    f("_offerRulesJson", _offerRulesJson)("_settingsViewTemplate", _settingsViewTemplate);
}

void MarluneCore::onAwake() {
    SingletonDontDestroy::onAwake();
    if (registeredInstance() != this) return;
    userId = installId("marlune_user_id");
    vendorId = installId("marlune_vendor_id");
    beginSession();

    _root = Settings::getString("publisherApiRoot");
    while (_root.ends_with('/')) _root.pop_back();
    if (_root.empty()) return readJson(_offerRulesJson.text(), _offerRules, _offerRulesJson.path());

    _queue.emplace(_root, Files::dataFolder() / "publisher-queue.json");
    if (const auto stored = Files::read(configurationFile())) applyConfiguration(*stored);
    startTask(this, fetchConfiguration());
}

void MarluneCore::onUpdate() {
    _uncountedTime += Time::unscaledDelta();
    if (_uncountedTime >= 60) keep();
    if (_queue) _queue->update(Time::unscaledDelta());
}

void MarluneCore::onFocus(bool focused) {
    if (!focused) keep();
}

void MarluneCore::onQuit() {
    keep();
    SingletonDontDestroy::onQuit();
}

void MarluneCore::keep() {
    const int whole = toInt(_uncountedTime);
    _uncountedTime -= float(whole);
    count(MarluneCounter::PlayTime, whole);
    if (_queue) _queue->save();
}

void MarluneCore::stamp(Document& record) const {
    record.writer()["user_id"].set(userId);
    record.writer()["user_tag"].set(RemoteConfig::GetInstance().userTag);
    record.writer()["time"].set(DeviceClock::unixMilliseconds());
}

void MarluneCore::send(std::string_view path, Document record) {
    stamp(record);
    if (_queue) return _queue->add(std::string(path), record.text());
    record.writer()["path"].set(path);
    Outbox::write(Outbox::Publisher, record.json());
}

Routine MarluneCore::ask(std::string path, Document record, std::optional<std::string>& reply) const {
    stamp(record);
    const HttpRequest request = HttpRequest::postJson(_root + path, record.text(), {.timeout = answerTimeout});
    const float deadline = Time::unscaledNow() + answerTimeout;
    do co_await nextFrame();
    while (!request.done() && Time::unscaledNow() < deadline);

    if (request.done() && request.response().ok())
        reply = request.response().body;
    else
        Log::info("[Marlune] {} gave no answer: {}", path, request.done() ? request.response().error : "timed out");
}

Routine MarluneCore::fetchConfiguration() {
    std::optional<std::string> reply;
    const Document record;
    co_await ask("/v3/config", record, reply);
    if (reply && applyConfiguration(*reply)) Files::replace(configurationFile(), *reply);
}

void MarluneCore::requestOffer(const OfferMetaData& snapshot, Marlune::OfferCallback callback) {
    startTask(this, answerOffer(snapshot, std::move(callback)));
}

Routine MarluneCore::answerOffer(OfferMetaData snapshot, Marlune::OfferCallback callback) {
    std::optional<OfferData> offer;
    if (_queue) {
        Document record;
        writeValue(record.writer(), snapshot);
        std::optional<std::string> reply;
        co_await ask("/v3/offer", record, reply);
        offer = readReply<OfferData>(reply);
    } else {
        co_await nextFrame();
        addCounters(snapshot);
        offer = _offerRules.judge(snapshot);
    }
    if (offer && offer->Show) count(MarluneCounter::OffersSeen);
    callback(offer);
}

void MarluneCore::showSettingsView() {
    if (_settingsView) return;
    _settingsView = instantiate(_settingsViewTemplate, &object());
    startTask(this, fillSettingsView());
}

Routine MarluneCore::fillSettingsView() {
    const auto view = _settingsView;
    const Document record;
    std::optional<std::string> reply;
    if (_queue)
        co_await ask("/v3/settings", record, reply);
    else
        co_await realSeconds(0.25f);
    const bool isOnline = _queue || !Settings::getString("studioApiRoot").empty();
    if (view) view->fill(readReply<SettingsContent>(reply).value_or(SettingsContent{}).text, isOnline, userId);
}

} // namespace ys
