// The customize view in the booted game: items tried on the garage car, a cart of the locked ones
// paid through the spend path, and what is bought kept after a restart.

#include "shell/ShellTestSupport.h"

#include "ui/garage/main/TempDataFolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/platform/Application.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/customization/CustomizationGroup.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/economy/currency/CashCurrency.h"
#include "game/economy/currency/GoldCurrency.h"
#include "game/economy/currency/RaceEventCurrency.h"
#include "game/economy/currency/TicketCurrency.h"
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/shell/ui/YesNoPopUp.h"
#include "game/ui/garage/customization/CustomizationCartItemController.h"
#include "game/ui/garage/customization/CustomizationCartManager.h"
#include "game/ui/garage/customization/CustomizationSnapshotManager.h"
#include "game/ui/garage/customization/CustomizationSubViewManager.h"
#include "game/ui/garage/customization/CustomizationItemAddressableImageUI.h"
#include "game/ui/garage/customization/CustomizationItemColorUI.h"
#include "game/ui/garage/customization/CustomizationTabButton.h"
#include "game/ui/garage/customization/CustomizationToggle.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/garage/customization/CustomizeViewManager.h"
#include "game/ui/garage/spend/LocalCurrencyNotAvailablePopup.h"
#include "tests/ConsentApproved.h"

#include <filesystem>
#include <string>

namespace {

using Zentavo::CarSystem::CarDatabase_SO;
using Zentavo::CarSystem::CustomizationItem;
using Zentavo::Common::CustomizationType;
using Zentavo::Common::LocalCurrencyType;
using Zentavo::Managers::GameStartup;
using Zentavo::UI::CustomizationSubViewManager;
using Zentavo::UI::CustomizationToggle;
using Zentavo::UI::CustomizeViewManager;
using Wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO;

// Prefix for paths inside the customize view; the trailing slash is part of it.
constexpr const char* View = "Canvas/CustomizeView/";

// Boots to the main menu with the active car placed in the garage. A typical test opens the view,
// picks a tab, takes a locked item from it, often gives it a known price, and chooses it through
// its toggle. The cart, wallet and car are then checked, in some tests after a Restart that reads
// the saved data back.
class CustomizeScreenTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Boot();
    }

    // Kept apart from SetUp so that Restart can run it again without setting up the shell a second
    // time. It fetches the car anew, because pointers into the content should not be carried
    // across a restart.
    void Boot() {
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(StepUntil(
            [] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 900));
        car = Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->ActiveCarDatabase();
        ASSERT_NE(car, nullptr);
        // The garage places its cars a few frames after the menu shows.
        ASSERT_TRUE(StepUntil([this] { return car->RuntimeTransform() != nullptr; }, 600));
        // Runs three more steps after the car has its transform, since the condition is never
        // true.
        StepUntil([] { return false; }, 3);
    }

    // Quits the way the game does (what was asked to be saved is written) and starts again.
    void Restart() {
        // Order matters here: one step runs first, then the pending saves are written while the
        // objects that asked for them are still loaded, and only after that are the engine and
        // resources reset.
        engine::Engine::Step(shelltest::Frame);
        Zentavo::SaveSystem::SaveableDatabaseRootOnly_Base::FlushPendingSaves();
        engine::Engine::Reset();
        engine::Resources::Reset();
        // These listener and template lists are static, so the old session's entries would
        // otherwise still be there when the game boots again.
        engine::UIMessages::ClearAllListeners();
        engine::UIPopup::ClearTemplates();
        Zentavo::UI::EventManager::ClearAllListeners();
        Zentavo::UI::SceneStateController::ClearAllListeners();
        Zentavo::Common::EventManager::ClearAllListeners();
        Boot();
    }

    // Gives null, with a failure recorded, if the view does not appear; callers assert on the
    // result before using it.
    CustomizeViewManager* Open() {
        EXPECT_EQ(engine::UIDriver::Click("Canvas/MainMenuView/Customize"),
                  engine::UIDriver::Result::Pressed);
        StepUntil([] { return engine::UIView::FindVisible("CustomizeView", "Customization") != nullptr; },
                  60);
        engine::UIView* view = engine::UIView::FindVisible("CustomizeView", "Customization");
        EXPECT_NE(view, nullptr);
        return view != nullptr ? view->GetComponent<CustomizeViewManager>() : nullptr;
    }

    // The sub-view of that kind, shown by pressing its tab.
    static CustomizationSubViewManager* Tab(CustomizeViewManager& view, CustomizationType type) {
        // The position in SubViews is also the number in the tab's object name, so the sub-view at
        // index 2 is opened by Tab2.
        for (std::size_t i = 0; i < view.SubViews().size(); ++i) {
            if (view.SubViews()[i]->customizationType == type) {
                engine::UIDriver::Click(std::string(View) + "Tabs/Tab" + std::to_string(i));
                return view.SubViews()[i];
            }
        }
        ADD_FAILURE() << "no tab of kind " << static_cast<int>(type);
        return nullptr;
    }

    // Finds the number without pressing the tab. A kind that is absent gives the number of
    // sub-views, one past the last valid index.
    static std::size_t TabIndex(const CustomizeViewManager& view, CustomizationType type) {
        for (std::size_t i = 0; i < view.SubViews().size(); ++i) {
            if (view.SubViews()[i]->customizationType == type) {
                return i;
            }
        }
        return view.SubViews().size();
    }

    // The skip-th locked toggle of the tab whose price is a wallet currency.
    static CustomizationToggle* Locked(const CustomizationSubViewManager& tab, int skip = 0) {
        // The countdown stands last in the condition, so only locked entries with a wallet price
        // use it up. With skip 1, the first match compares 1 with 0, fails and leaves 0; the
        // second match is returned. Items with another kind of price, such as an event, or with
        // none fail the cast and are passed over.
        for (CustomizationToggle* entry : tab.CustomizationToggleList()) {
            const auto price = entry->CustomizationItem()->Price();
            if (!entry->isItemUnlocked() &&
                dynamic_cast<const Zentavo::StoreSystem::LocalCurrencyBase*>(price.get()) != nullptr &&
                skip-- == 0) {
                return entry;
            }
        }
        ADD_FAILURE() << "no locked item in the tab";
        return nullptr;
    }

    // Compares item pointers, so the item has to come from the same session as the tab. Null means
    // the tab does not list it, which Choose turns into a failure.
    static CustomizationToggle* ToggleOf(const CustomizationSubViewManager& tab,
                                         const CustomizationItem* item) {
        for (CustomizationToggle* entry : tab.CustomizationToggleList()) {
            if (entry->CustomizationItem() == item) {
                return entry;
            }
        }
        return nullptr;
    }

    // Presses the toggle as a player would, so the view's own handling fills the cart. An ASSERT
    // here ends this helper, not the test that called it.
    static void Choose(CustomizationToggle* entry) {
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->toggle->Press());
    }

    // Gives the item's kind of content a price of the test's own.
    static void PriceAs(CustomizationItem& item, std::shared_ptr<Zentavo::StoreSystem::Currency> price) {
        // Has to be a reference, since changing a copy would leave the item's price as it was. The
        // price type is switched to Custom together with the price itself.
        auto& rule = item.GetCustomizationItemProperties()->dynamicItemPrice;
        rule.dynamicPriceType = Zentavo::CarSystem::DynamicPriceType::Custom;
        rule.customPrice = std::move(price);
    }

    // Asks the item each time, so it reflects a price set by PriceAs.
    static double Amount(const CustomizationItem& item) { return item.Price()->Price(); }

    // Belongs to the fixture and not to the booted game, so Restart finds the files written before
    // it.
    garagetest::TempDataFolder dataFolder{"customize-screen-test"};
    CarDatabase_SO* car = nullptr;
    // A fixture member because the event price is given its address and must not outlive it; a
    // local inside the loop would be gone too early.
    Zentavo::Common::BoolVariable eventOpen;
};

TEST_F(CustomizeScreenTest, ABoughtCartIsUnlockedChosenPaidOnceAndKeptAfterARestart) {
    CustomizeViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    CustomizationSubViewManager* paint = Tab(*view, CustomizationType::BodyColor);
    ASSERT_NE(paint, nullptr);
    CustomizationItem* colour = Locked(*paint)->CustomizationItem();
    // The toggle is looked up from the item, which is the path the tests use to choose an item
    // they already hold.
    Choose(ToggleOf(*paint, colour));
    CustomizationSubViewManager* wheels = Tab(*view, CustomizationType::Rim);
    ASSERT_NE(wheels, nullptr);
    CustomizationItem* rim = Locked(*wheels)->CustomizationItem();
    // Priced before it is chosen, so the cart line is created with the 30 gold already in force.
    // The paint keeps its own cash price, which puts two currencies in one cart.
    PriceAs(*rim, std::make_shared<Zentavo::StoreSystem::GoldCurrency>(30.0));
    Choose(ToggleOf(*wheels, rim));

    auto* cart = view->customizationCartManager.get();
    ASSERT_EQ(cart->CartItems().size(), 2u);
    EXPECT_EQ(cart->TotalCashAmount(), Amount(*colour));
    EXPECT_EQ(cart->TotalGoldAmount(), 30.0);
    // Leaves a remainder that gives away a second charge: cash should end at 5 and gold at 100 -
    // 30 = 70.
    Wallet::Instance().Set(LocalCurrencyType::CASH, Amount(*colour) + 5.0);
    Wallet::Instance().Set(LocalCurrencyType::GOLD, 100.0);

    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Cart/Panel/Buy"),
              engine::UIDriver::Result::Pressed);
    // Read straight after the click with no steps in between, so the purchase has to complete
    // within the press.
    EXPECT_EQ(Wallet::Instance().Balance(LocalCurrencyType::CASH), 5.0);
    EXPECT_EQ(Wallet::Instance().Balance(LocalCurrencyType::GOLD), 70.0);
    EXPECT_TRUE(cart->IsCartEmpty());
    EXPECT_TRUE(colour->IsUnlocked());
    EXPECT_TRUE(rim->IsUnlocked());
    // Buying also saves the item as the car's choice, one per kind, without a further action by
    // the player.
    EXPECT_EQ(car->CustomizationGroups().at(CustomizationType::BodyColor).SavedItemId(), colour->IDText());
    EXPECT_EQ(car->CustomizationGroups().at(CustomizationType::Rim).SavedItemId(), rim->IDText());
    // The bought paint has become the item the tab would return to, in place of the one worn
    // before.
    EXPECT_EQ(paint->AppliedItemBefore(), colour);

    // An empty cart leaves at once; the car's new picture is kept in the data folder.
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Back"), engine::UIDriver::Result::Pressed);
    EXPECT_TRUE(
        StepUntil([] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 60));
    const std::filesystem::path picture = car->GetImageSavePath();
    EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    // rfind with position 0 can match only at the start, so a result of 0 means that the picture's
    // path begins with the data folder.
    EXPECT_EQ(picture.string().rfind(engine::Application::persistentDataPath(), 0), 0u) << picture;

    // Copied as text, because the item pointers belong to the session that Restart ends.
    const std::string colourId = colour->IDText();
    const std::string rimId = rim->IDText();
    Restart();
    // Reads from the car that Boot has just fetched, so the values come from the saved files and
    // not from memory.
    const auto& groups = car->CustomizationGroups();
    EXPECT_EQ(groups.at(CustomizationType::BodyColor).SavedItemId(), colourId);
    EXPECT_EQ(groups.at(CustomizationType::Rim).SavedItemId(), rimId);
    EXPECT_TRUE(groups.at(CustomizationType::BodyColor).SavedCustomizationItem()->IsUnlocked());
    EXPECT_TRUE(groups.at(CustomizationType::Rim).SavedCustomizationItem()->IsUnlocked());
}

TEST_F(CustomizeScreenTest, TheCartKeepsOneLinePerKindAndDropsItWhenTheChosenItemComesBack) {
    CustomizeViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    CustomizationSubViewManager* wheels = Tab(*view, CustomizationType::Rim);
    ASSERT_NE(wheels, nullptr);
    auto* cart = view->customizationCartManager.get();
    // The wheel the car has at the start; choosing it again is what empties the cart below.
    const CustomizationItem* saved = wheels->CustomizationGroup()->SavedCustomizationItem();
    ASSERT_NE(saved, nullptr);

    // Two different locked wheels, told apart by the skip count.
    CustomizationItem* first = Locked(*wheels, 0)->CustomizationItem();
    CustomizationItem* second = Locked(*wheels, 1)->CustomizationItem();
    Choose(ToggleOf(*wheels, first));
    Choose(ToggleOf(*wheels, second));
    // Two choices of the same kind give one line. It is an ASSERT because the next line reads the
    // front element.
    ASSERT_EQ(cart->CartItems().size(), 1u);
    EXPECT_EQ(cart->CartItems().front()->CustomizationItem(), second);
    EXPECT_TRUE(cart->canvas->activeSelf());

    // The saved wheel needs no purchase, so choosing it removes the line, and the empty cart hides
    // its canvas.
    Choose(ToggleOf(*wheels, saved));
    EXPECT_TRUE(cart->IsCartEmpty());
    EXPECT_FALSE(cart->canvas->activeSelf());

    // The line's delete button puts the chosen wheel back on the car.
    Choose(ToggleOf(*wheels, first));
    ASSERT_EQ(cart->CartItems().size(), 1u);
    // The path goes by the line object's name, so it is used while the cart holds a single line.
    ASSERT_EQ(
        engine::UIDriver::Click(std::string(View) + "Cart/Panel/Lines/CustomizationCartItem(Clone)/Delete"),
        engine::UIDriver::Result::Pressed);
    EXPECT_TRUE(cart->IsCartEmpty());
    // Deleting the line does more than empty the cart: the saved wheel is applied again, its
    // toggle is on, and the wheel from the deleted line stays locked.
    EXPECT_EQ(wheels->AppliedItemBefore(), saved);
    EXPECT_TRUE(ToggleOf(*wheels, saved)->toggle->isOn());
    EXPECT_FALSE(first->IsUnlocked());
}

TEST_F(CustomizeScreenTest, AShortWalletOpensThePopupOfTheCurrencyThatIsShortAndBuysNothing) {
    CustomizeViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    CustomizationSubViewManager* paint = Tab(*view, CustomizationType::BodyColor);
    ASSERT_NE(paint, nullptr);
    CustomizationItem* colour = Locked(*paint)->CustomizationItem();
    // The wallet gets exactly this 1000 in cash, which is enough, but 40 gold against a price of
    // 50. The popup therefore has to name gold, although the cash line was added to the cart
    // first.
    PriceAs(*colour, std::make_shared<Zentavo::StoreSystem::CashCurrency>(1000.0));
    Choose(ToggleOf(*paint, colour));
    CustomizationSubViewManager* wheels = Tab(*view, CustomizationType::Rim);
    ASSERT_NE(wheels, nullptr);
    CustomizationItem* rim = Locked(*wheels)->CustomizationItem();
    PriceAs(*rim, std::make_shared<Zentavo::StoreSystem::GoldCurrency>(50.0));
    Choose(ToggleOf(*wheels, rim));
    Wallet::Instance().Set(LocalCurrencyType::CASH, 1000.0);
    Wallet::Instance().Set(LocalCurrencyType::GOLD, 40.0);

    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Cart/Panel/Buy"),
              engine::UIDriver::Result::Pressed);
    Zentavo::UI::LocalCurrencyNotAvailablePopup* popup = nullptr;
    StepUntil(
        [&] {
            // The popup object may exist before its data has arrived, so the wait asks for both.
            popup = engine::Object::FindObjectOfType<Zentavo::UI::LocalCurrencyNotAvailablePopup>();
            return popup != nullptr && popup->Data() != nullptr;
        },
        60);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Data(), nullptr);
    EXPECT_EQ(popup->Data()->currencyType, LocalCurrencyType::GOLD);
    // Cash alone would have covered the paint, so an unchanged balance shows that the cart is paid
    // as a whole or not at all.
    EXPECT_EQ(Wallet::Instance().Balance(LocalCurrencyType::CASH), 1000.0);
    EXPECT_EQ(Wallet::Instance().Balance(LocalCurrencyType::GOLD), 40.0);
    EXPECT_FALSE(colour->IsUnlocked());
    EXPECT_FALSE(rim->IsUnlocked());
    // The refused cart keeps both its lines, so the player does not have to choose the items
    // again.
    EXPECT_EQ(view->customizationCartManager->CartItems().size(), 2u);
}

TEST_F(CustomizeScreenTest, TheTotalsShowEveryCurrencyTheCartCharges) {
    CustomizeViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    CustomizationSubViewManager* wheels = Tab(*view, CustomizationType::Rim);
    ASSERT_NE(wheels, nullptr);
    CustomizationItem* rim = Locked(*wheels)->CustomizationItem();
    // A currency other than cash and gold, so its total has to appear in the cart's text for the
    // others.
    PriceAs(*rim, std::make_shared<Zentavo::StoreSystem::TicketCurrency>(5.0));
    Choose(ToggleOf(*wheels, rim));
    auto* cart = view->customizationCartManager.get();
    // Taken from the price, so the expected text follows the currency's own code. The amount is
    // written without decimals: 5.0 appears as 5.
    const std::string tickets = rim->Price()->CurrencyCode();
    EXPECT_EQ(cart->OtherTotalsText(), "5 " + tickets);

    // Two tickets more than the price, so a single charge leaves 7 - 5 = 2.
    Wallet::Instance().Set(LocalCurrencyType::TICKET, 7.0);
    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Cart/Panel/Buy"),
              engine::UIDriver::Result::Pressed);
    EXPECT_EQ(Wallet::Instance().Balance(LocalCurrencyType::TICKET), 2.0);
    EXPECT_TRUE(rim->IsUnlocked());
}

TEST_F(CustomizeScreenTest, BackingOutWithAFullCartAsksAndYesPutsTheChosenItemsBack) {
    CustomizeViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    CustomizationSubViewManager* paint = Tab(*view, CustomizationType::BodyColor);
    ASSERT_NE(paint, nullptr);
    // Read before anything is tried on, to compare with after leaving.
    const std::string savedId = paint->CustomizationGroup()->SavedItemId();
    CustomizationItem* colour = Locked(*paint)->CustomizationItem();
    Choose(ToggleOf(*paint, colour));

    ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Back"), engine::UIDriver::Result::Pressed);
    Zentavo::UI::YesNoPopUp* ask = nullptr;
    // Waits until the question exists, is enabled and has its data, because its message key is
    // read next.
    ASSERT_TRUE(StepUntil(
        [&] {
            ask = engine::Object::FindObjectOfType<Zentavo::UI::YesNoPopUp>();
            return ask != nullptr && ask->Enabled() && ask->Data() != nullptr;
        },
        60));
    EXPECT_EQ(ask->Data()->messageLocalizeKey, CustomizeViewManager::CartIsNotEmptyMessageKey);
    // The question must hold the player in the customize view until it is answered.
    EXPECT_NE(engine::UIView::FindVisible("CustomizeView", "Customization"), nullptr);
    engine::Transform* yes = ask->transform()->Find("Yes");
    ASSERT_NE(yes, nullptr);
    ASSERT_TRUE(yes->gameObject()->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(
        StepUntil([] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 60));
    // The paint was only tried on, so neither the car's saved choice nor the paint's lock may have
    // changed.
    EXPECT_EQ(car->CustomizationGroups().at(CustomizationType::BodyColor).SavedItemId(), savedId);
    EXPECT_FALSE(colour->IsUnlocked());
    // The car wears its saved paint again, which is separate from what is stored: the tab tracks
    // the applied item itself.
    EXPECT_EQ(paint->AppliedItemBefore(),
              car->CustomizationGroups().at(CustomizationType::BodyColor).SavedCustomizationItem());
    // Leaving the view empties the tab's list of toggles, so toggle pointers taken earlier are not
    // to be used after this.
    EXPECT_TRUE(paint->CustomizationToggleList().empty());
}

TEST_F(CustomizeScreenTest, AnEventItemIsUnlockedAndKeptOnlyWhileItsEventIsOpen) {
    struct Case {
        bool eventOpen;
        bool unlocked;
    };
    // The open event runs first. Its wheel is then unlocked and saved, so in the second round
    // Locked picks a different one, and the closed event must not replace the saved wheel with it.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.eventOpen);
        CustomizeViewManager* view = Open();
        ASSERT_NE(view, nullptr);
        CustomizationSubViewManager* wheels = Tab(*view, CustomizationType::Rim);
        ASSERT_NE(wheels, nullptr);
        CustomizationItem* rim = Locked(*wheels)->CustomizationItem();
        // Kept as text, since it is needed after Restart to find the item again.
        const std::string id = rim->IDText();
        // Set before the wheel is priced and chosen, so that choosing it sees the intended state
        // of the event.
        eventOpen.ApplyChange(c.eventOpen);
        PriceAs(*rim, std::make_shared<Zentavo::StoreSystem::RaceEventCurrency>(&eventOpen));
        Choose(ToggleOf(*wheels, rim));
        EXPECT_EQ(rim->IsUnlocked(), c.unlocked);
        // Event items are not bought: open or closed, the cart stays empty. With the event closed,
        // the info panel appears instead.
        EXPECT_TRUE(view->customizationCartManager->IsCartEmpty());
        EXPECT_EQ(view->eventItemSelectedInfo->activeSelf(), !c.unlocked);

        // The cart is empty, so Back asks no question and the restart can follow directly.
        ASSERT_EQ(engine::UIDriver::Click(std::string(View) + "Back"), engine::UIDriver::Result::Pressed);
        Restart();
        const auto& group = car->CustomizationGroups().at(CustomizationType::Rim);
        EXPECT_EQ(group.FindItem(id)->IsUnlocked(), c.unlocked);
        // Compares two truth values: the wheel is the saved one exactly when the event was open.
        EXPECT_EQ(group.SavedItemId() == id, c.unlocked);
    }
}

TEST_F(CustomizeScreenTest, APictureOfTheScreensSizeIsDrawnOverAndAnyOtherReplaced) {
    CustomizeViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    auto* snapshots = view->customizationSnapshotManager.get();
    ASSERT_NE(snapshots, nullptr);
    // The car has to stand in the garage before a picture of it can be taken.
    ASSERT_NE(car->RuntimeTransform(), nullptr);
    struct Case {
        int width;
        int height;
        bool reused;
    };
    // Pictures come out at 240 by 136. An old one of that size is drawn into again, so the same
    // sprite is returned; one of 100 by 50 does not fit and a new sprite takes its place.
    for (const Case c : {Case{240, 136, true}, Case{100, 50, false}}) {
        auto old = engine::Sprite::Create(
            engine::Texture2D::Create(c.width, c.height),
            engine::Rect(0.0f, 0.0f, static_cast<float>(c.width), static_cast<float>(c.height)),
            {0.5f, 0.5f});
        // The car's current thumbnail is the candidate for reuse, so it is set before the snapshot
        // is taken.
        car->SetCarThumbnail(old);
        const auto picture = snapshots->TakeSnapshotOfActiveCar();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture == old, c.reused) << c.width;
        // Whether reused or new, the returned picture has to be the one the car now holds.
        EXPECT_EQ(car->CarThumbnail(), picture);
        EXPECT_EQ(picture->texture()->width(), 240);
        EXPECT_EQ(picture->texture()->height(), 136);
    }
}

TEST_F(CustomizeScreenTest, WheelsSpoilersAndCambersShowTheirPictureAndEachTabHoldsTheCarsGroup) {
    CustomizeViewManager* view = Open();
    ASSERT_NE(view, nullptr);
    // Four kinds whose entries use the same picture widget; each one's tab is opened in turn.
    for (const CustomizationType type : {CustomizationType::Rim, CustomizationType::Spoiler,
                                         CustomizationType::Camber, CustomizationType::Decal}) {
        SCOPED_TRACE(static_cast<int>(type));
        CustomizationSubViewManager* tab = Tab(*view, type);
        ASSERT_NE(tab, nullptr);
        // Gives the pictures of the opened tab 5 steps to load before they are checked.
        StepUntil([] { return false; }, 5);
        ASSERT_FALSE(tab->CustomizationToggleList().empty());
        for (CustomizationToggle* entry : tab->CustomizationToggleList()) {
            // The cast gives null if the entry uses another widget, such as the colour one that
            // paints have.
            auto* picture = dynamic_cast<Zentavo::UI::CustomizationItemAddressableImageUI*>(
                entry->customizationItemUIBase.get());
            ASSERT_NE(picture, nullptr) << entry->CustomizationItem()->IDText();
            // The address may be null or empty. The check on it below is an EXPECT, so the loop
            // carries on and the branch after it guards against both.
            const std::string* address =
                entry->CustomizationItem()->GetCustomizationItemProperties()->ThumbnailImage();
            const engine::Image* image = picture->spriteUIAddressableAtlas->Image();
            // Decals show their pictures too.
            EXPECT_NE(address, nullptr) << entry->CustomizationItem()->IDText();
            if (address != nullptr && !address->empty()) {
                // With a picture, the widget holds its address, the image has a sprite and the
                // name stays blank, so picture and name do not show together.
                EXPECT_EQ(picture->assetReferenceAtlasedSprite, *address);
                EXPECT_NE(image->sprite(), nullptr) << *address << " is a picture of the content";
                EXPECT_EQ(picture->nameText->text(), "");
            } else {
                // An item without a picture: its name stands in.
                EXPECT_EQ(image->sprite(), nullptr);
                EXPECT_EQ(picture->nameText->text(), entry->CustomizationItem()->IDText());
            }
        }
        // TabIndex gives the same number that Tab pressed, so this is the button of the tab now
        // open.
        const auto* button =
            engine::UIDriver::Find(std::string(View) + "Tabs/Tab" + std::to_string(TabIndex(*view, type)))
                ->GetComponent<Zentavo::UI::CustomizationTabButton>();
        ASSERT_NE(button, nullptr);
        // Compares addresses: the button has to refer to the car's own group, since a copy would
        // miss later changes to the saved item.
        EXPECT_EQ(button->customizationGroup, &car->CustomizationGroups().at(type));
        EXPECT_EQ(button->customizationItem, car->CustomizationGroups().at(type).SavedCustomizationItem());
    }
    // Paints keep their colour pictures.
    CustomizationSubViewManager* paint = Tab(*view, CustomizationType::BodyColor);
    ASSERT_NE(paint, nullptr);
    ASSERT_FALSE(paint->CustomizationToggleList().empty());
    // Paints are checked by widget type alone, and the first entry stands for the tab.
    EXPECT_NE(dynamic_cast<Zentavo::UI::CustomizationItemColorUI*>(
                  paint->CustomizationToggleList().front()->customizationItemUIBase.get()),
              nullptr);
}

} // namespace
