#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ElementBase.h"
#include "game/ui/race/BossTauntPopup.h"

namespace Zentavo::UI {

// The body of the boss popup: the portrait, the boss's name, the kind label and the line for the
// moment (before the race, after the boss won, after the boss lost).
class BossTauntPopupInfo final : public ElementBase {
public:
    engine::WeakRef<engine::Image> imageAddressableAtlas;
    engine::WeakRef<engine::Text> messageText;
    engine::WeakRef<engine::Text> nameText;
    engine::WeakRef<engine::Text> infoType;

    void Init(const BossTauntPopupData& data);
    void OnDisableInit() override;

    const BossTauntPopupData& Data() const { return _bossTauntPopupData; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    BossTauntPopupData _bossTauntPopupData;
};

} // namespace Zentavo::UI
