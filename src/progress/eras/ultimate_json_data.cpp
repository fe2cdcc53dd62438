/*
 * Binds the content keys that all ultimates share, with the values of each level nested under
 * "levelDatas".
 */
#include "progress/eras/ultimate_json_data.h"

#include "engine/content/fields.h"

namespace ys {

void UltimateLevelJsonData::fields(Fields& f) {
    f("cooldown", cooldown)("duration", duration);
}

void UltimateJsonData::fields(Fields& f) {
    f("id", id)("name", name)("description", description)("levelDatas", levelDatas);
}

} // namespace ys
