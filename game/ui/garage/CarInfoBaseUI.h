#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"

#include <memory>
#include <vector>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class CarModel_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// The stars of a car: one image per possible star, lit for the stars it has.
struct CarStarManager {
    std::shared_ptr<engine::Sprite> activeStarSprite;
    std::shared_ptr<engine::Sprite> passiveStarSprite;
    std::vector<engine::WeakRef<engine::Image>> starImages;
};

// The block of facts about a car that many screens show: name and brand, class, race type,
// vehicle points, logo, stars and picture. Every field may be left empty; an empty field is skipped.
struct CarInfoBaseUI {
    engine::WeakRef<engine::Text> carNameText;
    engine::WeakRef<engine::Text> carBrandText;
    engine::WeakRef<engine::Text> carClassText;
    engine::WeakRef<engine::Image> carClassBG;
    engine::WeakRef<engine::Image> carRaceTypeImage;
    engine::WeakRef<SpriteUIAddressableAtlas> carImage;
    bool useCurrentPictureIfAvailable = true;
    engine::WeakRef<engine::Image> carLogoImage;
    engine::WeakRef<engine::Text> carVPText;
    engine::WeakRef<engine::Text> carTypeText;
    CarStarManager starManager;

    void Init(const CarSystem::CarDatabase_SO* car);
    void Init(const CarSystem::CarModel_SO* model);
    void SetCarInfoUI(const CarSystem::CarModel_SO& model, Common::RaceType raceType);
    void SetCarVPText(float vehiclePoints);
    // Gives back the picture loaded by address.
    void OnDisableInitInternal();

private:
    void SetName(const std::string& brand, const std::string& model, const std::string& fullName);
    void SetClass(Common::CarClass carClass);
    void SetRaceType(Common::RaceType raceType);
    void SetStars(const CarSystem::CarDatabase_SO& car);
    void SetPicture(const CarSystem::CarDatabase_SO& car);
};

} // namespace Zentavo::UI
