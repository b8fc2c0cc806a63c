#pragma once

#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/Button_Base.h"

namespace Zentavo::UI {

// A class button of the store's car page: the all-cars store then lists the cars of that class,
// from the first of them.
class AllCarStoreClassSetterButton final : public Button_Base {
public:
    Common::CarClass carClass = Common::CarClass::E;

    void OnClick() override;
};

} // namespace Zentavo::UI
