#include "run/pets/pet_level_object.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(PetLevelObject);

} // namespace ys
