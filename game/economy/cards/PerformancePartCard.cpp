/*
 * Presents a performance part as a card and adds its copies to the part when earned. The part
 * pointer may be null: the texts are then empty and earning does nothing. The name comes from the
 * part's upgrade type and the model name from its manufacturer.
 */
#include "game/economy/cards/PerformancePartCard.h"

#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/economy/EconomySaves.h"
#include "game/foundation/constants/UpgradeUIElementsConstantsHolder_SO.h"
#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::StoreSystem {

std::string PerformancePartCard::Name() const {
    if (cardObject == nullptr) {
        return {};
    }
    // The upgrade type's enumerator name is the translation key, so parts of the same type share
    // one name.
    return Common::LocalizationHelper::GetTranslation(Common::EnumName(cardObject->RelatedUpgradeType()));
}

std::string PerformancePartCard::ModelName() const {
    if (cardObject == nullptr) {
        return {};
    }
    return CarSystem::CarSystemConstantsHolder_SO::Instance()->GetManufacturerName(
        cardObject->CarManufacturer());
}

std::string PerformancePartCard::Icon() const {
    if (cardObject == nullptr) {
        return {};
    }
    return Common::UpgradeUIElementsConstantsHolder_SO::Instance()
        .PerformancePartUIElementDict()
        .at(cardObject->RelatedUpgradeType())
        .Sprite;
}

void PerformancePartCard::OnCardEarned() {
    if (cardObject == nullptr) {
        return;
    }
    const int copies = Count();
    // The total goes up before the event, so a listener that reads the part sees the new total. A
    // count of 3 raises it by 3 and sends one event carrying 3, followed by the save request.
    cardObject->IncreaseTotalCount(copies);
    CarSystem::EventManager::PerformancePartCardEarned(cardObject, copies);
    EconomySaves::PerformancePartsAtEndOfFrame();
}

void PerformancePartCard::Describe(engine::reflect::Describer<PerformancePartCard>& d) {
    DescribeCardOf(d);
}

} // namespace Zentavo::StoreSystem
