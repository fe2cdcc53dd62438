#include "services/publisher/marlune_core.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/routines/background_work.h"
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

/// The most keys of a configuration that one frame adds, about a millisecond's work.
constexpr std::size_t keysPerFrame = 5000;

/// The values of {"config": {...}, "tag": "..."}, read on any thread in time in proportion to their keys. None for
/// anything else.
struct Configuration {
    RemoteSource::Texts config;
    std::optional<std::string> tag;

    static std::optional<Configuration> read(const std::string& text) try {
        const Document document = Document::parse(text, "configuration", Strictness::Lenient);
        const Reader root = document.root();
        if (!root["config"].isObject()) return std::nullopt;
        Configuration read{RemoteSource::texts(root["config"].json()), std::nullopt};
        if (root.has("tag")) read.tag = root["tag"].asText();
        return read;
    } catch (const ContentError&) {
        return std::nullopt;
    }

    /// Adds the values to the remote configuration; none is ever removed.
    void apply() { applyRest(config); }

    /// `apply` at most `keysPerFrame` keys a frame, the tag with the last, so that no frame holds for very many.
    Routine applyOverFrames() {
        std::span<RemoteSource::Text> rest = config;
        for (; rest.size() > keysPerFrame; rest = rest.subspan(keysPerFrame)) {
            RemoteSource::overlay(rest.first(keysPerFrame));
            co_await nextFrame();
        }
        applyRest(rest);
    }

private:
    void applyRest(std::span<RemoteSource::Text> rest) {
        if (tag) RemoteConfig::GetInstance().userTag = *tag;
        RemoteSource::overlay(rest);
    }
};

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

/// `readReply` over as many frames as a large reply takes to read aside.
template <class Record>
Routine readReplyAside(const std::optional<std::string>& reply, std::optional<Record>& record) {
    const Routine reading = backgroundWork(reply ? reply->size() : 0, [&] { record = readReply<Record>(reply); });
    co_await reading;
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
    if (const auto stored = Files::read(configurationFile()))
        if (auto configuration = Configuration::read(*stored)) configuration->apply();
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
    HttpRequest request = HttpRequest::postJson(_root + path, record.text(), {.timeout = answerTimeout});
    const float deadline = Time::unscaledNow() + answerTimeout;
    do co_await nextFrame();
    while (!request.done() && Time::unscaledNow() < deadline);

    if (request.done() && request.response().ok())
        reply = request.takeResponse().body;
    else
        Log::info("[Marlune] {} gave no answer: {}", path, request.done() ? request.response().error : "timed out");
}

Routine MarluneCore::fetchConfiguration() {
    std::optional<std::string> reply;
    const Document record;
    co_await ask("/v3/config", record, reply);
    if (!reply) co_return;
    // A large reply is read and stored aside; only its values are added here.
    std::optional<Configuration> configuration;
    const Routine reading = backgroundWork(reply->size(), [&] { configuration = Configuration::read(*reply); });
    co_await reading;
    if (!configuration) co_return;
    const Routine applying = configuration->applyOverFrames();
    co_await applying;
    const Routine storing = backgroundWork(reply->size(), [&] { Files::replace(configurationFile(), *reply); });
    co_await storing;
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
        co_await readReplyAside(reply, offer);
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
    std::optional<SettingsContent> content;
    co_await readReplyAside(reply, content);
    const bool isOnline = _queue || !Settings::getString("studioApiRoot").empty();
    if (view) view->fill(content.value_or(SettingsContent{}).text, isOnline, userId);
}

} // namespace ys
