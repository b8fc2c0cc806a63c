// The owned-cars list in the booted game: every car of the catalogue by class and model, each card
// showing whether it is owned, locked with cards or locked without; a tap on a locked car leads to
// the all-cars store filtered to its class, and the left bar follows the class in view.

#include "shell/ShellTestSupport.h"

#include "ui/garage/main/TempDataFolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/ui/garage/CarCardInOwnedCars.h"
#include "game/ui/garage/CarModelContainerOwnedCars.h"
#include "game/ui/garage/LeftBarControllerOwnedCars.h"
#include "game/ui/garage/OwnedCarsViewManager.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "tests/ConsentApproved.h"

#include <string>

namespace {

using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::Common::CardUnlockStatus;
using Zentavo::Managers::GameStartup;
using Zentavo::UI::CarCardInOwnedCars;
using Zentavo::UI::OwnedCarsViewManager;

// Boots the game to the main menu before each test and offers the helpers to open the list, find a
// car's card and ask whether a part of it is visible.
class OwnedCarsTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(StepUntil(
            [] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 900));
    }

    OwnedCarsViewManager* Open() {
        // An EXPECT and not an ASSERT, because a fatal assertion needs a function that returns
        // void. The caller has to check the result for null instead.
        EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/OwnedCars"),
                  engine::UIDriver::Result::Pressed);
        StepUntil([] { return engine::UIView::FindVisible("OwnedCarsView", "Owned Cars") != nullptr; }, 120);
        return engine::Object::FindObjectOfType<OwnedCarsViewManager>();
    }

    // The card showing the car, or nullptr.
    static CarCardInOwnedCars* CardOf(const OwnedCarsViewManager& view, const CarDatabase_SO* car) {
        for (const auto& container : view.ClassContainers()) {
            for (const auto& model : container->ModelContainers()) {
                for (const auto& card : model->carCards) {
                    // The reference is checked before use, since a card may be gone. Cards of
                    // missing versions have a null car, so passing null as the car would find one
                    // of those instead of nothing.
                    if (card.get() != nullptr && card->Car() == car) {
                        return card.get();
                    }
                }
            }
        }
        return nullptr;
    }

    static bool Shown(const engine::WeakRef<engine::GameObject>& object) {
        // Asks for the state in the hierarchy, so a part under a hidden parent counts as hidden
        // even when it is active itself. An unset reference also counts as not shown.
        return object.get() != nullptr && object->activeInHierarchy();
    }

    garagetest::TempDataFolder dataFolder{"owned-cars-test"};
};

TEST_F(OwnedCarsTest, EveryCarIsListedByClassAndModelWithItsLockState) {
    OwnedCarsViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->ClassContainers().empty());
    // Below the lowest class value, so the first container passes. The strict comparison after
    // that rules out both a wrong order and a class listed twice.
    int previousClass = -1;
    std::size_t cards = 0;
    for (const auto& container : view->ClassContainers()) {
        EXPECT_GT(static_cast<int>(container->CarClass()), previousClass) << "classes from E to A, each once";
        previousClass = static_cast<int>(container->CarClass());
        for (const auto& model : container->ModelContainers()) {
            for (const auto& card : model->carCards) {
                // Fatal, because the lines below use the card.
                ASSERT_NE(card.get(), nullptr);
                // A missing version hides its card.
                EXPECT_EQ(card->gameObject()->activeSelf(), card->Car() != nullptr);
                if (card->Car() != nullptr) {
                    EXPECT_EQ(card->Car()->CarModelSO()->CarClass(), container->CarClass());
                    ++cards;
                }
            }
        }
    }
    // Hidden cards were not counted, so the sum must equal the catalogue's count. A car left out
    // of the list would make it too small.
    EXPECT_EQ(cards, Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->AllCars().Count());

    const CarDatabase_SO* active = Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
    // The active car serves as the owned one: its card leads to the upgrades and shows its stars
    // but no lock.
    CarCardInOwnedCars* owned = CardOf(*view, active);
    ASSERT_NE(owned, nullptr);
    EXPECT_TRUE(owned->GoesToUpgrades());
    EXPECT_FALSE(Shown(owned->lockImage));
    EXPECT_FALSE(Shown(owned->lockedAndHasNoCardsBG));
    EXPECT_TRUE(Shown(owned->startsParent));
}

// Runs the same locked car twice. With 0 cards the lock and its background show and the stars do
// not; with 3 cards the other background, the card count and the stars show instead. Neither leads
// to the upgrades.
TEST_F(OwnedCarsTest, ALockedCarShowsItsCardsOrItsLockAndLeadsToTheStoreOfItsClass) {
    auto* locked = engine::Resources::Load<CarDatabase_SO>("Car_VAZ_2105_DRAG");
    ASSERT_NE(locked, nullptr);
    // Fatal, as the checks below mean nothing for a car that is already unlocked.
    ASSERT_EQ(locked->CardUnlockStatus(), CardUnlockStatus::LOCKED);
    struct Case {
        const char* what;
        int cards;
    };
    for (const Case& c : {Case{"no cards", 0}, Case{"some cards", 3}}) {
        SCOPED_TRACE(c.what);
        // Set before the view is opened, so that the cards are drawn with this count.
        locked->SetCardCount(c.cards);
        OwnedCarsViewManager* view = Open();
        ASSERT_NE(view, nullptr);
        CarCardInOwnedCars* card = CardOf(*view, locked);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->GoesToUpgrades());
        EXPECT_EQ(Shown(card->lockImage), c.cards == 0);
        EXPECT_EQ(Shown(card->lockedAndHasNoCardsBG), c.cards == 0);
        EXPECT_EQ(Shown(card->lockedButHasCardsBG), c.cards > 0);
        EXPECT_EQ(Shown(card->availableCardCountParent), c.cards > 0);
        EXPECT_EQ(Shown(card->startsParent), c.cards > 0);
        // The car's own picture from the content, not a see-through place.
        const engine::Image* picture = card->carInfoBaseUI.carImage->Image();
        // The picture may arrive some steps after the view, so the sprite is waited for before its
        // colour is checked.
        EXPECT_TRUE(StepUntil([picture] { return picture->sprite() != nullptr; }, 30))
            << locked->CarDefaultThumbnail();
        EXPECT_EQ(picture->color.a, 1.0f);
        // The tap hands its target over through the store's static SharedData. The checks below
        // read it there: the car to show and a filter on its class, with no filter on race type.
        card->OnCardClick();
        const auto& filter = Zentavo::UI::AllCarsStoreViewManager::SharedData;
        EXPECT_EQ(filter.CarIdToShow, locked->IdText());
        EXPECT_TRUE(filter.UseCarClassAsFilter);
        EXPECT_EQ(filter.CarClass, locked->CarClass());
        EXPECT_FALSE(filter.UseRaceTypeAsFilter);
        ASSERT_EQ(engine::UIDriver::Click("Canvas/OwnedCarsView/Back"), engine::UIDriver::Result::Pressed);
        // The list has to be closed before the next turn, which opens it again from the main menu.
        StepUntil([] { return engine::UIView::FindVisible("OwnedCarsView", "Owned Cars") == nullptr; }, 120);
        // The condition is never true, so this is a plain wait for the full count of 40 before the
        // next turn.
        StepUntil([] { return false; }, 40);
    }
}

TEST_F(OwnedCarsTest, TheLeftBarNamesTheClassScrolledIntoView) {
    OwnedCarsViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    auto* bar = engine::Object::FindObjectOfType<Zentavo::UI::LeftBarControllerOwnedCars>();
    ASSERT_NE(bar, nullptr);
    // Fatal, because the test reads the second area and would otherwise index past the end.
    ASSERT_GE(bar->Areas().size(), 2u) << "the catalogue has two classes at least";
    EXPECT_EQ(bar->ShownClass(), bar->Areas()[0].carClass);
    EXPECT_EQ(engine::UIDriver::ReadText("Canvas/OwnedCarsView/LeftBar/Label"),
              std::string(Zentavo::Common::EnumName(bar->Areas()[0].carClass)));

    // The content's left edge inside the second class container.
    engine::Transform* content = bar->scrollViewContent.get();
    auto position = content->localPosition();
    // Content scrolls by moving left, so its x is negative. If the first area ended at 500, x
    // would be -510, ten units into the second class.
    position.x = -(bar->Areas()[0].area + 10.0f);
    content->SetLocalPosition(position);
    // Raised by hand after the position is set, so whoever listens reads the new position and not
    // the old one.
    bar->scrollRect->onValueChanged.Raise({0.5f, 0.0f});
    EXPECT_EQ(bar->ShownClass(), bar->Areas()[1].carClass);
    EXPECT_EQ(engine::UIDriver::ReadText("Canvas/OwnedCarsView/LeftBar/Label"),
              std::string(Zentavo::Common::EnumName(bar->Areas()[1].carClass)));
}

} // namespace
