/*
 * Opens the two popups shown when something runs short, one for wallet currencies and one for
 * fuel, and checks their headers, offers and closing. The fixture subscribes to both closing
 * events before a test opens anything, and the tests read the collected results afterwards. A
 * popup is given a currency type and a price, lists up to three store offers that cover the price,
 * and the wallet one closes once one of its own offers is bought. The last test runs the other
 * way, from a click on the fuel balance to the request that lands in the popup queue.
 */
#include "StoreTestWorld.h"

#include "engine/assets/Resources.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/store/StoreItem.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/ui/garage/spend/FuelCurrencyNotAvailablePopup.h"
#include "game/ui/garage/spend/FuelUI.h"
#include "game/ui/garage/spend/LocalCurrencyNotAvailablePopup.h"
#include "game/ui/garage/store/BetterLocalCurrencyStoreItemLister.h"

namespace {

using StoreTest::LocalCurrencyType;

using Zentavo::UI::FuelCurrencyNotAvailablePopup;
using Zentavo::UI::LocalCurrencyNotAvailablePopup;
using Zentavo::UI::LocalCurrencyNotAvailablePopupData;

class NotAvailablePopupsTest : public StoreTest::World {
protected:
    void SetUp() override {
        StoreTest::World::SetUp();
        Zentavo::UI::EventManager::OnHideOrRemoveFromQueue.Subscribe(
            this, [this](const Zentavo::UI::PopUpReferencePtr& reference) { closed.push_back(reference); });
        Zentavo::UI::EventManager::OnHideFuelCurrencyNotEnoughPopup.Subscribe(this,
                                                                              [this] { ++fuelPopupsClosed; });
    }

    // Paths inside a popup begin with the popup's own name, so this helper and the next one serve
    // both kinds of popup.
    static std::string Header(const engine::GameObject& popup) {
        return TextAt(popup, popup.name + "/Panel/Header");
    }
    static int OfferCount(const engine::GameObject& popup) {
        return Part(popup, popup.name + "/Panel/Offers")->transform()->childCount();
    }

    // Keeps the references themselves rather than a count, so a test can tell which popup was
    // closed.
    std::vector<Zentavo::UI::PopUpReferencePtr> closed;
    int fuelPopupsClosed = 0;
};

TEST_F(NotAvailablePopupsTest, TheHeaderNamesTheCurrencyThatIsShort) {
    const std::vector<std::pair<LocalCurrencyType, std::string>> cases = {
        {LocalCurrencyType::CASH, "Not enough Cash"},
        {LocalCurrencyType::GOLD, "Not enough Gold"},
        // A short ticket price says tickets, not cash.
        {LocalCurrencyType::TICKET, "Not enough Ticket"},
    };
    for (const auto& [type, header] : cases) {
        auto* popup = ShowPopup<LocalCurrencyNotAvailablePopup>("LocalCurrencyNotAvailable",
                                                                LocalCurrencyNotAvailablePopupData{type, 5});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Header(*popup->gameObject()), header);
    }
}

TEST_F(NotAvailablePopupsTest, ItListsAtMostThreeOffersThatCoverThePriceAndClosesWhenOneIsBought) {
    // The second argument is gold. With 100 the first cash offer, which costs 10 gold, can be
    // paid, while the cash balance of 0 is short of the 500 asked for.
    SetWallet(0, 100, 0, 0);
    auto* popup = ShowPopup<LocalCurrencyNotAvailablePopup>(
        "LocalCurrencyNotAvailable", LocalCurrencyNotAvailablePopupData{LocalCurrencyType::CASH, 500});
    ASSERT_NE(popup, nullptr);
    const engine::GameObject& root = *popup->gameObject();
    ASSERT_EQ(OfferCount(root), 3);
    // Offers stay in store order: 5,000 comes first and 30,000 second, and both cover the missing
    // 500.
    EXPECT_EQ(
        TextAt(*Part(root, "LocalCurrencyNotAvailable/Panel/Offers")->transform()->GetChild(1)->gameObject(),
               "Amount"),
        "<sprite=1>30,000");

    // Another store purchase leaves it open; buying an offer of it closes it.
    Zentavo::StoreSystem::StoreVariables_SO::Instance()
        .GetStoreCategories()
        .at(Zentavo::StoreSystem::StoreCategory::FUEL)[0]
        ->GiveRewards();
    // The fuel rewards were handed out directly, with no click inside the popup, so nothing may
    // have been closed yet.
    EXPECT_TRUE(closed.empty());
    const engine::GameObject& first =
        *Part(root, "LocalCurrencyNotAvailable/Panel/Offers")->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(Press(first, "BuyButton"));
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 5000.0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], shownPopups.back());
}

TEST_F(NotAvailablePopupsTest, TheFuelPopupOffersFuelPausesTheGarageAndSaysWhenItCloses) {
    auto* flags = engine::Resources::Load<Zentavo::Common::MainMenuVariables_SO>("MainMenuVariables_SO");
    ASSERT_NE(flags, nullptr);
    // An empty tank and a partly filled one get different headers. Both rounds ask for a price of
    // 0, which any fuel offer covers, so three offers are listed each time.
    const std::vector<std::pair<double, std::string>> cases = {{0, "Out of fuel"}, {4, "Fuel"}};
    for (const auto& [fuel, header] : cases) {
        SetWallet(0, 0, 0, fuel);
        auto* popup = ShowPopup<FuelCurrencyNotAvailablePopup>(
            "FuelCurrencyNotAvailable", LocalCurrencyNotAvailablePopupData{LocalCurrencyType::FUEL, 0});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Header(*popup->gameObject()), header);
        EXPECT_EQ(OfferCount(*popup->gameObject()), 3);
        EXPECT_FALSE(flags->IsCinematicAllowed()->Value);
        EXPECT_FALSE(flags->IsRotateCameraAllowed()->Value);
        EXPECT_FALSE(flags->IsChangeCarWithClickOnCarAllowed()->Value);
        // Calling OnDisableInit plays the closing of the popup. It allows the two flags checked
        // below again, so the second round starts from allowed flags and proves that opening
        // clears them anew.
        popup->OnDisableInit();
        EXPECT_TRUE(flags->IsCinematicAllowed()->Value);
        EXPECT_TRUE(flags->IsChangeCarWithClickOnCarAllowed()->Value);
    }
    EXPECT_EQ(fuelPopupsClosed, 2);
}

TEST_F(NotAvailablePopupsTest, TheFuelWidgetShowsTheTankAndOpensEveryFuelOffer) {
    // The amount is cut to whole units, so 3.7 reads 3. It is not capped at the tank size either:
    // 14 reads 14/10.
    const std::vector<std::pair<double, std::string>> cases = {
        {10, "10<size=16>/10</size>"}, {3.7, "3<size=16>/10</size>"}, {14, "14<size=16>/10</size>"}};
    for (const auto& [fuel, text] : cases) {
        EXPECT_EQ(Zentavo::UI::FuelUI::FuelText(fuel), text);
    }
    engine::GameObject* view = ShowView("StoreView");
    // The wallet changes after the view is built, so the label has to follow the balance and not
    // just the value it started with.
    SetWallet(0, 0, 0, 7);
    EXPECT_EQ(TextAt(*view, "TopBar/Balances/Fuel/Value"), "7<size=16>/10</size>");
    ASSERT_TRUE(Press(*view, "TopBar/Balances/Fuel"));
    ASSERT_EQ(QueuedNames(), std::vector<std::string>{"FuelCurrencyNotAvailable"});
    // The pointer form of any_cast gives null when the queued data has another type, which the
    // next check turns into a clear failure instead of an exception.
    const auto* asked = std::any_cast<LocalCurrencyNotAvailablePopupData>(&queued[0].data);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->currencyType, LocalCurrencyType::FUEL);
    EXPECT_EQ(asked->price, 0.0);
}

} // namespace
