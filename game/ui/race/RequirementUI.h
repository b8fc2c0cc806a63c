#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ElementBase.h"

#include <vector>

namespace Zentavo::CarSystem {
class Race_SO_Base;
}

namespace Zentavo::UI {

// The requirements of the active race, one line each; a line the active car meets is ticked and
// dimmed, one it does not meet is lit. "OR" shows between them when any one is enough.
class RequirementUI final : public ElementBase {
public:
    struct Detail {
        engine::WeakRef<engine::Text> text;
        engine::WeakRef<engine::Image> checkImage;
        engine::WeakRef<engine::Image> bgImage;
    };

    std::vector<Detail> requirementDetailUis;
    engine::WeakRef<engine::GameObject> orText;
    std::string checkedSprite = "CheckOn";
    std::string notCheckedSprite = "CheckOff";
    engine::Color litBlackColor{0.067f, 0.067f, 0.067f, 1.0f};
    engine::Color litYellowColor{1.0f, 0.702f, 0.0f, 1.0f};
    engine::Color dimYellowColor{1.0f, 0.702f, 0.0f, 0.4f};

    void ShowPanel(bool show, const CarSystem::Race_SO_Base* race);

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
