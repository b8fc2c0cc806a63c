/*
 * Makes the economy's classes known to the reflection and asset systems, so that content can name
 * them and other assets can refer to them. Two specializations supply reference types for pointers
 * held by foundation classes. The registration function then lists the asset classes and touches
 * the base of each polymorphic family.
 */
#include "game/economy/EconomyAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/PlayerLevelConstants_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/cards/CardPack.h"
#include "game/economy/cards/CardPool.h"
#include "game/economy/cards/VirtualCardObjectBase.h"
#include "game/economy/challenges/ChallengeMetaData.h"
#include "game/economy/currency/Currency.h"
#include "game/economy/currency/CurrencyVariableStatic.h"
#include "game/economy/season/SeasonPassHolder_SO.h"
#include "game/economy/season/SeasonPassPremiumReward.h"
#include "game/economy/store/DailyRewardsHolder_SO.h"
#include "game/economy/store/Reward_Base.h"
#include "game/economy/store/StoreItem.h"

// The reference types of the economy's assets that the foundation's holders point at (the wallet of
// the global variables, the player-level constants of the global constants); the foundation only
// declares them.
template <>
const engine::reflect::TypeInfo&
engine::reflect::TypeOf<Zentavo::Common::Currency::LocalCurrencyManager_SO*>() {
    // A function-local static is built on the first call and kept, so the returned reference stays
    // valid and each call gives the same object.
    static const TypedAssetReferenceType<Zentavo::Common::Currency::LocalCurrencyManager_SO> type;
    return type;
}

template <>
const engine::reflect::TypeInfo& engine::reflect::TypeOf<Zentavo::Common::PlayerLevelConstants_SO*>() {
    static const TypedAssetReferenceType<Zentavo::Common::PlayerLevelConstants_SO> type;
    return type;
}

namespace Zentavo::StoreSystem {

void RegisterEconomyAssetTypes() {
    using engine::AssetTypes;
    // The string, not the C++ class name, is what "$type" in content is matched against. Renaming
    // a class leaves content working as long as its string stays the same.
    AssetTypes::Register<StoreVariables_SO>("StoreVariables_SO");
    AssetTypes::Register<Common::Currency::LocalCurrencyManager_SO>("LocalCurrencyManager_SO");
    AssetTypes::Register<Common::Stock_SO>("Stock_SO");
    AssetTypes::Register<StoreItem>("StoreItem");
    AssetTypes::Register<CardPack>("CardPack");
    AssetTypes::Register<Common::DailyRewardsHolder_SO>("DailyRewardsHolder_SO");
    AssetTypes::Register<Common::Currency::CurrencyVariableStatic>("CurrencyVariableStatic");
    AssetTypes::Register<SeasonPassHolder_SO>("SeasonPassHolder_SO");
    AssetTypes::Register<Common::PlayerLevelConstants_SO>("PlayerLevelConstants_SO");

    // Describing a family's base registers its kinds.
    engine::reflect::ObjectTypeOf<Currency>();
    engine::reflect::ObjectTypeOf<Card>();
    engine::reflect::ObjectTypeOf<CardPool>();
    engine::reflect::ObjectTypeOf<PackContent_Base>();
    engine::reflect::ObjectTypeOf<VirtualCardObjectBase>();
    engine::reflect::ObjectTypeOf<Common::Reward_Base>();
    // This reward kind is added through its own call, separately from the Reward_Base line above,
    // so removing either line is not made up for by the other.
    SeasonPassPremiumReward::RegisterKind();
    engine::reflect::ObjectTypeOf<Common::ChallengeMetaData>();
}

} // namespace Zentavo::StoreSystem
