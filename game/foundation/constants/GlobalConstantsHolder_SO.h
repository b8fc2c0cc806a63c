#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/common/CarEnums.h"

#include <map>
#include <string>
#include <string_view>

namespace Zentavo::Common {

class PlayerLevelConstants_SO;

// How one scene of the game is loaded: its load name, and whether it comes by address.
struct SceneInfo {
    std::string SceneName;
    bool IsAddressable = false;

    static void Describe(engine::reflect::Describer<SceneInfo>& d) {
        d.Field("SceneName", "", &SceneInfo::SceneName);
        d.Field("IsAddressable", "", &SceneInfo::IsAddressable);
    }
};

// The text key and icon of one kind of customization in the cart.
struct CustomizationItemInfo {
    std::string localizedKey;
    // The icon's sprite name.
    std::string icon;

    // The text in the current language.
    std::string LocalizedInfo() const;

    static void Describe(engine::reflect::Describer<CustomizationItemInfo>& d) {
        d.Field("localizedKey", "", &CustomizationItemInfo::localizedKey);
        d.Field("icon", "", &CustomizationItemInfo::icon);
    }
};

// Tables of the whole game that designers fill and the code only reads: the scenes, the cart's texts,
// the player-level constants and the audio mixers. Never saved.
class GlobalConstantsHolder_SO final : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "GlobalConstantsHolder_SO";

    // The constants of the content, loaded on first use; throws std::runtime_error when there are none.
    static GlobalConstantsHolder_SO& Instance();

    const std::map<SceneNames, SceneInfo>& SceneNamesDict() const { return sceneNames; }
    const std::map<CustomizationType, CustomizationItemInfo>& CartItemsDict() const { return cartItemsDict; }
    PlayerLevelConstants_SO* PlayerLevelConstants() const { return playerLevelConstants; }
    // The game's mixer and the output group of the engine sounds, by name.
    const std::string& AudioMixer() const { return audioMixer; }
    const std::string& CarEngineMixerGroup() const { return carEngineMixerGroup; }

    // The name is the load name of the racing scene (of the main menu); ordinal comparison.
    static bool IsRaceScene(std::string_view sceneName);
    static bool IsMainMenuScene(std::string_view sceneName);

    // Reports scenes the game needs that the table lacks.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<GlobalConstantsHolder_SO>& d);

private:
    bool IsScene(SceneNames scene, std::string_view sceneName) const;

    std::map<SceneNames, SceneInfo> sceneNames;
    std::map<CustomizationType, CustomizationItemInfo> cartItemsDict;
    PlayerLevelConstants_SO* playerLevelConstants = nullptr;
    std::string audioMixer;
    std::string carEngineMixerGroup;
};

} // namespace Zentavo::Common

// How the member table reads a reference to the player-level constants: the economy owns that type
// and defines its reference type with its own asset types (RegisterEconomyAssetTypes).
template <>
const engine::reflect::TypeInfo& engine::reflect::TypeOf<Zentavo::Common::PlayerLevelConstants_SO*>();
