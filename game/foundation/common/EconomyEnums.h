/*
 * Gives each enumeration a table of its members and names, through which the helpers in
 * EnumTable.h convert stored numbers and text. The tables all live in Zentavo::Common, while
 * CardType itself belongs to Zentavo::StoreSystem. Table rows go by ascending value, which is not
 * always the order of declaration. That order is checked at compile time once EnumEntries is used
 * for the enumeration.
 */
#pragma once

#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstdint>

// Enumerations of currencies, rewards, cards and challenges. Their values are stored data: never renumber a
// member.

namespace Zentavo::Common {

// The four currencies of the wallet.
enum class LocalCurrencyType : std::int32_t {
    // EnumFromText accepts either form of a stored key: "GOLD" and "1" both give GOLD. Its name
    // match is case-sensitive, so "gold" gives nullopt.
    CASH = 0,
    GOLD = 1,
    TICKET = 2,
    FUEL = 3,
};

template <> struct EnumTable<LocalCurrencyType> {
    static constexpr std::array<EnumEntry<LocalCurrencyType>, 4> entries{{
        {LocalCurrencyType::CASH, "CASH"},
        {LocalCurrencyType::GOLD, "GOLD"},
        {LocalCurrencyType::TICKET, "TICKET"},
        {LocalCurrencyType::FUEL, "FUEL"},
    }};
};

// Where a price is paid from.
enum class CurrencyCategory : std::int32_t {
    LocalCurrency = 0,
    AdCurrency = 1,
    InAppCurrency = 2,
    SelfControlled = 3,
};

template <> struct EnumTable<CurrencyCategory> {
    static constexpr std::array<EnumEntry<CurrencyCategory>, 4> entries{{
        {CurrencyCategory::LocalCurrency, "LocalCurrency"},
        {CurrencyCategory::AdCurrency, "AdCurrency"},
        {CurrencyCategory::InAppCurrency, "InAppCurrency"},
        {CurrencyCategory::SelfControlled, "SelfControlled"},
    }};
};

// How a price compares with the usual one.
enum class PriceRatio : std::int32_t {
    // The numbers do not rank the prices: VeryCheap is 1 and Normal is 0, so comparing the values
    // with less-than would put Normal below VeryCheap.
    VeryCheap = 1,
    Cheap = 2,
    // Normal holds 0, so a value-initialised PriceRatio means the usual price.
    Normal = 0,
    Expensive = 3,
    VeryExpensive = 4,
};

template <> struct EnumTable<PriceRatio> {
    // Normal comes first here because rows follow the values. Copying the order of declaration
    // would give 1, 2, 0, 3, 4 and fail the ascending check.
    static constexpr std::array<EnumEntry<PriceRatio>, 5> entries{{
        {PriceRatio::Normal, "Normal"},
        {PriceRatio::VeryCheap, "VeryCheap"},
        {PriceRatio::Cheap, "Cheap"},
        {PriceRatio::Expensive, "Expensive"},
        {PriceRatio::VeryExpensive, "VeryExpensive"},
    }};
};

// The kinds of reward.
enum class RewardType : std::int32_t {
    CardReward = 0,
    PackReward = 1,
    SeasonPassPremium = 2,
};

template <> struct EnumTable<RewardType> {
    static constexpr std::array<EnumEntry<RewardType>, 3> entries{{
        {RewardType::CardReward, "CardReward"},
        {RewardType::PackReward, "PackReward"},
        {RewardType::SeasonPassPremium, "SeasonPassPremium"},
    }};
};

} // namespace Zentavo::Common

namespace Zentavo::StoreSystem {

// What a card gives.
enum class CardType : std::int32_t {
    CAR = 0,
    PERFORMANCE_PART = 1,
    CUSTOMIZATION_ITEM = 2,
    LOCAL_CURRENCY = 3,
    VIRTUAL_CARD = 4,
};

} // namespace Zentavo::StoreSystem

namespace Zentavo::Common {

// A specialisation must be declared in a namespace that encloses its primary template, and
// EnumTable is in Zentavo::Common. That is why StoreSystem is closed before this table, and why
// the enumeration is named with its namespace.
template <> struct EnumTable<StoreSystem::CardType> {
    static constexpr std::array<EnumEntry<StoreSystem::CardType>, 5> entries{{
        {StoreSystem::CardType::CAR, "CAR"},
        {StoreSystem::CardType::PERFORMANCE_PART, "PERFORMANCE_PART"},
        {StoreSystem::CardType::CUSTOMIZATION_ITEM, "CUSTOMIZATION_ITEM"},
        {StoreSystem::CardType::LOCAL_CURRENCY, "LOCAL_CURRENCY"},
        {StoreSystem::CardType::VIRTUAL_CARD, "VIRTUAL_CARD"},
    }};
};

// Where a challenge stands.
enum class ChallengeState : std::int32_t {
    // The values rise with progress, from 0 while running to 2 when completed, and a
    // value-initialised state is InProgress.
    InProgress = 0,
    ReadyToComplete = 1,
    Completed = 2,
};

template <> struct EnumTable<ChallengeState> {
    static constexpr std::array<EnumEntry<ChallengeState>, 3> entries{{
        {ChallengeState::InProgress, "InProgress"},
        {ChallengeState::ReadyToComplete, "ReadyToComplete"},
        {ChallengeState::Completed, "Completed"},
    }};
};

// The kinds of challenge; there is no kind 0.
enum class ChallengeMetaDataType : std::int32_t {
    // Counting starts at 1, so a value-initialised ChallengeMetaDataType is not a member:
    // IsDefined is false and EnumFromInt gives nullopt for 0. The table index is the value less
    // one, so DriftXMeters is at index 0 and PerfectShiftOnly, 19, at index 18.
    DriftXMeters = 1,
    UpgradeCar = 2,
    FinishWithOutDamage = 3,
    DragPerfectShift = 4,
    BuyCustomizationItem = 5,
    FinishXPlace = 6,
    SpeedWithCar = 7,
    FinishUnderXSeconds = 8,
    BeatBoss = 9,
    WinXRaceWithCar = 10,
    WinXRaceInARow = 11,
    ApplyPerformancePart = 12,
    ReachXPlace = 13,
    UseNitro = 14,
    WinCash = 15,
    FinishCategoryRace = 16,
    HitRacers = 17,
    UnlockCar = 18,
    PerfectShiftOnly = 19,
};

template <> struct EnumTable<ChallengeMetaDataType> {
    // A new kind needs a fresh value, a row at its ascending place and a larger size here. With
    // the size raised to 20 but no row added, the last entry would hold value 0 after 19 and fail
    // the ascending check.
    static constexpr std::array<EnumEntry<ChallengeMetaDataType>, 19> entries{{
        {ChallengeMetaDataType::DriftXMeters, "DriftXMeters"},
        {ChallengeMetaDataType::UpgradeCar, "UpgradeCar"},
        {ChallengeMetaDataType::FinishWithOutDamage, "FinishWithOutDamage"},
        {ChallengeMetaDataType::DragPerfectShift, "DragPerfectShift"},
        {ChallengeMetaDataType::BuyCustomizationItem, "BuyCustomizationItem"},
        {ChallengeMetaDataType::FinishXPlace, "FinishXPlace"},
        {ChallengeMetaDataType::SpeedWithCar, "SpeedWithCar"},
        {ChallengeMetaDataType::FinishUnderXSeconds, "FinishUnderXSeconds"},
        {ChallengeMetaDataType::BeatBoss, "BeatBoss"},
        {ChallengeMetaDataType::WinXRaceWithCar, "WinXRaceWithCar"},
        {ChallengeMetaDataType::WinXRaceInARow, "WinXRaceInARow"},
        {ChallengeMetaDataType::ApplyPerformancePart, "ApplyPerformancePart"},
        {ChallengeMetaDataType::ReachXPlace, "ReachXPlace"},
        {ChallengeMetaDataType::UseNitro, "UseNitro"},
        {ChallengeMetaDataType::WinCash, "WinCash"},
        {ChallengeMetaDataType::FinishCategoryRace, "FinishCategoryRace"},
        {ChallengeMetaDataType::HitRacers, "HitRacers"},
        {ChallengeMetaDataType::UnlockCar, "UnlockCar"},
        {ChallengeMetaDataType::PerfectShiftOnly, "PerfectShiftOnly"},
    }};
};

} // namespace Zentavo::Common
