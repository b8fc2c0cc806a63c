/*
 * Checks how a random number becomes a card, from the bare weight table through a list of cards to
 * whole packs. Exact cases pin the borders between entries, and long runs compare how often a card
 * or rarity comes up with its weight, within a tolerance. Those runs use fixed seeds, so their
 * outcome does not change from run to run. A generator handed in by the caller must be the only
 * one that moves.
 */
#include "economy/EconomyTestWorld.h"

#include "engine/random/Random.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/economy/cards/CardPack.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/cards/PackOpenHelper.h"
#include "game/economy/cards/PerformancePartCard.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace Zentavo::StoreSystem;
using EconomyTest::LocalCurrencyType;

// The index is the expected position in the weights, or -1 when no entry can be drawn.
struct IndexCase {
    std::vector<float> weights;
    float drawn;
    int index;
};

TEST(WeightedDraw, EachDrawPicksTheEntryItFallsIn) {
    // An entry owns the draws up to and including its running sum. Weights 10, 20 and 70 sum to
    // 10, 30 and 100, so 30.0 still gives index 1 and 30.5 gives index 2. A draw of exactly 0
    // lands on the first entry even when its weight is zero.
    const IndexCase cases[] = {
        {{100, 0, 0, 0, 0}, 0.0f, 0},
        {{100, 0, 0, 0, 0}, 100.0f, 0},
        {{0, 100}, 0.0f, 0},
        {{0, 100}, 0.001f, 1},
        {{0, 100}, 100.0f, 1},
        {{50, 50}, 50.0f, 0},
        {{50, 50}, 50.01f, 1},
        {{10, 20, 70}, 30.0f, 1},
        {{10, 20, 70}, 30.5f, 2},
        // Weights that fall short of the draw stay on the last entry that can be drawn.
        {{30, 30, 0}, 100.0f, 1},
        {{40, 0, 0}, 99.0f, 0},
        {{0, 0}, 5.0f, -1},
        {{}, 5.0f, -1},
    };
    for (const auto& [weights, drawn, index] : cases) {
        EXPECT_EQ(PackOpenHelper::IndexForDraw(weights, drawn), index) << "draw " << drawn;
    }
}

TEST(WeightedDraw, CardsAreDrawnByTheirOwnWeights) {
    EXPECT_EQ(PackOpenHelper::GetRandomCard({}), nullptr);
    const CardList cards = {
        std::make_shared<LocalCurrencyCard>(1, 0.0f, 1, LocalCurrencyType::CASH),
        std::make_shared<LocalCurrencyCard>(1, 3.0f, 2, LocalCurrencyType::CASH),
        std::make_shared<LocalCurrencyCard>(1, 1.0f, 3, LocalCurrencyType::CASH),
        std::make_shared<LocalCurrencyCard>(1, 0.0f, 4, LocalCurrencyType::CASH),
    };
    engine::RandomGenerator generator(7);
    std::map<const Card*, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        // Counts by address, which works because the list keeps its cards alive and the draw
        // returns the same objects.
        ++drawn[PackOpenHelper::GetRandomCard(cards, generator).get()];
    }
    EXPECT_EQ(drawn[cards[3].get()], 0) << "a card without weight at the end is never drawn";
    EXPECT_LE(drawn[cards[0].get()], 1) << "a first card without weight only on a draw of exactly 0";
    // The weights add up to 4, so this card should take 3 of 4 draws, about 3000 of 4000, give or
    // take 120.
    EXPECT_NEAR(drawn[cards[1].get()] / 4000.0, 0.75, 0.03);
    EXPECT_NEAR(drawn[cards[2].get()] / 4000.0, 0.25, 0.03);

    const std::vector<std::shared_ptr<Card>> weightless = {cards[0], cards[3]};
    // When the total weight is zero the first card is returned; null is for an empty list.
    EXPECT_EQ(PackOpenHelper::GetRandomCard(weightless, generator), cards[0]);
}

// The packs of the game's own content.
class PackDrawTest : public EconomyTest::World {
protected:
    std::string Folder() const override { return EconomyTest::ContentFolder(); }

    const CardPack& Pack(const char* name) {
        const CardPack* pack = engine::Resources::Load<CardPack>(name);
        EXPECT_NE(pack, nullptr) << name;
        return *pack;
    }
};

TEST_F(PackDrawTest, TenThousandSeededOpeningsFollowTheRarityWeights) {
    const CardPack& pack = Pack("Pack_Standard");
    const engine::RandomState sharedBefore = engine::Random::state();
    // The pack's last slot always gives a part, by rarity weights of 55, 30, 12 and 3.
    constexpr int openings = 10000;
    // The weights add up to 100, so each is also the expected percentage: 55 means about 5500 of
    // 10000 openings, with 200 either way allowed.
    constexpr std::array<double, 4> weights = {55, 30, 12, 3};
    std::array<int, 4> byRarity{};

    engine::RandomGenerator generator(20240601);
    for (int i = 0; i < openings; ++i) {
        const CardList cards = pack.OpenPack(generator);
        ASSERT_EQ(cards.size(), pack.PackContents().size()) << "one card per slot";
        const auto* part = dynamic_cast<const PerformancePartCard*>(cards.back().get());
        ASSERT_NE(part, nullptr);
        // The rarity's number is used directly as the index, so the weights above must stand in
        // the order of the enum.
        ++byRarity[static_cast<std::size_t>(part->CardObject()->Rarity())];
    }
    for (std::size_t rarity = 0; rarity < weights.size(); ++rarity) {
        EXPECT_NEAR(100.0 * byRarity[rarity] / openings, weights[rarity], 2.0) << "rarity " << rarity;
    }
    EXPECT_EQ(engine::Random::state(), sharedBefore) << "a seeded draw leaves the shared generator alone";

    engine::RandomGenerator again(20240601);
    // Both generators are new, because the one above has already moved on. The lists hold shared
    // pointers, so equality means the very same card objects and not just equal contents.
    engine::RandomGenerator first(20240601);
    for (int i = 0; i < 20; ++i) {
        const CardList a = pack.OpenPack(first);
        const CardList b = pack.OpenPack(again);
        EXPECT_EQ(a, b) << "the same seed draws the same cards";
    }
}

TEST_F(PackDrawTest, GuaranteedSlotsGiveTheirOwnCardEveryTime) {
    const CardPack& pack = Pack("Pack_Standard");
    const CardList first = pack.OpenPack();
    const CardList second = pack.OpenPack();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), second.front());
    EXPECT_EQ(first.front()->CardType(), CardType::LOCAL_CURRENCY);
}

} // namespace
