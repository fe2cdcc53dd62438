/*
 * Binds each content key of a magazine level's asset to the member that holds its value.
 */
#include "progress/definitions/magazine_so.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(MagazineSO);

void MagazineSO::fields(Fields& f) {
    f("id", id)("template", magazineTemplate)("image", image)("band", band)("holeCount", holeCount);
    f("changeScaleInShield", changeScaleInShield)("inShieldScale", inShieldScale);
}

} // namespace ys
