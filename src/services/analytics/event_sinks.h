#pragma once

#include <string>
#include <string_view>

namespace ys {

/// The attribution service's event tokens, which are the settings "token.<name>".
namespace AttributionTokens {
std::string get(std::string_view name);
}

/// The install-attribution service. Its local end is the outbox, and it knows its device id at once.
namespace Attribution {
void trackEvent(std::string_view token);
/// Empty until the service has one.
std::string deviceId();
} // namespace Attribution

/// The app-event services. Their local end is the outbox.
namespace AppEvents {
void logEvent(std::string_view name);
}

} // namespace ys
