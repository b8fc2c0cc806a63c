/*
 * Gives access to the game-wide constants asset and answers whether a scene name is the racing
 * scene or the main menu. The static tests fetch the asset through Instance, which throws when it
 * cannot be loaded, and then compare names in IsScene. Missing table entries are only logged when
 * the asset is enabled; a scene test that needs one throws later.
 */
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <stdexcept>

namespace Zentavo::Common {

// The key is looked up on each call and no text is kept here, so callers ask again after a
// language change.
std::string CustomizationItemInfo::LocalizedInfo() const {
    return LocalizationHelper::GetTranslation(localizedKey);
}

GlobalConstantsHolder_SO& GlobalConstantsHolder_SO::Instance() {
    auto* constants = engine::Resources::Load<GlobalConstantsHolder_SO>(ResourceName);
    if (constants == nullptr) {
        throw std::runtime_error("the content has no global constants \"" + std::string(ResourceName) + "\"");
    }
    return *constants;
}

void GlobalConstantsHolder_SO::Describe(engine::reflect::Describer<GlobalConstantsHolder_SO>& d) {
    using G = GlobalConstantsHolder_SO;
    d.Field("sceneNames", "", &G::sceneNames);
    d.Field("cartItemsDict", "", &G::cartItemsDict);
    d.Field("playerLevelConstants", "", &G::playerLevelConstants);
    d.Field("audioMixer", "", &G::audioMixer);
    d.Field("carEngineMixerGroup", "", &G::carEngineMixerGroup);
}

void GlobalConstantsHolder_SO::OnEnable() {
    // Only the scenes named in this list are checked, so a new required scene has to be added by
    // hand, whereas the cart check below walks its whole enumeration.
    for (const SceneNames scene :
         {SceneNames::Main_Menu, SceneNames::Racing_Base, SceneNames::FirstScene, SceneNames::Dummy}) {
        if (!sceneNames.contains(scene)) {
            engine::Debug::LogError("\"" + name + "\": sceneNames has no entry for " + EnumToString(scene));
        }
    }
    for (const CustomizationType type : EnumValues<CustomizationType>()) {
        if (!cartItemsDict.contains(type)) {
            engine::Debug::LogError("\"" + name + "\": cartItemsDict has no entry for " + EnumToString(type));
        }
    }
}

bool GlobalConstantsHolder_SO::IsScene(SceneNames scene, std::string_view sceneName) const {
    // A missing entry throws instead of returning false, which would look like an ordinary
    // "different scene" answer.
    const auto found = sceneNames.find(scene);
    if (found == sceneNames.end()) {
        throw std::out_of_range("\"" + name + "\" lists no scene " + EnumToString(scene));
    }
    return found->second.SceneName == sceneName;
}

bool GlobalConstantsHolder_SO::IsRaceScene(std::string_view sceneName) {
    return Instance().IsScene(SceneNames::Racing_Base, sceneName);
}

bool GlobalConstantsHolder_SO::IsMainMenuScene(std::string_view sceneName) {
    return Instance().IsScene(SceneNames::Main_Menu, sceneName);
}

} // namespace Zentavo::Common
