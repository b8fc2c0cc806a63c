/*
 * Buys the two store offers by pressing their real buttons and checks the wallet, the queued
 * popups and the look of the card before and after. The set-up shows the offers view on the canvas
 * of the base world, whose listeners count purchases and record the popups that are asked for. A
 * test then sets exact balances, presses a button by its path under the offer and compares what is
 * left with price and contents. The season pass state is shared through the store variables'
 * single instance, so the elite pass test first makes sure that the pass is not premium yet.
 */
#include "StoreTestWorld.h"

#include "engine/ui/Image.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/store/StoreItem.h"
#include "game/ui/garage/store/OffersStoreViewManager.h"
#include "game/ui/garage/store/StoreItemUI.h"

#include <map>
#include <variant>

namespace {

using StoreTest::LocalCurrencyType;

class StoreOffersTest : public StoreTest::World {
protected:
    void SetUp() override {
        StoreTest::World::SetUp();
        view = ShowView("OffersStoreView");
    }
    // The item name doubles as the name of the child object under Offers, so renaming an offer in
    // the view breaks the lookup here.
    engine::GameObject& Offer(const std::string& itemName) { return *Part(*view, "Offers/" + itemName); }
    static Zentavo::StoreSystem::SeasonPassLevelData& Season() {
        return Zentavo::StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData();
    }

    engine::GameObject* view = nullptr;
};

TEST_F(StoreOffersTest, TheBundleShowsWhatItGivesAndABuyPaysOnceAndGivesItAll) {
    engine::GameObject& bundle = Offer("StoreItem_Offer_StarterBundle");
    const auto* card = bundle.GetComponent<Zentavo::UI::StoreItemUI>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetStoreItem(), nullptr);
    EXPECT_EQ(card->GetStoreItem()->name, "StoreItem_Offer_StarterBundle");
    EXPECT_EQ(TextAt(bundle, "Contents"), "<sprite=1>25,000\n<sprite=2>5\nPack");
    EXPECT_EQ(TextAt(bundle, "BuyButton/Price"), "<sprite=0> 150");

    // One gold short of the price of 150. The press itself still goes through, but it ends in the
    // popup: no purchase is announced and the cash stays at 100.
    SetWallet(100, 149, 0, 0);
    ASSERT_TRUE(Press(bundle, "BuyButton"));
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"LocalCurrencyNotAvailable"});
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 100.0);

    // Whatever currency the bundle's pack drew comes on top of the bundle's own.
    std::map<LocalCurrencyType, double> drawn;
    // This handler runs beside the base world's own one, which keeps counting purchases for the
    // same event.
    Zentavo::StoreSystem::EventManager::OnStoreItemBuyed.Subscribe(
        this, [&drawn](Zentavo::StoreSystem::StoreItem*, const auto& results) {
            for (const auto& result : results) {
                if (const auto* cards = std::get_if<Zentavo::StoreSystem::CardList>(&result)) {
                    for (const auto& card : *cards) {
                        if (const auto* currency =
                                dynamic_cast<const Zentavo::StoreSystem::LocalCurrencyCard*>(card.get())) {
                            // Sums per currency, because a pack may hold several cards of the same
                            // one. Cards of other kinds fail the cast and are left out.
                            drawn[currency->LocalCurrencyType()] += currency->CardObject();
                        }
                    }
                }
            }
        });
    SetWallet(100, 150, 0, 0);
    Frame();
    ASSERT_TRUE(Press(bundle, "BuyButton"));
    // Pressed again with no frame in between. The result of this press is not checked; what
    // matters is that the purchase count stays at one.
    Press(bundle, "BuyButton");
    EXPECT_EQ(purchases, 1);
    // The price uses up all 150 gold, so whatever is left must come from the pack. Reading a
    // currency that was not drawn gives 0.0 from the map.
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), drawn[LocalCurrencyType::GOLD]);
    EXPECT_EQ(Balance(LocalCurrencyType::CASH), 25100.0 + drawn[LocalCurrencyType::CASH]);
    EXPECT_EQ(Balance(LocalCurrencyType::FUEL), 5.0 + drawn[LocalCurrencyType::FUEL]);
}

TEST_F(StoreOffersTest, TheElitePassIsBoughtOnceAndItsLockAndPriceGoWhileShown) {
    engine::GameObject& elite = Offer("StoreItem_Offer_ElitePass");
    auto* buy = Part(elite, "BuyButton")->GetComponent<engine::Button>();
    auto* lock = Part(elite, "Picture/Lock")->GetComponent<engine::Image>();
    ASSERT_FALSE(Season().IsPremium());
    EXPECT_TRUE(buy->interactable());
    EXPECT_TRUE(lock->enabled());
    EXPECT_TRUE(Part(elite, "BuyButton/Price")->activeSelf());
    EXPECT_EQ(TextAt(elite, "BuyButton/Price"), "<sprite=0> 500");

    // Twice the price of 500, so a second purchase could be afforded. If one went through, the
    // balance would end at 0 instead of 500.
    SetWallet(0, 1000, 0, 0);
    ASSERT_TRUE(Press(elite, "BuyButton"));
    EXPECT_TRUE(Season().IsPremium());
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 500.0);
    EXPECT_FALSE(buy->interactable());
    EXPECT_FALSE(lock->enabled());
    EXPECT_FALSE(Part(elite, "BuyButton/Price")->activeSelf());

    // Shown again later, it stays taken and cannot be bought twice.
    view->GetComponent<Zentavo::UI::OffersStoreViewManager>()->OnDisableInit();
    // Disabling and enabling the manager makes the page set its cards up again, now with the
    // season already premium.
    view->GetComponent<Zentavo::UI::OffersStoreViewManager>()->OnEnableInit();
    Frame();
    EXPECT_FALSE(Press(elite, "BuyButton"));
    EXPECT_EQ(Balance(LocalCurrencyType::GOLD), 500.0);
    EXPECT_EQ(purchases, 1);
}

} // namespace
