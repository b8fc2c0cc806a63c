// The saved polymorphic families: what start-up registers and how a kind with no entry reads.

#include "engine/reflect/Describer.h"
#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/cards/Card.h"
#include "game/economy/cards/CardPool.h"
#include "game/economy/cards/PackContent_Base.h"
#include "game/economy/cards/VirtualCardObjectBase.h"
#include "game/economy/cards/VirtualCardPool.h"
#include "game/economy/challenges/ChallengeMetaData.h"
#include "game/economy/store/Reward_Base.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeindex>
#include <vector>

namespace {

using engine::reflect::PolymorphicRegistry;
using Zentavo::Managers::RegisterAbstractSubTypeConverters;

// Sorts the kinds so that the order of registration does not matter. A base that was never
// registered gives an empty list, which matches no row of the table below.
std::vector<std::int64_t> KindsOf(std::type_index base) {
    const auto* family = PolymorphicRegistry::Find(base);
    std::vector<std::int64_t> kinds;
    if (family != nullptr) {
        for (const auto& entry : family->Entries()) {
            kinds.push_back(entry.kind);
        }
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// The smallest object with a field of the base type Card, so reading it has to find the concrete
// type through the registered kinds.
struct CardHolder {
    std::shared_ptr<Zentavo::StoreSystem::Card> card;
    static void Describe(engine::reflect::Describer<CardHolder>& d) {
        d.Field("card", "c", &CardHolder::card);
    }
};

TEST(PolymorphicFamilies, StartUpRegistersEveryFamilyWithItsKinds) {
    // Both tests call this, so each can run alone, and a second call in the same process must do
    // no harm.
    RegisterAbstractSubTypeConverters::InitializeAll();
    ASSERT_TRUE(RegisterAbstractSubTypeConverters::IsInitialized());
    std::vector<std::int64_t> challenges;
    for (std::int64_t kind = 1; kind <= 19; ++kind) {
        challenges.push_back(kind);
    }
    // The lists are exact: adding or removing a kind fails here until its row is changed. Card
    // stops at 3, and the next test depends on kind 4 being absent.
    const std::pair<std::type_index, std::vector<std::int64_t>> table[] = {
        {typeid(Zentavo::Common::ChallengeMetaData), challenges},
        {typeid(Zentavo::Common::Reward_Base), {0, 1, 2}},
        {typeid(Zentavo::StoreSystem::Card), {0, 1, 2, 3}},
        {typeid(Zentavo::StoreSystem::PackContent_Base), {0, 1}},
        {typeid(Zentavo::StoreSystem::CardPool), {0, 1, 2, 3, 4}},
        {typeid(Zentavo::StoreSystem::VirtualCardObjectBase), {0}},
    };
    for (const auto& [base, kinds] : table) {
        EXPECT_EQ(KindsOf(base), kinds) << base.name();
    }
}

TEST(PolymorphicFamilies, AVirtualCardReadsOnlyWhereTheVirtualCardTypeIsNamed) {
    RegisterAbstractSubTypeConverters::InitializeAll();
    CardHolder holder;
    // The "l" of 4 names a kind that the Card family does not have, so the read reports an error
    // and the pointer stays null.
    const auto outcome = Zentavo::SaveSystem::ReadSaveText(holder, R"({"c":{"l":4,"co":{}}})");
    ASSERT_TRUE(outcome.HasErrors());
    EXPECT_NE(outcome.Describe().find("key not found"), std::string::npos) << outcome.Describe();
    EXPECT_EQ(holder.card, nullptr);

    // The same card text reads without error here, because the pool names the virtual card type
    // itself and needs no entry in the Card family.
    Zentavo::StoreSystem::VirtualCardPool pool;
    const auto poolOutcome =
        Zentavo::SaveSystem::ReadSaveText(pool, R"({"cd":{"0":{"c":[{"l":4,"co":{}}]}}})");
    EXPECT_TRUE(poolOutcome.IsClean()) << poolOutcome.Describe();
}

} // namespace
