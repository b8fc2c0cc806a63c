#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/variables/BoolVariable.h"

namespace Zentavo::Common {

// Switches of the garage scene that the tutorial and the daily rewards turn off while they lead the
// player: camera rotation, changing cars by tapping them, the idle cinematic.
class MainMenuVariables_SO final : public engine::DataAsset {
public:
    BoolVariable* IsRotateCameraAllowed() const { return isRotateCameraAllowed; }
    BoolVariable* IsChangeCarWithClickOnCarAllowed() const { return isChangeCarWithClickOnCarAllowed; }
    BoolVariable* IsCinematicAllowed() const { return isCinematicAllowed; }

    static void Describe(engine::reflect::Describer<MainMenuVariables_SO>& d) {
        d.Field("isRotateCameraAllowed", "", &MainMenuVariables_SO::isRotateCameraAllowed);
        d.Field("isChangeCarWithClickOnCarAllowed", "",
                &MainMenuVariables_SO::isChangeCarWithClickOnCarAllowed);
        d.Field("isCinematicAllowed", "", &MainMenuVariables_SO::isCinematicAllowed);
    }

private:
    BoolVariable* isRotateCameraAllowed = nullptr;
    BoolVariable* isChangeCarWithClickOnCarAllowed = nullptr;
    BoolVariable* isCinematicAllowed = nullptr;
};

} // namespace Zentavo::Common
