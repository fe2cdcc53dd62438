#include "platform/outbox.h"

#include "platform/bounded_file.h"
#include "platform/files.h"
#include "platform/json.h"

namespace ys {

void Outbox::write(std::string_view name, const Json& record) {
    constexpr std::size_t limit = 2 << 20;
    if (Files::hasDataFolder()) {
        appendBounded(Files::dataFolder() / "outbox" / (std::string(name) + ".jsonl"),
                      record.dump(-1, ' ', false, Json::error_handler_t::replace), limit, '{');
    }
}

} // namespace ys
