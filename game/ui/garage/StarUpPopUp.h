#pragma once

#include "game/shell/ui/PopUpBase.h"
#include "game/ui/garage/CarCardUIBase.h"
#include "game/ui/garage/StarUpPopUpData.h"

namespace Zentavo::UI {

// Offers a car's star-up in place: its card, and a button that adds the star.
class StarUpPopUp : public PopUpBaseWithData<StarUpPopUpData> {
public:
    StarUpPopUp() = default;
    StarUpPopUp(const StarUpPopUp& other) = default;

    engine::WeakRef<CarCardUIBase> cardUIBase;

    void FirstInit() override;
    // Adds the star when the car is ready for it; the star's event and log follow only a star
    // that was really added.
    void StarUp();
    void Close() { HideSelf(); }
};

} // namespace Zentavo::UI
