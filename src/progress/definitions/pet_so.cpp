/*
 * Binds the content keys of the pet asset and the pet table's rows, and looks up values by level.
 * The two lookups count differently: the table starts at level 1 and clamps, while the remote list
 * of rates is indexed from 0.
 */
#include "progress/definitions/pet_so.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"

namespace ys {

REGISTER(PetSO);

void PetLevelJsonData::fields(Fields& f) {
    f("cost", cost)("fireRate", fireRate);
}

void PetJsonData::fields(Fields& f) {
    f("id", id)("name", name)("description", description)("levelDatas", levelDatas);
}

// With three rows, level 0 gives the first and level 7 the third. levelDatas must not be empty.
const PetLevelJsonData& PetJsonData::GetLevelJsonDataByLevel(int level) const {
    return levelDatas.at(clamp(level, 1, int(levelDatas.size())) - 1);
}

void PetSO::fields(Fields& f) {
    f("id", id)("level", level)("template", petTemplate)("groundVFX", groundVFX)("sprite", sprite);
    f("fireRate", fireRate);
}

float PetSO::getFireRate() const {
    const auto rates =
        split(RemoteService::getString(RemoteKeys::cannon_firerate_values_text, "20,30,40,60,80,100"), ',');
    // With the default text, level 2 gives 40, and level 6 or higher takes the asset's own rate.
    if (level >= int(rates.size())) return fireRate;
    if (const auto rate = level >= 0 ? parseFloat(rates[level]) : std::nullopt) return *rate;

    // A bad remote text must not keep the run from starting.
    const auto problem = formatText("[PetSO::getFireRate] there is no pet {0} remote value.", level);
    CrashReportProxy::LogException(problem);
    if (level < 0) throw std::out_of_range(problem);
    Log::warning("{}", problem);
    return fireRate;
}

} // namespace ys
