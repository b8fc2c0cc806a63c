/*
 * Registers the type with the save traits, then describes its single saved field, the id, to the
 * reflection system.
 */
#include "game/foundation/save/SaveableScriptableObject.h"

#include "game/foundation/save/SaveTypeTraits.h"

namespace Zentavo::SaveSystem {

void SaveableScriptableObject::Describe(engine::reflect::Describer<SaveableScriptableObject>& d) {
    SaveTypeTraits::Register<SaveableScriptableObject>();
    d.Field("id", "id", &SaveableScriptableObject::id);
}

} // namespace Zentavo::SaveSystem
