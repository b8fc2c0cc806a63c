/*
 * Turns a difficulty value into a row of coloured dots and a translated word. Init runs the two
 * halves, which share no state and can be called alone. The dots are worked out from the numeric
 * value of the enum, so the order of its members matters, while the word goes through a key from
 * TextKey. Dots or a label that aren't set are skipped, so a badge may have just some of them.
 */
#include "game/ui/race/DifficultyUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"

#include <stdexcept>

namespace Zentavo::UI {

namespace {

// The colour lookup throws std::out_of_range when it has no entry; white then stands in, so the
// badge is still drawn.
engine::Color ColourOf(Common::Difficulty difficulty) {
    try {
        return Common::UIElementsConstantsHolder_SO::Instance().GetDifficultyColor(difficulty);
    } catch (const std::out_of_range&) {
        return engine::Color::white();
    }
}

} // namespace

void DifficultyUI::Init(Common::Difficulty difficulty) {
    SetDifficultyImage(difficulty);
    SetDifficultyText(difficulty);
}

void DifficultyUI::SetDifficultyImage(Common::Difficulty difficulty) {
    const int value = static_cast<int>(difficulty);
    // A value outside the enum's range leaves the dots as they were.
    if (value < 0 || value > static_cast<int>(Common::Difficulty::LOCKED)) {
        return;
    }
    const engine::Color colour = ColourOf(difficulty);
    const bool locked = difficulty == Common::Difficulty::LOCKED;
    // HARD has the value 2 and gives lit = 3: dots 0 to 2 are lit and dot 3 is dim and white.
    // LOCKED gives 0, so every dot takes the dim branch below.
    const int lit = locked ? 0 : value + 1;
    for (int i = 0; i < DotCount; ++i) {
        engine::Image* dot = difficultyImages[static_cast<std::size_t>(i)].get();
        if (dot == nullptr) {
            continue;
        }
        if (i < lit) {
            dot->SetSpriteName(litImage);
            dot->color = colour;
        } else {
            dot->SetSpriteName(dimImage);
            dot->color = locked ? colour : engine::Color::white();
        }
    }
}

std::string DifficultyUI::TextKey(Common::Difficulty difficulty) {
    switch (difficulty) {
    case Common::Difficulty::EASY:
        return "EASY";
    case Common::Difficulty::NORMAL:
        return "NORMAL";
    case Common::Difficulty::HARD:
        return "HARD";
    case Common::Difficulty::EXTREME:
        return "EXTREME";
    default:
        return {};
    }
}

void DifficultyUI::SetDifficultyText(Common::Difficulty difficulty) {
    engine::Text* label = difficultyText.get();
    if (label == nullptr) {
        return;
    }
    const std::string key = TextKey(difficulty);
    // A word set through its key follows the language; the badge owns the label's text otherwise.
    if (auto* localized = label->GetComponent<engine::LocalizedText>()) {
        localized->SetTerm(key);
        // LOCKED has no key, so the text is cleared directly too; otherwise the word of an earlier
        // difficulty could stay on the label.
        if (key.empty()) {
            label->SetText({});
        }
        return;
    }
    // Without a translation the key itself is shown.
    label->SetText(key.empty() ? std::string() : engine::Localization::Translate(key).value_or(key));
}

void DifficultyUI::ShowDots(bool show) {
    for (auto& dot : difficultyImages) {
        if (engine::Image* image = dot.get()) {
            image->SetEnabled(show);
        }
    }
}

void DifficultyUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(difficultyText);
    for (auto& dot : difficultyImages) {
        map.Remap(dot);
    }
}

} // namespace Zentavo::UI
