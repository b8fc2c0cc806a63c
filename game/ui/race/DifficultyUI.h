#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/CarEnums.h"

#include <array>
#include <string>

namespace Zentavo::UI {

// The difficulty badge of a race for a car: four dots and a word. EASY to EXTREME light one to four
// dots from the first in the difficulty's colour; LOCKED shows four dim dots in the locked colour and
// no word.
class DifficultyUI final : public engine::MonoBehaviour {
public:
    static constexpr int DotCount = 4;

    engine::WeakRef<engine::Text> difficultyText;
    std::string litImage;
    std::string dimImage;
    std::array<engine::WeakRef<engine::Image>, DotCount> difficultyImages;

    void Init(Common::Difficulty difficulty);
    void SetDifficultyImage(Common::Difficulty difficulty);
    void SetDifficultyText(Common::Difficulty difficulty);
    void ShowDots(bool show);

    // The translation key of a difficulty's word; empty for LOCKED and anything else.
    static std::string TextKey(Common::Difficulty difficulty);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
