/*
 * Serves avatar pictures by index and emoji rows by type, from lists that the fields methods bind
 * to asset keys.
 */
#include "progress/settlement/player_packs.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(AvatarPackSO);
REGISTER(EmojiPackSO);

void AvatarPackSO::fields(Fields& f) {
    f("_sprites", _sprites);
}

Sprite AvatarPackSO::GetAvatar(int id) const {
    // With five sprites, id 9 is clamped to 4 and id -3 to 0.
    return _sprites.at(clamp(id, 0, int(_sprites.size()) - 1));
}

Sprite AvatarPackSO::GetRandomAvatar(int* id) const {
    const int index = Random::range(0, int(_sprites.size()));
    // Handing this index to GetAvatar later gives the same picture.
    if (id) *id = index;
    return _sprites.at(index);
}

void EmojiPackSO::EmojiData::fields(Fields& f) {
    f("type", type)("material", material)("sprite", sprite);
}

void EmojiPackSO::fields(Fields& f) {
    f("_emojiDatas", _emojiDatas);
}

const EmojiPackSO::EmojiData* EmojiPackSO::GetData(EmojiType type) const {
    return findBy(_emojiDatas, &EmojiData::type, type);
}

} // namespace ys
