/*
 * Gives gloves their stats from one table shared by all of them, read from remote or built-in
 * JSON, and releases the loaded hand templates on reset. stat() fetches the table through
 * statsTable() on each call, so a changed remote text takes effect at the next lookup.
 */
#include "progress/definitions/glove_so.h"

#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(GloveSO);

namespace {

const TextAsset builtInStats = "data/glove_stats.json";

/// Parsed again only when the remote text has changed.
const GloveStatsDataHandler& statsTable() {
    static std::optional<std::string> source;
    static GloveStatsDataHandler table;
    // An optional without a value differs from any string, so the first call parses even if the
    // remote text is empty.
    if (auto text = RemoteService::getString(RemoteKeys::glove_stats_json, ""); text != source) {
        CustomJsonUtility::TryParseRemote(RemoteKeys::glove_stats_json, builtInStats, table);
        source = std::move(text);
    }
    return table;
}

} // namespace

void GloveStatsDataItem::fields(Fields& f) {
    f("index", index)("fireRate", fireRate)("firePower", firePower)("fireRange", fireRange);
}

void GloveStatsDataHandler::fields(Fields& f) {
    f("statItems", statItems);
}

GloveStatsDataHandler GloveStatsDataHandler::convertFromJson(std::string_view text) {
    GloveStatsDataHandler table;
    readJson(text, table);
    return table;
}

void GloveStatsDataHandler::sampleData() {
    auto table = convertFromJson(builtInStats.text());
    // Makes the sample exactly 12 rows: a longer table is cut, a shorter one filled up with
    // default items.
    table.statItems.resize(12);
    Log::info("json=>{}", toJson(table));
}

void GloveSO::fields(Fields& f) {
    f("level", level)("leftHandTemplateRef", leftHandTemplateRef)("rightHandTemplateRef", rightHandTemplateRef);
    f("spriteRef", spriteRef)("maskSpriteRef", maskSpriteRef)("fireRate", fireRate)("firePower", firePower);
    f("fireRange", fireRange);
}

void GloveSO::reset() {
    leftHandTemplateRef.release();
    rightHandTemplateRef.release();
}

int GloveSO::stat(int GloveStatsDataItem::*column, int& lastValue) const {
    const auto* row = findBy(statsTable().statItems, &GloveStatsDataItem::index, level);
    // A value that is found is also written to the caller's lastValue. Without a row for this
    // level the result is 1 and lastValue stays as it was.
    return row ? lastValue = row->*column : 1;
}

} // namespace ys
