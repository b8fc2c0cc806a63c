#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/reflect/MathTypes.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/common/EconomyEnums.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::Common {

// How a rarity looks: the frame sprite of a performance part of that rarity and the name's text key.
struct UIElementConstantsForRarity {
    std::string PerformancePartRaritySprite;
    std::string localizedKey;

    // The rarity's name in the current language.
    std::string LocalizedString() const;

    static void Describe(engine::reflect::Describer<UIElementConstantsForRarity>& d) {
        d.Field("PerformancePartRaritySprite", "", &UIElementConstantsForRarity::PerformancePartRaritySprite);
        d.Field("localizedKey", "", &UIElementConstantsForRarity::localizedKey);
    }
};

// The picture of a currency amount from this amount up; the sprite is loaded by address.
struct LocalCurrencySpriteLookUp {
    double amount = 0.0;
    std::string sprite;

    double Amount() const { return amount; }
    const std::string& Sprite() const { return sprite; }

    static void Describe(engine::reflect::Describer<LocalCurrencySpriteLookUp>& d) {
        d.Field("amount", "", &LocalCurrencySpriteLookUp::amount);
        d.Field("sprite", "", &LocalCurrencySpriteLookUp::sprite);
    }
};

// The pictures and colours of the interface that depend on a game value: rarity, car class, race
// type, currency amount, difficulty. Pictures are sprite names. Never saved.
class UIElementsConstantsHolder_SO final : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "UIElementsConstantsHolder_SO";

    static UIElementsConstantsHolder_SO& Instance();

    const std::map<Rarity, UIElementConstantsForRarity>& RarityDict() const { return rarityDict; }
    const std::map<CarClass, engine::Color>& CarClassColorsDict() const { return carClassColorsDict; }
    const std::map<CarClass, std::string>& CarClassHeaderIcons() const { return carClassHeaderIcons; }
    const std::map<RaceType, std::string>& CarRaceTypeIcons() const { return carRaceTypeIcons; }
    const std::map<RaceType, std::string>& CarRaceTypeBadges() const { return carRaceTypeBadges; }

    // The colour of a difficulty; throws std::out_of_range for one the table lacks.
    engine::Color GetDifficultyColor(Difficulty difficulty) const;
    // The picture of the largest threshold the amount reaches, walking the type's table from its last
    // entry; nullptr when every threshold is above the amount. Throws std::out_of_range for a currency
    // the table lacks.
    const std::string* GetLocalCurrencySprite(LocalCurrencyType type, double amount) const;

    void OnEnable() override;

    static void Describe(engine::reflect::Describer<UIElementsConstantsHolder_SO>& d);

private:
    std::map<Rarity, UIElementConstantsForRarity> rarityDict;
    std::map<CarClass, engine::Color> carClassColorsDict;
    std::map<CarClass, std::string> carClassHeaderIcons;
    std::map<RaceType, std::string> carRaceTypeIcons;
    std::map<RaceType, std::string> carRaceTypeBadges;
    std::map<LocalCurrencyType, std::vector<LocalCurrencySpriteLookUp>> localCurrencyLookUp;
    std::vector<engine::Color> difficultyColors;
};

} // namespace Zentavo::Common
