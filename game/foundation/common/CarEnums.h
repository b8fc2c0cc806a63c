#pragma once

#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstdint>

// Enumerations of cars, races and the car catalogue. Their values are stored data: never renumber a member.

namespace Zentavo::Common {

// The three kinds of race.
enum class RaceType : std::int32_t {
    DRIFT = 0,
    DRAG = 1,
    STREET = 2,
};

template <> struct EnumTable<RaceType> {
    static constexpr std::array<EnumEntry<RaceType>, 3> entries{{
        {RaceType::DRIFT, "DRIFT"},
        {RaceType::DRAG, "DRAG"},
        {RaceType::STREET, "STREET"},
    }};
};

// A car's class; A is the best, E the lowest.
enum class CarClass : std::int32_t {
    A = 4,
    B = 3,
    C = 2,
    D = 1,
    E = 0,
};

template <> struct EnumTable<CarClass> {
    static constexpr std::array<EnumEntry<CarClass>, 5> entries{{
        {CarClass::E, "E"},
        {CarClass::D, "D"},
        {CarClass::C, "C"},
        {CarClass::B, "B"},
        {CarClass::A, "A"},
    }};
};

// The stats shown for a car.
enum class CarStatType : std::int32_t {
    TopSpeed = 0,
    Acceleration = 1,
    Handling = 2,
    Nitro = 3,
};

template <> struct EnumTable<CarStatType> {
    static constexpr std::array<EnumEntry<CarStatType>, 4> entries{{
        {CarStatType::TopSpeed, "TopSpeed"},
        {CarStatType::Acceleration, "Acceleration"},
        {CarStatType::Handling, "Handling"},
        {CarStatType::Nitro, "Nitro"},
    }};
};

// The upgradable systems of a car.
enum class CarUpgradeType : std::int32_t {
    ENGINE = 0,
    GEARBOX = 1,
    TURBO = 2,
    NITRO = 3,
    WEIGHT = 4,
    TIRES = 5,
};

template <> struct EnumTable<CarUpgradeType> {
    static constexpr std::array<EnumEntry<CarUpgradeType>, 6> entries{{
        {CarUpgradeType::ENGINE, "ENGINE"},
        {CarUpgradeType::GEARBOX, "GEARBOX"},
        {CarUpgradeType::TURBO, "TURBO"},
        {CarUpgradeType::NITRO, "NITRO"},
        {CarUpgradeType::WEIGHT, "WEIGHT"},
        {CarUpgradeType::TIRES, "TIRES"},
    }};
};

// The driving behaviour a car's kit runs with.
enum class VehicleMode : std::int32_t {
    DRIFT = 0,
    DRAG = 1,
    STREET = 2,
    STREET_DRIFT = 3,
    DRIFT_STRAIGHT = 4,
};

template <> struct EnumTable<VehicleMode> {
    static constexpr std::array<EnumEntry<VehicleMode>, 5> entries{{
        {VehicleMode::DRIFT, "DRIFT"},
        {VehicleMode::DRAG, "DRAG"},
        {VehicleMode::STREET, "STREET"},
        {VehicleMode::STREET_DRIFT, "STREET_DRIFT"},
        {VehicleMode::DRIFT_STRAIGHT, "DRIFT_STRAIGHT"},
    }};
};

// Whether the throttle is held for the player or driven by hand.
enum class CarControlType : std::int32_t {
    AUTO_GAS = 0,
    MANUEL = 1,
};

template <> struct EnumTable<CarControlType> {
    static constexpr std::array<EnumEntry<CarControlType>, 2> entries{{
        {CarControlType::AUTO_GAS, "AUTO_GAS"},
        {CarControlType::MANUEL, "MANUEL"},
    }};
};

// Automatic or hand gear shifting.
enum class GearShiftingType : std::int32_t {
    AUTO = 0,
    MANUEL = 1,
};

template <> struct EnumTable<GearShiftingType> {
    static constexpr std::array<EnumEntry<GearShiftingType>, 2> entries{{
        {GearShiftingType::AUTO, "AUTO"},
        {GearShiftingType::MANUEL, "MANUEL"},
    }};
};

// The direction of a requested gear change.
enum class GearShift : std::int32_t {
    UP = 0,
    DOWN = 1,
};

template <> struct EnumTable<GearShift> {
    static constexpr std::array<EnumEntry<GearShift>, 2> entries{{
        {GearShift::UP, "UP"},
        {GearShift::DOWN, "DOWN"},
    }};
};

// How a drag-race shift was judged.
enum class ShiftQuality : std::int32_t {
    PERFECT = 0,
    GOOD = 1,
    BAD = 2,
};

template <> struct EnumTable<ShiftQuality> {
    static constexpr std::array<EnumEntry<ShiftQuality>, 3> entries{{
        {ShiftQuality::PERFECT, "PERFECT"},
        {ShiftQuality::GOOD, "GOOD"},
        {ShiftQuality::BAD, "BAD"},
    }};
};

// What a checkpoint on a track does.
enum class CheckPointType : std::int32_t {
    DRIFT_FORCE = 0,
    STANDARD_CHECKPOINT = 1,
};

template <> struct EnumTable<CheckPointType> {
    static constexpr std::array<EnumEntry<CheckPointType>, 2> entries{{
        {CheckPointType::DRIFT_FORCE, "DRIFT_FORCE"},
        {CheckPointType::STANDARD_CHECKPOINT, "STANDARD_CHECKPOINT"},
    }};
};

// Who drives a car in a race.
enum class CarPlayerType : std::int32_t {
    PLAYER = 0,
    AI = 1,
    MULTIPLAYER_PLAYER = 2,
};

template <> struct EnumTable<CarPlayerType> {
    static constexpr std::array<EnumEntry<CarPlayerType>, 3> entries{{
        {CarPlayerType::PLAYER, "PLAYER"},
        {CarPlayerType::AI, "AI"},
        {CarPlayerType::MULTIPLAYER_PLAYER, "MULTIPLAYER_PLAYER"},
    }};
};

// A race's difficulty against the player's car.
enum class Difficulty : std::int32_t {
    EASY = 0,
    NORMAL = 1,
    HARD = 2,
    EXTREME = 3,
    LOCKED = 4,
};

template <> struct EnumTable<Difficulty> {
    static constexpr std::array<EnumEntry<Difficulty>, 5> entries{{
        {Difficulty::EASY, "EASY"},
        {Difficulty::NORMAL, "NORMAL"},
        {Difficulty::HARD, "HARD"},
        {Difficulty::EXTREME, "EXTREME"},
        {Difficulty::LOCKED, "LOCKED"},
    }};
};

// Which of the player's cars meets a race's requirements.
enum class RequirementMetState : std::int32_t {
    CurrentCarMeets = 0,
    AnotherUserCarMeets = 1,
    NONE = 2,
};

template <> struct EnumTable<RequirementMetState> {
    static constexpr std::array<EnumEntry<RequirementMetState>, 3> entries{{
        {RequirementMetState::CurrentCarMeets, "CurrentCarMeets"},
        {RequirementMetState::AnotherUserCarMeets, "AnotherUserCarMeets"},
        {RequirementMetState::NONE, "NONE"},
    }};
};

// How far a car is from being unlocked by its cards.
enum class CardUnlockStatus : std::int32_t {
    LOCKED = 0,
    LOCKED_BUT_UNLOCKABLE = 1,
    UNLOCKED = 2,
};

template <> struct EnumTable<CardUnlockStatus> {
    static constexpr std::array<EnumEntry<CardUnlockStatus>, 3> entries{{
        {CardUnlockStatus::LOCKED, "LOCKED"},
        {CardUnlockStatus::LOCKED_BUT_UNLOCKABLE, "LOCKED_BUT_UNLOCKABLE"},
        {CardUnlockStatus::UNLOCKED, "UNLOCKED"},
    }};
};

// Whether a car can gain a star.
enum class StarUpStatus : std::int32_t {
    STARUP_READY = 0,
    STARUP_NOT_READY = 1,
    MAX_OUT = 2,
};

template <> struct EnumTable<StarUpStatus> {
    static constexpr std::array<EnumEntry<StarUpStatus>, 3> entries{{
        {StarUpStatus::STARUP_READY, "STARUP_READY"},
        {StarUpStatus::STARUP_NOT_READY, "STARUP_NOT_READY"},
        {StarUpStatus::MAX_OUT, "MAX_OUT"},
    }};
};

// Locked or unlocked.
enum class LockStatus : std::int32_t {
    Locked = 0,
    Unlocked = 1,
};

template <> struct EnumTable<LockStatus> {
    static constexpr std::array<EnumEntry<LockStatus>, 2> entries{{
        {LockStatus::Locked, "Locked"},
        {LockStatus::Unlocked, "Unlocked"},
    }};
};

// The rarity of a card or item.
enum class Rarity : std::int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

template <> struct EnumTable<Rarity> {
    static constexpr std::array<EnumEntry<Rarity>, 4> entries{{
        {Rarity::Common, "Common"},
        {Rarity::Rare, "Rare"},
        {Rarity::Epic, "Epic"},
        {Rarity::Legendary, "Legendary"},
    }};
};

// The kinds of visual customization.
enum class CustomizationType : std::int32_t {
    BodyColor = 0,
    Caliper = 1,
    Window = 2,
    Decal = 3,
    RimColor = 4,
    Rim = 5,
    Neon = 6,
    Spoiler = 7,
    Camber = 8,
};

template <> struct EnumTable<CustomizationType> {
    static constexpr std::array<EnumEntry<CustomizationType>, 9> entries{{
        {CustomizationType::BodyColor, "BodyColor"},
        {CustomizationType::Caliper, "Caliper"},
        {CustomizationType::Window, "Window"},
        {CustomizationType::Decal, "Decal"},
        {CustomizationType::RimColor, "RimColor"},
        {CustomizationType::Rim, "Rim"},
        {CustomizationType::Neon, "Neon"},
        {CustomizationType::Spoiler, "Spoiler"},
        {CustomizationType::Camber, "Camber"},
    }};
};

// The finish of a paint colour.
enum class ColorMaterialType : std::int32_t {
    METALLIC = 0,
    GRADIENT = 1,
    MATTE = 2,
};

template <> struct EnumTable<ColorMaterialType> {
    static constexpr std::array<EnumEntry<ColorMaterialType>, 3> entries{{
        {ColorMaterialType::METALLIC, "METALLIC"},
        {ColorMaterialType::GRADIENT, "GRADIENT"},
        {ColorMaterialType::MATTE, "MATTE"},
    }};
};

} // namespace Zentavo::Common
