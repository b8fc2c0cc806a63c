#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zentavo::Managers {

// The pieces the challenge descriptions are written with: numbers, the class and race-type words,
// and translation with named parameters.
class ChallengeTexts {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    ChallengeTexts() = delete;

    // Plain decimal text, without a fraction when whole (300 gives "300").
    static std::string Number(float value);
    static std::string Number(int value);
    // The class letter when the class filter is on, else the translation of "ANY".
    static std::string ClassText(const CarRelatedChallengeMetaData& description, bool titleCase);
    // The title-cased translation of "RACE_TYPE/<TYPE>" when filtered, else of "ANY".
    static std::string RaceTypeText(bool filtered, Common::RaceType raceType);
    // The title-cased translation of prefix + name.
    static std::string TitleTranslation(std::string_view key);
    // An enumeration name as it stands in translation keys ("Rare" -> "RARE").
    static std::string KeyCase(std::string text);
    static std::string Translate(std::string_view key, const Parameters& parameters);
};

} // namespace Zentavo::Managers
