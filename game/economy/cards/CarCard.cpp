/*
 * Answers what a car card shows and how many cards it gives, and hands those cards over when it is
 * earned. The shown texts and the count cope with a card that has no car, and earning such a card
 * does nothing.
 */
#include "game/economy/cards/CarCard.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/EconomySaves.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/services/AnalyticsManager.h"

namespace Zentavo::StoreSystem {

std::string CarCard::Name() const {
    return cardObject == nullptr ? std::string() : cardObject->CarManufacturerName();
}

std::string CarCard::ModelName() const {
    if (cardObject == nullptr) {
        return {};
    }
    return CarSystem::CarSystemConstantsHolder_SO::Instance()->CarModelNames().at(cardObject->CarModel());
}

std::string CarCard::IconAtlasedSprite() const {
    return cardObject == nullptr ? std::string() : cardObject->CarDefaultThumbnail();
}

int CarCard::Count() const {
    // Without a car there is no class to look a step up for, so the card's own count is given
    // whatever its count type.
    return cardObject == nullptr ? count : GetCount(*cardObject, carCardCountType, count);
}

int CarCard::GetCount(const CarSystem::CarDatabase_SO& car, StoreSystem::CarCardCountType countType,
                      int normalCount) {
    // The lock state and stars are passed in rather than read from the car, which supplies only
    // its class. The second star-up, for example, asks for the step of an unlocked car with one
    // star.
    const auto step = [&car](bool isLocked, int stars) {
        return CarSystem::CarSystemConstantsHolder_SO::Instance()
            ->UnlockSystemConstants()
            .GetRequiredCardCountForNextStep(car.CarClass(), isLocked, stars);
    };
    switch (countType) {
    case CarCardCountType::NORMAL:
        return normalCount;
    case CarCardCountType::GIVE_BY_UNLOCK:
        return step(true, 0);
    case CarCardCountType::GIVE_BY_STAR_UP_1:
        return step(false, 0);
    case CarCardCountType::GIVE_BY_STAR_UP_2:
        return step(false, 1);
    }
    // Reached only by a value outside the enumeration, which is treated like NORMAL.
    return normalCount;
}

void CarCard::OnCardEarned() {
    if (cardObject == nullptr) {
        return;
    }
    CarSystem::EventManager::CarDatabaseCardEarned(cardObject, Count());
    EconomySaves::AllCarsAtEndOfFrame();
    Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
    // Read after the event, so cards its handlers have already added count towards the status. The
    // level logged is the next one: a car at star level 1 logs 2.
    if (analytics != nullptr && cardObject->GetStarUpStatus() == Common::StarUpStatus::STARUP_READY) {
        analytics->LogStarUp(cardObject->IdText(), cardObject->StarLevel() + 1,
                             Analytics::AnalyticsStarUpState::star_up_ready);
    }
}

void CarCard::Describe(engine::reflect::Describer<CarCard>& d) {
    DescribeCardOf(d);
    d.Field("carCardCountType", "", &CarCard::carCardCountType).ContentOnly();
}

} // namespace Zentavo::StoreSystem
