/*
 * Reads evolve stages from content and finds one by its id; the pointer returned refers into
 * dataList, so changing that list can invalidate it.
 */
#include "progress/definitions/evolve_data.h"

#include "engine/content/fields.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(EvolveDataListSO);

void EvolveData::fields(Fields& f) {
    f("evolveId", evolveId)("template", objectTemplate);
}

void EvolveDataListSO::fields(Fields& f) {
    f("hittableType", hittableType)("dataList", dataList);
}

const EvolveData* EvolveDataListSO::getDataById(int evolveId) const {
    return findBy(dataList, &EvolveData::evolveId, evolveId);
}

} // namespace ys
