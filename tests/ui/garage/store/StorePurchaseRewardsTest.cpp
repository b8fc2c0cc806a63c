/*
 * Runs real purchases in the booted game and compares the cards that the store paid out with the
 * cards that the reward popups show. The set-up boots to the main menu, starts listening for
 * purchases and popup closings, and then loads the store scene. A test opens a page by its tab,
 * presses the buy button and lets a loop open, record and close popups until no more come. Both
 * sides are kept as lists of card pointers, so the comparison asks for the very same card objects
 * and not merely for equal ones.
 */
#include "shell/ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIView.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/economy/store/StoreItem.h"
#include "game/ui/garage/store/StoreItemUI.h"
#include "game/ui/rewards/RewardCardUI.h"
#include "game/ui/rewards/ShowPackRewardsPopup.h"
#include "tests/ConsentApproved.h"
#include "tests/ConsentApproved.h"

#include <algorithm>
#include <variant>

namespace {

using Zentavo::Common::LocalCurrencyType;
using Zentavo::Managers::GameStartup;
using Zentavo::StoreSystem::Card;
using Zentavo::StoreSystem::CardList;
using Zentavo::StoreSystem::RewardResult;
using Zentavo::UI::ShowPackRewardsPopup;

using Cards = std::vector<const Card*>;

// The cards of a purchase's results, one list per result that holds cards.
std::vector<Cards> CardsOf(const std::vector<RewardResult>& results) {
    // The lists hold raw pointers into the results, so they must not be used after the results are
    // gone. A result with an empty card list still adds an empty list, while a null single card
    // and results of other kinds add nothing.
    std::vector<Cards> lists;
    for (const RewardResult& result : results) {
        if (const auto* card = std::get_if<std::shared_ptr<Card>>(&result); card != nullptr && *card) {
            lists.push_back({card->get()});
        } else if (const auto* cards = std::get_if<CardList>(&result)) {
            Cards list;
            for (const auto& each : *cards) {
                list.push_back(each.get());
            }
            lists.push_back(list);
        }
    }
    return lists;
}

// Keeps the payouts and closings of a purchase. The handlers stay subscribed for the whole test,
// so a test with several purchases has to reset both records itself.
class StorePurchaseRewardsTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        ASSERT_TRUE(ReadyIn("Main_Menu"));
        // Each payout is copied as a whole, which keeps its cards at hand after the event has
        // returned.
        Zentavo::StoreSystem::EventManager::OnStoreItemBuyed.Subscribe(
            this,
            [this](Zentavo::StoreSystem::StoreItem*, const auto& results) { paidOut.push_back(results); });
        Zentavo::UI::EventManager::OnHidePackRewardsPopup.Subscribe(this, [this] { ++popupsClosed; });
        Zentavo::Common::EventManager::LoadScene("Store");
        ASSERT_TRUE(ReadyIn("Store"));
    }
    void TearDown() override {
        // The purchase handler captures this object, so it is removed before the shell is taken
        // down.
        Zentavo::StoreSystem::EventManager::ClearAllListeners();
        ShellTest::TearDown();
    }
    bool ReadyIn(const std::string& sceneName) {
        const std::string line = "Scene ready to play: " + sceneName;
        // Counts the lines already logged and waits for one more, so an earlier visit to the same
        // scene does not pass for a new one. With one such line in the log, the wait ends at the
        // second. The call must therefore come before the scene logs its line.
        const int before = CountOf(capture.TextsAt(engine::LogLevel::Info), line);
        return StepUntil([&] { return CountOf(capture.TextsAt(engine::LogLevel::Info), line) > before; },
                         600);
    }

    // The shown card of the store item of that name on the page that the tab opens.
    static engine::GameObject* CardOf(const std::string& tab, const std::string& view,
                                      const std::string& itemName) {
        engine::UIMessages::Send(engine::ButtonMessage{tab, "Store"});
        // The result of the wait is not used: the lookup below decides, and a page that has not
        // appeared after 60 steps gives null.
        StepUntil([&] { return engine::UIView::FindVisible(view, "Store") != nullptr; }, 60);
        engine::UIView* page = engine::UIView::FindVisible(view, "Store");
        if (page == nullptr) {
            return nullptr;
        }
        for (auto* card : page->GetComponentsInChildren<Zentavo::UI::StoreItemUI>()) {
            // Cards without a store item are passed over; the match is on the item's name, not on
            // the name of the object.
            if (card->GetStoreItem() != nullptr && card->GetStoreItem()->name == itemName) {
                return card->gameObject();
            }
        }
        return nullptr;
    }

    static ShowPackRewardsPopup* ShownPopup() {
        for (auto* popup : engine::Object::FindObjectsOfType<ShowPackRewardsPopup>()) {
            // Popups that wait in the queue may exist without being enabled, so the enabled state
            // tells which one is on show.
            if (popup->Enabled()) {
                return popup;
            }
        }
        return nullptr;
    }

    static Cards ShownCards(const ShowPackRewardsPopup& popup) {
        Cards shown;
        for (const auto& widget : popup.RewardBaseUis()) {
            // An empty widget is recorded as null instead of being dropped, so the comparison with
            // the given cards fails on it.
            shown.push_back(widget ? widget->Card() : nullptr);
        }
        return shown;
    }

    // Opens and closes every reward popup that comes, in order; the cards each one showed.
    std::vector<Cards> WatchPopups() {
        std::vector<Cards> seen;
        // Ends when 90 steps pass without a popup. That last wait is also what would catch a popup
        // too many.
        while (StepUntil([] { return ShownPopup() != nullptr; }, 90)) {
            ShowPackRewardsPopup* popup = ShownPopup();
            if (popup->IsPackWaiting()) {
                // The cards stay unseen behind the closed pack until it is tapped open.
                for (const auto& widget : popup->RewardBaseUis()) {
                    const auto* group = widget->GetComponent<engine::CanvasGroup>();
                    EXPECT_TRUE(group != nullptr && group->alpha() == 0.0f);
                }
                popup->OnPackClick();
            }
            // Side by side, not on one spot.
            std::vector<float> xs;
            for (const auto& widget : popup->RewardBaseUis()) {
                xs.push_back(widget->transform()->localPosition().x);
            }
            // Sorting puts equal positions next to each other, so one pass finds any overlap: 0,
            // 200, 0 becomes 0, 0, 200 and fails. No card or a single card passes.
            std::sort(xs.begin(), xs.end());
            EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end());
            seen.push_back(ShownCards(*popup));
            popup->OnBackButtonClick();
            // Waits until this popup is no longer the one on show. Without it the next round could
            // find the same popup still enabled and record its cards twice.
            StepUntil([popup] { return ShownPopup() != popup; }, 120);
        }
        return seen;
    }

    engine::LogCapture capture;
    std::vector<std::vector<RewardResult>> paidOut;
    int popupsClosed = 0;
};

// Whatever a purchase gave is shown, one popup per reward that gave cards, each with exactly the
// cards of its reward, and no popup more; each popup's closing is announced once, also for those
// that wait behind another (the queue shows the newest first).
TEST_F(StorePurchaseRewardsTest, ABoughtPackOrBundleShowsExactlyWhatItGaveOnce) {
    // The gold is the exact price of the item, and popups is the number of results that hold
    // cards.
    struct Case {
        const char* tab;
        const char* view;
        const char* item;
        double gold;
        std::size_t popups;
    };
    const Case cases[] = {
        {"TabGold", "GoldStoreView", "StoreItem_Pack_Standard", 25, 1},
        // Cash, fuel and a pack: three results, three popups.
        {"TabOffers", "OffersStoreView", "StoreItem_Offer_StarterBundle", 150, 3},
    };
    auto& wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Both cases run in one test on the same records, so the counts of the first purchase must
        // not reach the second.
        paidOut.clear();
        popupsClosed = 0;
        engine::GameObject* card = CardOf(c.tab, c.view, c.item);
        ASSERT_NE(card, nullptr);
        // Set to the price alone, so the balance after the purchase is exactly the gold that the
        // cards gave: 150 minus 150 plus, say, 10 from the pack leaves 10.
        wallet.Set(LocalCurrencyType::GOLD, c.gold);
        engine::Transform* buy = card->transform()->Find("BuyButton");
        ASSERT_NE(buy, nullptr);
        ASSERT_TRUE(buy->gameObject()->GetComponent<engine::Button>()->Press());

        const std::vector<Cards> seen = WatchPopups();
        // A single announced purchase; the popups themselves must not trigger another payout.
        ASSERT_EQ(paidOut.size(), 1u);
        std::vector<Cards> given = CardsOf(paidOut[0]);
        // The price was taken once; a pack may give some gold back.
        double goldGiven = 0.0;
        for (const Cards& cards : given) {
            for (const Card* each : cards) {
                if (const auto* gold = dynamic_cast<const Zentavo::StoreSystem::LocalCurrencyCard*>(each);
                    gold != nullptr && gold->LocalCurrencyType() == LocalCurrencyType::GOLD) {
                    goldGiven += gold->CardObject();
                }
            }
        }
        EXPECT_EQ(wallet.Balance(LocalCurrencyType::GOLD), goldGiven);
        ASSERT_EQ(given.size(), c.popups);
        // Turns payout order into display order: cash, fuel, pack is shown as pack, fuel, cash.
        // The order of the cards inside a list stays as it was.
        std::reverse(given.begin(), given.end());
        EXPECT_EQ(seen, given);
        EXPECT_EQ(popupsClosed, static_cast<int>(c.popups));
    }
}

} // namespace
