/*
 * Presses price buttons against a wallet and checks what each press leaves behind: balances,
 * payouts, queued popups and requested videos. The fixture listens to two events, the ad request,
 * whose completion callback it keeps in videos, and the popup queue, whose requests it keeps in
 * popups. A test sets the wallet, moves to a new frame and presses; for an ad price it then runs a
 * stored callback by hand to play a finished video. Clicks are limited per frame, so presses meant
 * to count separately need a frame between them.
 */
#include "economy/EconomyTestWorld.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/currency/CashCurrency.h"
#include "game/economy/currency/FuelCurrency.h"
#include "game/economy/currency/GoldCurrency.h"
#include "game/economy/currency/RewardedVideoCurrency.h"
#include "game/economy/currency/TicketCurrency.h"
#include "game/shell/ui/LocalCurrencyNotAvailablePopupData.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/spend/SpendCurrencyButtonWithCallBack.h"
#include "game/ui/garage/spend/SpendRewardedButton.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Zentavo::StoreSystem;
using EconomyTest::LocalCurrencyType;
using Zentavo::UI::LocalCurrencyNotAvailablePopupData;

std::shared_ptr<Currency> Cash(double amount) {
    return std::make_shared<CashCurrency>(amount);
}
std::shared_ptr<Currency> Gold(double amount) {
    return std::make_shared<GoldCurrency>(amount);
}
std::shared_ptr<Currency> Tickets(double amount) {
    return std::make_shared<TicketCurrency>(amount);
}
std::shared_ptr<Currency> Fuel(double amount) {
    return std::make_shared<FuelCurrency>(amount);
}
std::shared_ptr<Currency> Video() {
    return std::make_shared<RewardedVideoCurrency>();
}

// One recorded popup request. When the popup carries some other data, type and price keep their
// defaults of CASH and 0, so only the name tells such a popup from a real cash shortage.
struct QueuedPopup {
    std::string name;
    LocalCurrencyType type = LocalCurrencyType::CASH;
    double price = 0.0;
};

// A price button on a live canvas, a fake ads layer that keeps the videos it was asked to show, and
// the popup queue recorded.
class SpendPathTest : public EconomyTest::World {
protected:
    void SetUp() override {
        World::SetUp();
        // Old listeners go first; in the other order this call would also drop the popup recorder
        // subscribed below.
        Zentavo::UI::EventManager::ClearAllListeners();
        // The request is stored and not answered, so the test decides if the video ever completes:
        // it calls the stored function or leaves it.
        EventManager::OnShowRewardedVideo.Subscribe(
            this, [this](const std::function<void()>& onWatched) { videos.push_back(onWatched); });
        Zentavo::UI::EventManager::OnAddPopUpToQueue.Subscribe(
            this, [this](const std::string& name, const std::any& data, bool, bool, int, bool) {
                QueuedPopup popup{name};
                // Given a pointer, any_cast returns null on a type mismatch instead of throwing,
                // so popups with other data are still recorded by name.
                if (const auto* notAvailable = std::any_cast<LocalCurrencyNotAvailablePopupData>(&data)) {
                    popup.type = notAvailable->currencyType;
                    popup.price = notAvailable->price;
                }
                popups.push_back(popup);
                return Zentavo::UI::PopUpReferencePtr();
            });
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    void TearDown() override {
        // The popup listener captures this, so it has to be gone before the fixture is destroyed.
        Zentavo::UI::EventManager::ClearAllListeners();
        World::TearDown();
    }

    // T is added last, so the rect and the Button are already on the object whenever T looks for
    // them. Callers get a plain pointer and do not delete it.
    template <class T> T* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("PriceButton", canvas->transform());
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Button>();
        return object->AddComponent<T>();
    }

    // Init runs before OnEnableInit, so the payout callback and the price getter are in place when
    // the button is enabled. The getter holds its own copy of the list and stays usable after the
    // argument is gone.
    Zentavo::UI::SpendCurrencyButtonWithCallBack* PriceButton(CurrencyList price) {
        auto* button = MakeButton<Zentavo::UI::SpendCurrencyButtonWithCallBack>();
        button->Init([this] { ++payouts; }, [price] { return price; });
        button->OnEnableInit();
        return button;
    }

    // Overwrites all four balances, so nothing is carried over from an earlier case. The argument
    // order is that of the wallet columns in PriceCase.
    void SetWallet(double cash, double gold, double tickets, double fuel) {
        TheWallet().Set(LocalCurrencyType::CASH, cash);
        TheWallet().Set(LocalCurrencyType::GOLD, gold);
        TheWallet().Set(LocalCurrencyType::TICKET, tickets);
        TheWallet().Set(LocalCurrencyType::FUEL, fuel);
    }

    // The flag is written before the event is raised, because a listener that reads the flag in
    // response would otherwise see the old state.
    static void SetVideoReady(bool ready) {
        Zentavo::Common::GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady = ready;
        Zentavo::Common::EventManager::OnRewardedVideoStateChanged.Raise();
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::function<void()>> videos;
    std::vector<QueuedPopup> popups;
    int payouts = 0;
};

// One row of the price table. In paid rows the last three fields are only fillers: the test then
// checks that no popup was queued and does not read them.
struct PriceCase {
    const char* what;
    CurrencyList price;
    // Wallet before: cash, gold, tickets, fuel.
    double cash, gold, tickets, fuel;
    bool paid;
    // The popup that opens when not paid: its name, currency and the amount asked for.
    const char* popup;
    LocalCurrencyType popupType;
    double popupPrice;
};

// All four balances are compared in each row, so a refused price must leave even the currencies
// that were held untouched: with 100 cash and 4 gold against a price of 100 cash and 5 gold, both
// amounts stay.
TEST_F(SpendPathTest, EachPriceKindIsPaidOnceOrOpensThePopupOfTheShortCurrency) {
    using T = LocalCurrencyType;
    // In the last row each entry of 300 is covered by the 500 held. Only a check of the sum, 600,
    // refuses it, and the popup must ask for that sum too.
    const std::vector<PriceCase> cases = {
        {"fuel, tank empty", {Fuel(1)}, 0, 0, 0, 0, false, "FuelCurrencyNotAvailable", T::FUEL, 1},
        {"fuel, one left", {Fuel(1)}, 0, 0, 0, 1, true, "", T::FUEL, 0},
        {"cash short", {Cash(500)}, 499, 0, 0, 0, false, "LocalCurrencyNotAvailable", T::CASH, 500},
        {"cash exact", {Cash(500)}, 500, 0, 0, 0, true, "", T::CASH, 0},
        {"gold, empty wallet", {Gold(20)}, 0, 0, 0, 0, false, "LocalCurrencyNotAvailable", T::GOLD, 20},
        {"tickets short", {Tickets(2)}, 0, 0, 1, 0, false, "LocalCurrencyNotAvailable", T::TICKET, 2},
        {"cash and fuel, both held", {Cash(100), Fuel(1)}, 100, 0, 0, 1, true, "", T::CASH, 0},
        // The popup names the currency that is really short, not the first one of the price.
        {"cash held, gold short",
         {Cash(100), Gold(5)},
         100,
         4,
         0,
         0,
         false,
         "LocalCurrencyNotAvailable",
         T::GOLD,
         5},
        // Two cash prices are one price of their sum.
        {"cash merged",
         {Cash(300), Cash(300)},
         500,
         0,
         0,
         0,
         false,
         "LocalCurrencyNotAvailable",
         T::CASH,
         600},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetWallet(c.cash, c.gold, c.tickets, c.fuel);
        popups.clear();
        payouts = 0;
        // The rows share one fixture, so each takes a new frame number to keep its press from
        // passing for a second click in the same frame.
        ++engine::Time::frameCount;
        auto* button = PriceButton(c.price);
        // A price in wallet currencies never greys its button.
        EXPECT_TRUE(button->Button()->interactable());
        // Press tells that the button took the click, not that the price was paid, so it is true
        // for the refused rows as well.
        ASSERT_TRUE(button->Button()->Press());

        // Sums the price per currency, with the enum's integer value as the index, so the four
        // types must have values 0 to 3. Two cash entries of 300 leave 600 in the cash slot.
        double owed[4] = {0, 0, 0, 0};
        for (const auto& price : c.price) {
            // The downcast is unchecked, so rows may hold only prices derived from
            // LocalCurrencyBase.
            owed[static_cast<int>(static_cast<const LocalCurrencyBase&>(*price).LocalCurrencyType())] +=
                price->Price();
        }
        // This array follows the order of types, not the enum values, which is why the loop reads
        // before by i but owed by the value of the type.
        const double before[4] = {c.cash, c.gold, c.tickets, c.fuel};
        const T types[4] = {T::CASH, T::GOLD, T::TICKET, T::FUEL};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Balance(types[i]), c.paid ? before[i] - owed[static_cast<int>(types[i])] : before[i]);
        }
        EXPECT_EQ(payouts, c.paid ? 1 : 0);
        if (c.paid) {
            EXPECT_TRUE(popups.empty());
        } else {
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].name, c.popup);
            EXPECT_EQ(popups[0].type, c.popupType);
            EXPECT_EQ(popups[0].price, c.popupPrice);
        }
        // The button object outlives its row, so it is disabled before the next row builds
        // another.
        button->OnDisableInit();
    }
}

TEST_F(SpendPathTest, ASecondClickInTheSameFrameIsIgnored) {
    SetWallet(1000, 0, 0, 3);
    ++engine::Time::frameCount;
    auto* button = PriceButton({Cash(100), Fuel(1)});
    EXPECT_TRUE(button->Button()->Press());
    // The ignored click still returns true from Press. The limit shows in the single payout and in
    // the balances: 1000 - 100 = 900 cash and 3 - 1 = 2 fuel.
    EXPECT_TRUE(button->Button()->Press());
    EXPECT_EQ(payouts, 1);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 900);
    EXPECT_EQ(Balance(LocalCurrencyType::FUEL), 2);

    // The next frame is a new click.
    Frame();
    EXPECT_TRUE(button->Button()->Press());
    EXPECT_EQ(payouts, 2);
    EXPECT_EQ(Balance(LocalCurrencyType::FUEL), 1);

    // A short wallet opens one popup, not one per click.
    SetWallet(0, 0, 0, 0);
    // The last paid press happened in the current frame. Without a new one, the first press on the
    // empty wallet would be ignored too and no popup would open.
    Frame();
    button->Button()->Press();
    button->Button()->Press();
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(payouts, 2);
}

// A video in the price splits the purchase in two: the press only asks for the video, and the 200
// cash is taken together with the payout once the callback runs.
TEST_F(SpendPathTest, AdPricePaysWhenTheVideoCompletesAndNotWhenItIsCancelled) {
    SetWallet(1000, 0, 0, 0);
    SetVideoReady(true);
    ++engine::Time::frameCount;
    auto* button = PriceButton({Video(), Cash(200)});
    ASSERT_TRUE(button->Button()->Press());
    ASSERT_EQ(videos.size(), 1u);
    // Nothing is paid while the video plays; a cancelled video never calls back.
    EXPECT_EQ(payouts, 0);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 1000);
    // Dropping the callback stands for the cancelled video. The next press must ask for a new one,
    // so an unfinished video may not leave the button blocked.
    videos.clear();

    Frame();
    ASSERT_TRUE(button->Button()->Press());
    ASSERT_EQ(videos.size(), 1u);
    videos[0]();
    // Running the same callback again must do nothing: cash ends at 1000 - 200 = 800, not 600,
    // with one payout.
    videos[0]();
    EXPECT_EQ(payouts, 1);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 800);
    EXPECT_TRUE(popups.empty());
}

TEST_F(SpendPathTest, RewardedButtonFollowsTheAdAndPaysOncePerShowing) {
    SetVideoReady(false);
    auto* button = MakeButton<Zentavo::UI::SpendRewardedButton>();
    int rewards = 0;
    button->Init([&rewards] { ++rewards; });
    button->OnEnableInit();
    EXPECT_FALSE(button->Button()->interactable());
    EXPECT_FALSE(button->Button()->Press());

    SetVideoReady(true);
    EXPECT_TRUE(button->Button()->interactable());
    ++engine::Time::frameCount;
    ASSERT_TRUE(button->Button()->Press());
    ASSERT_EQ(videos.size(), 1u);
    videos[0]();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(button->Button()->interactable());

    // Another video becoming ready does not offer a second payout in the same showing.
    SetVideoReady(false);
    // Going off and on again raises the event twice, so the button has every chance to turn itself
    // back on after its payout.
    SetVideoReady(true);
    EXPECT_FALSE(button->Button()->interactable());
    EXPECT_EQ(rewards, 1);

    // A new showing may pay again.
    button->OnDisableInit();
    // No event is raised here. The video is still ready from the last change, so enabling the
    // button has to read the current flag by itself.
    button->OnEnableInit();
    EXPECT_TRUE(button->Button()->interactable());
    // Disabled, the button no longer follows the ad.
    button->OnDisableInit();
    SetVideoReady(false);
    EXPECT_TRUE(button->Button()->interactable());
}

} // namespace
