/*
 * Writes the facts of a car or a car model into whichever widgets the owner has filled in. The car
 * overload of Init writes the whole block, the model overload only name and class, and
 * SetCarInfoUI adds the logo for a given race type to the latter. Texts, icons and colours are
 * overwritten in place, so a value with no entry in its table leaves what was shown before. The
 * picture may be loaded by address, which is why owners call OnDisableInitInternal when they are
 * disabled.
 */
#include "game/ui/garage/CarInfoBaseUI.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"

namespace Zentavo::UI {

namespace {

// Points into the map itself, so the result must not outlive the map or the entry; null means that
// the key is absent.
template <class Map, class Key> const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace

void CarInfoBaseUI::Init(const CarSystem::CarDatabase_SO* car) {
    // Null leaves the block as it was; it doesn't clear it.
    if (car == nullptr) {
        return;
    }
    SetName(car->CarBrandString(), car->CarModelString(), car->CarName());
    SetClass(car->CarClass());
    SetRaceType(car->RaceType());
    SetCarVPText(car->GetCarUpgradeVariablesHolder().GetVehiclePoint());
    if (engine::Image* logo = carLogoImage.get()) {
        const auto& icons =
            CarSystem::CarSystemConstantsHolder_SO::Instance()->RaceConstants().brandPlaceHolderCategoryIcons;
        if (const std::string* icon = Lookup(icons, car->RaceType())) {
            logo->SetSpriteName(*icon);
        }
    }
    SetStars(*car);
    SetPicture(*car);
}

// A model has no race type, vehicle points, stars or picture to give here, so those widgets keep
// their content. The full name is put together as brand, space, model.
void CarInfoBaseUI::Init(const CarSystem::CarModel_SO* model) {
    if (model == nullptr) {
        return;
    }
    SetName(model->CarBrandString(), model->CarModelString(),
            model->CarBrandString() + " " + model->CarModelString());
    SetClass(model->CarClass());
}

// The race type comes from the caller because it is not read from the model.
void CarInfoBaseUI::SetCarInfoUI(const CarSystem::CarModel_SO& model, Common::RaceType raceType) {
    Init(&model);
    if (engine::Image* logo = carLogoImage.get()) {
        const auto& icons =
            CarSystem::CarSystemConstantsHolder_SO::Instance()->RaceConstants().brandPlaceHolderCategoryIcons;
        if (const std::string* icon = Lookup(icons, raceType)) {
            logo->SetSpriteName(*icon);
        }
    }
}

// With a separate brand text, the name shows the model alone, so the brand isn't written twice;
// without one, the name has to carry the full name.
void CarInfoBaseUI::SetName(const std::string& brand, const std::string& model, const std::string& fullName) {
    engine::Text* name = carNameText.get();
    if (name == nullptr) {
        return;
    }
    if (engine::Text* brandText = carBrandText.get()) {
        name->SetText(model);
        brandText->SetText(brand);
    } else {
        name->SetText(fullName);
    }
}

void CarInfoBaseUI::SetClass(Common::CarClass carClass) {
    if (engine::Text* text = carClassText.get()) {
        text->SetText(std::string(Common::EnumName(carClass)));
    }
    if (engine::Image* background = carClassBG.get()) {
        if (const engine::Color* colour =
                Lookup(Common::UIElementsConstantsHolder_SO::Instance().CarClassColorsDict(), carClass)) {
            background->color = *colour;
        }
    }
}

void CarInfoBaseUI::SetRaceType(Common::RaceType raceType) {
    if (engine::Text* text = carTypeText.get()) {
        // The catalogue's name of the race type is already the translation of its "RACE_TYPE/" key.
        text->SetText(CarSystem::CarSystemConstantsHolder_SO::Instance()->GetRaceTypeLocalizedName(raceType));
    }
    if (engine::Image* image = carRaceTypeImage.get()) {
        if (const std::string* icon =
                Lookup(Common::UIElementsConstantsHolder_SO::Instance().CarRaceTypeIcons(), raceType)) {
            image->SetSpriteName(*icon);
        }
    }
}

// The cast cuts the fraction off instead of rounding: 431.9 is shown as 431.
void CarInfoBaseUI::SetCarVPText(float vehiclePoints) {
    if (engine::Text* text = carVPText.get()) {
        text->SetText(std::to_string(static_cast<int>(vehiclePoints)));
    }
}

void CarInfoBaseUI::SetStars(const CarSystem::CarDatabase_SO& car) {
    if (starManager.starImages.empty()) {
        return;
    }
    const auto& constants = *CarSystem::CarSystemConstantsHolder_SO::Instance();
    const int current = car.StarLevel();
    // at() needs an entry for the car's class; unlike Lookup it has no quiet way out for a missing
    // key, so a new class needs its initial star count in the table.
    const int initial = constants.UnlockSystemConstants().CarInitialStarCount().at(car.CarClass());
    // With 3 initial and 2 extra stars the maximum is 5. For a car at star level 4 with six
    // images, images 0 to 3 are lit, image 4 is shown dimmed and image 5 is hidden.
    const int maximum = initial + constants.CarConstantsHolder().ExtraStarCount();
    for (std::size_t i = 0; i < starManager.starImages.size(); ++i) {
        engine::Image* star = starManager.starImages[i].get();
        // Empty entries only hold a place, so that the index still matches the star's number.
        if (star == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i);
        star->gameObject()->SetActive(index <= maximum - 1);
        const auto& sprite =
            index <= current - 1 ? starManager.activeStarSprite : starManager.passiveStarSprite;
        // A missing sprite leaves the image's own sprite, and the colour below still tells lit
        // from unlit.
        if (sprite) {
            star->SetSprite(sprite);
        }
        // Without sprites the lit stars show in the house amber, the others dimmed.
        star->color =
            index <= current - 1 ? engine::Color(1.0f, 0.702f, 0.0f) : engine::Color(1.0f, 1.0f, 1.0f, 0.25f);
    }
}

// Tries the thumbnail the car already holds first and loads the default one by address only if
// there is none, or if useCurrentPictureIfAvailable is off.
void CarInfoBaseUI::SetPicture(const CarSystem::CarDatabase_SO& car) {
    SpriteUIAddressableAtlas* picture = carImage.get();
    if (picture == nullptr) {
        return;
    }
    if (useCurrentPictureIfAvailable && car.CarThumbnail()) {
        picture->SetImage(car.CarThumbnail());
        if (engine::Image* image = picture->Image()) {
            image->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        }
        return;
    }
    const engine::AssetReferenceT<engine::Sprite> reference(car.CarDefaultThumbnail());
    // Without a usable key nothing is loaded, and both picture and colour stay as they are.
    if (reference.RuntimeKeyIsValid()) {
        picture->Init(reference, "Object");
        // The picture's place is see-through until it has a picture.
        if (engine::Image* image = picture->Image()) {
            image->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
}

void CarInfoBaseUI::OnDisableInitInternal() {
    // The picture is reached through a weak reference, so a widget already gone is simply skipped.
    if (SpriteUIAddressableAtlas* picture = carImage.get()) {
        picture->ReleaseAddressable();
    }
}

} // namespace Zentavo::UI
