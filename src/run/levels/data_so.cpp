/*
 * Names the level record's saved fields and resets its progress.
 */
#include "run/levels/data_so.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(DataSO);

void DataSO::fields(Fields& f) {
    BaseDataSO::fields(f);
    f("stageLevel", stageLevel)("isRated", isRated)("levelFreq", levelFreq);
    f("debugIsRewardedVideoAvailable", debugIsRewardedVideoAvailable);
    f("debugIsInterstitialReady", debugIsInterstitialReady);
}

// levelFreq and the two debug switches keep their values.
void DataSO::reset() {
    BaseDataSO::reset();
    stageLevel = -1;
    isRated = false;
}

} // namespace ys
