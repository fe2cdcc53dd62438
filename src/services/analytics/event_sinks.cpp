/*
 * Writes attribution tokens and app-event names to their outboxes, each as a small JSON document
 * with a single field. Tokens are looked up by name in the settings first: "Level_20" is read from
 * "token.Level_20".
 */
#include "services/analytics/event_sinks.h"

#include "engine/content/json.h"
#include "platform/outbox.h"
#include "platform/settings.h"
#include "services/publisher/install_id.h"

namespace ys {

namespace {

// The key is the field name the outbox entry carries: "token" for attribution, "name" for app
// events.
void writeLine(std::string_view outbox, std::string_view key, std::string_view value) {
    Document line;
    line.writer()[key].set(value);
    Outbox::write(outbox, line.json());
}

} // namespace

std::string AttributionTokens::get(std::string_view name) {
    return Settings::getString("token." + std::string(name));
}

void Attribution::trackEvent(std::string_view token) {
    writeLine(Outbox::Attribution, "token", token);
}

std::string Attribution::deviceId() {
    return installId("attribution_device_id");
}

void AppEvents::logEvent(std::string_view name) {
    writeLine(Outbox::AppEvents, "name", name);
}

} // namespace ys
