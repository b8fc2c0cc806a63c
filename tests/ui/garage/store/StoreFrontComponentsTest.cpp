/*
 * Tests the small parts that store cards and the store view are built from: price, deal, extra
 * cash and stock labels, the front of an offer that can be bought once, and the car of the day
 * panel. Most tests build a bare label on the canvas, connect the component's references by hand,
 * call its Init method and read the text or visibility back. The car of the day needs the full
 * store view, because its button passes a filter on to the list of all cars through shared static
 * data.
 */
#include "StoreTestWorld.h"

#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/currency/GoldCurrency.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/ui/garage/spend/PriceUI.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"
#include "game/ui/garage/store/CarOfTheDayPanel.h"
#include "game/ui/garage/store/front/DealUI.h"
#include "game/ui/garage/store/front/ExtraCashUI.h"
#include "game/ui/garage/store/front/NonConsumableStoreFrontUI.h"
#include "game/ui/garage/store/front/PriceUI.h"
#include "game/ui/garage/store/front/StockUI.h"

namespace {

using StoreTest::LocalCurrencyType;

namespace Front = Zentavo::StoreSystem;

class StoreFrontComponentsTest : public StoreTest::World {
protected:
    // The localized text is added just when a term is given. The deal, extra cash and stock labels
    // need one because they fill a number into a template, while plain price labels write their
    // text directly.
    engine::GameObject* Label(const std::string& name, const std::string& term = {}) {
        engine::GameObject* object = engine::GameObject::Create(name, canvas->transform());
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Text>();
        if (!term.empty()) {
            object->AddComponent<engine::LocalizedText>()->SetTerm(term);
        }
        return object;
    }
};

// Makes the front usable in a test by supplying the variable that tells whether the offer was
// bought. It holds a plain pointer, so the variable must outlive the front's use of it.
class BoughtOnceFront final : public Front::NonConsumableStoreFrontUI {
public:
    Zentavo::Common::BoolVariable* bought = nullptr;
    Zentavo::Common::BoolVariable* IsItemBoughtVariable() const override { return bought; }
};

TEST_F(StoreFrontComponentsTest, LabelsHideTheirPanelWhenTheyHaveNothingToSay) {
    engine::GameObject* priceObject = Label("Price");
    auto* price = priceObject->AddComponent<Front::PriceUI>();
    price->priceText = engine::WeakRef<engine::Text>(priceObject->GetComponent<engine::Text>());
    engine::GameObject* dealObject = Label("Deal", "DEAL");
    auto* deal = dealObject->AddComponent<Front::DealUI>();
    deal->dealText =
        engine::WeakRef<engine::LocalizedText>(dealObject->GetComponent<engine::LocalizedText>());
    engine::GameObject* extraObject = Label("Extra", "EXTRA");
    auto* extra = extraObject->AddComponent<Front::ExtraCashUI>();
    extra->text = engine::WeakRef<engine::LocalizedText>(extraObject->GetComponent<engine::LocalizedText>());

    struct Case {
        std::string price;
        float deal;
        double extraCash;
        bool priceShown, dealShown, extraShown;
    };
    // The rows run from hidden to shown on the same objects, so they also prove that a hidden
    // panel comes back. A price of blanks counts as empty.
    const std::vector<Case> cases = {
        {"", 0.0f, 0.0, false, false, false},
        {"  ", 12.5f, 300.0, false, true, true},
        {"<sprite=0> 25", 40.0f, 2.25, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        price->Init(c.price);
        deal->Init(c.deal);
        extra->Init(c.extraCash);
        EXPECT_EQ(priceObject->activeSelf(), c.priceShown);
        // The text is written even when the panel is hidden, so the blank price is still there
        // unchanged.
        EXPECT_EQ(priceObject->GetComponent<engine::Text>()->text(), c.price);
        EXPECT_EQ(dealObject->activeSelf(), c.dealShown);
        EXPECT_EQ(extraObject->activeSelf(), c.extraShown);
    }
    // The numbers go into the templates in the invariant form.
    EXPECT_EQ(Front::ExtraCashUI::InvariantNumber(12.5f), "12.5");
    // A float of 0.1 widened to double is about 0.100000001, so the text must be made at float
    // precision to read 0.1.
    EXPECT_EQ(Front::ExtraCashUI::InvariantNumber(0.1f), "0.1");
    EXPECT_EQ(Front::ExtraCashUI::InvariantNumber(300.0), "300");
    EXPECT_EQ(Front::ExtraCashUI::InvariantNumber(2.25), "2.25");
}

TEST_F(StoreFrontComponentsTest, StockShowsSoldOutOnlyAtZero) {
    engine::GameObject* object = Label("Stock", "STOCK");
    auto* stock = object->AddComponent<Front::StockUI>();
    stock->stockText = engine::WeakRef<engine::LocalizedText>(object->GetComponent<engine::LocalizedText>());
    auto* background =
        engine::GameObject::Create("Background", object->transform())->AddComponent<engine::Image>();
    stock->backgroundImage = engine::WeakRef<engine::Image>(background);
    stock->inStockSprite = "InStock";
    stock->outOfStockSprite = "SoldOut";
    // At zero the background is drawn with the sold out sprite and the label itself stays visible.
    stock->InitAlways(0);
    EXPECT_EQ(background->spriteName(), "SoldOut");
    EXPECT_TRUE(background->enabled());
    EXPECT_TRUE(object->activeSelf());
    stock->InitAlways(3);
    EXPECT_EQ(background->spriteName(), "InStock");
    // With stock left the sprite is still switched, but the image is turned off, so no background
    // is drawn.
    EXPECT_FALSE(background->enabled());
}

TEST_F(StoreFrontComponentsTest, AnOfferBoughtOnceSaysSoInsteadOfItsPrice) {
    engine::GameObject* object = Label("Front");
    auto* label = Label("Price")->AddComponent<Front::PriceUI>();
    label->priceText = engine::WeakRef<engine::Text>(label->GetComponent<engine::Text>());
    auto* front = object->AddComponent<BoughtOnceFront>();
    front->priceUI = engine::WeakRef<Front::PriceUI>(label);
    Zentavo::Common::BoolVariable bought;
    // Connected before InitStart, so the first drawing of the price already has the variable to
    // look at.
    front->bought = &bought;
    front->InitStart(std::make_shared<Front::GoldCurrency>(25));
    EXPECT_EQ(label->priceText->text(), Front::GoldCurrency(25).PriceWithCurrencyCode());
    bought.Value = true;
    // Draws the label again after the variable changed; the same price label now carries the
    // notice.
    front->DealWithUI();
    EXPECT_EQ(label->priceText->text(), "Already bought");
}

TEST_F(StoreFrontComponentsTest, ThePlainPriceLabelShowsACurrencyOrAnAmount) {
    // A different class from the PriceUI of the store front above: it finds the text on its own
    // object and has overloads for a currency and for an amount.
    auto* price = Label("Price")->AddComponent<Zentavo::UI::PriceUI>();
    price->Init(std::make_shared<Front::GoldCurrency>(1500));
    EXPECT_EQ(price->GetComponent<engine::Text>()->text(), Front::GoldCurrency(1500).PriceWithCurrencyCode());
    // The empty pointer is typed so that the currency overload is chosen. It must clear the label,
    // which still shows the 1500 gold from before.
    price->Init(std::shared_ptr<Front::Currency>());
    EXPECT_EQ(price->GetComponent<engine::Text>()->text(), "");
    price->Init(1234.5);
    EXPECT_EQ(price->GetComponent<engine::Text>()->text(),
              Zentavo::Common::CurrencyStringConverter::ToCurrency(1234.5));
}

TEST_F(StoreFrontComponentsTest, TheCarOfTheDayIsTheSameAllDayAndLeavesTheSharedRandomNumbersAlone) {
    engine::Random::InitState(77);
    // The first number that follows seed 77. Taking it uses up a step of the generator, so the
    // seed is set again before the view is shown.
    const float expected = [] {
        engine::Random::InitState(77);
        return engine::Random::value();
    }();
    engine::Random::InitState(77);
    engine::GameObject* view = ShowView("StoreView");
    auto* panel = Part(*view, "CarOfTheDay")->GetComponent<Zentavo::UI::CarOfTheDayPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->DailyCar(), nullptr);
    // Had the panel drawn its car from the shared generator, the sequence would have moved on and
    // this number would differ.
    EXPECT_EQ(engine::Random::value(), expected);
    EXPECT_FALSE(TextAt(*view, "CarOfTheDay/Name").empty());
    // The index depends on its two arguments alone, so equal input gives the same car however
    // often it is asked for.
    EXPECT_EQ(Zentavo::UI::CarOfTheDayPanel::DailyCarIndex(20240601, 30),
              Zentavo::UI::CarOfTheDayPanel::DailyCarIndex(20240601, 30));

    // Switched on beforehand to show that the button clears a class filter left from earlier use,
    // which could otherwise hide the car from the list.
    Zentavo::UI::AllCarsStoreViewManager::SharedData.UseCarClassAsFilter = true;
    ASSERT_TRUE(Press(*view, "CarOfTheDay/CheckOut"));
    // A reference to the shared data, so it shows what the click has just written.
    const auto& filter = Zentavo::UI::AllCarsStoreViewManager::SharedData;
    EXPECT_EQ(filter.CarIdToShow, panel->DailyCar()->ID().value_or(""));
    EXPECT_FALSE(filter.UseCarClassAsFilter);
    EXPECT_TRUE(filter.UseCarManufacturerAsFilter);
    EXPECT_EQ(filter.CarManufacturer, panel->DailyCar()->Manufacturer());
}

} // namespace
