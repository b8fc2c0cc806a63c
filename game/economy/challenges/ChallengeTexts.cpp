/*
 * Builds the small text pieces of a challenge description from numbers, enumeration values and
 * translation keys. The class and race-type texts share one pattern: with the filter off both use
 * the translation of AnyKey, with it on they use the enumeration value. TitleTranslation is the
 * common last step for race types, translating first and changing case afterwards. No state is
 * kept between calls.
 */
#include "game/economy/challenges/ChallengeTexts.h"

#include "game/foundation/common/EnumTable.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/StringHelper.h"

#include <cctype>

namespace Zentavo::Managers {

namespace {
constexpr std::string_view AnyKey = "ANY";
constexpr std::string_view RaceTypeKeyPrefix = "RACE_TYPE/";
} // namespace

std::string ChallengeTexts::Number(float value) {
    return Common::StringHelper::CreateString(value);
}

std::string ChallengeTexts::Number(int value) {
    return std::to_string(value);
}

std::string ChallengeTexts::ClassText(const CarRelatedChallengeMetaData& description, bool titleCase) {
    std::string text = description.FilterByCarClass ? Common::EnumToString(description.CarClass)
                                                    : Common::LocalizationHelper::GetTranslation(AnyKey);
    return titleCase ? Common::StringHelper::ToTitleCase(text) : text;
}

std::string ChallengeTexts::RaceTypeText(bool filtered, Common::RaceType raceType) {
    if (!filtered) {
        return TitleTranslation(AnyKey);
    }
    // The enumeration name goes into the key unchanged, not through KeyCase, so it must match the
    // translation table's spelling.
    return TitleTranslation(std::string(RaceTypeKeyPrefix) + Common::EnumToString(raceType));
}

std::string ChallengeTexts::TitleTranslation(std::string_view key) {
    return Common::StringHelper::ToTitleCase(Common::LocalizationHelper::GetTranslation(key));
}

std::string ChallengeTexts::Translate(std::string_view key, const Parameters& parameters) {
    if (parameters.empty()) {
        return Common::LocalizationHelper::GetTranslation(key);
    }
    return Common::LocalizationHelper::GetTranslation(key, parameters);
}

std::string ChallengeTexts::KeyCase(std::string text) {
    for (char& c : text) {
        // std::toupper is undefined for negative values, which a plain char may hold, hence the
        // cast to unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace Zentavo::Managers
