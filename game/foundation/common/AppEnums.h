/*
 * Pairs each enumeration with an EnumTable specialisation listing its members and their exact
 * names. The helpers in EnumTable.h search these tables to turn stored integers or text into
 * members and members back into names. A member left out of its table still compiles, but
 * EnumFromInt then answers nullopt for its value and EnumName gives an empty name. A change to an
 * enumeration therefore needs the same change in its table.
 */
#pragma once

#include "game/foundation/common/EnumTable.h"

#include <array>
#include <cstdint>

// Enumerations of scenes, settings, sound and services. Their values are stored data: never renumber a
// member.

namespace Zentavo::Common {

// The game's scenes; the global constants map each to its load name. Dummy is the empty scene
// shown while the game reloads in place.
enum class SceneNames : std::int32_t {
    Main_Menu = 0,
    Map_3D = 1,
    Store = 2,
    DriftTrack_D = 3,
    Test2 = 4,
    DragScene = 5,
    AmalfiStreet_Base = 6,
    FirstScene = 7,
    Garage = 8,
    Map_3D_Additive = 9,
    AmalfiDrift_Base = 10,
    RaceTrack_D = 11,
    CarShowRoom = 12,
    Racing_Base = 13,
    CarUnlockScene = 14,
    StoreCarListScene = 15,
    RaceTrack_C = 16,
    DriftTrack_C = 17,
    RaceTrack_B = 18,
    // The values jump from 18 to 1000, so a scene's value is not its place in the table: Dummy
    // sits at index 19. EnumFromInt gives nullopt for 19 to 999.
    Dummy = 1000,
};

template <> struct EnumTable<SceneNames> {
    // The size must equal the number of rows. One row too few leaves a last entry with value 0 and
    // no name, which breaks the ascending check after 1000; one too many does not compile.
    static constexpr std::array<EnumEntry<SceneNames>, 20> entries{{
        {SceneNames::Main_Menu, "Main_Menu"},
        {SceneNames::Map_3D, "Map_3D"},
        {SceneNames::Store, "Store"},
        {SceneNames::DriftTrack_D, "DriftTrack_D"},
        {SceneNames::Test2, "Test2"},
        {SceneNames::DragScene, "DragScene"},
        {SceneNames::AmalfiStreet_Base, "AmalfiStreet_Base"},
        {SceneNames::FirstScene, "FirstScene"},
        {SceneNames::Garage, "Garage"},
        {SceneNames::Map_3D_Additive, "Map_3D_Additive"},
        {SceneNames::AmalfiDrift_Base, "AmalfiDrift_Base"},
        {SceneNames::RaceTrack_D, "RaceTrack_D"},
        {SceneNames::CarShowRoom, "CarShowRoom"},
        {SceneNames::Racing_Base, "Racing_Base"},
        {SceneNames::CarUnlockScene, "CarUnlockScene"},
        {SceneNames::StoreCarListScene, "StoreCarListScene"},
        {SceneNames::RaceTrack_C, "RaceTrack_C"},
        {SceneNames::DriftTrack_C, "DriftTrack_C"},
        {SceneNames::RaceTrack_B, "RaceTrack_B"},
        {SceneNames::Dummy, "Dummy"},
    }};
};

// The graphics quality levels.
enum class QualitySettings : std::int32_t {
    LOW = 0,
    MEDIUM = 1,
    HIGH = 2,
    ADVANCED = 3,
};

template <> struct EnumTable<QualitySettings> {
    static constexpr std::array<EnumEntry<QualitySettings>, 4> entries{{
        {QualitySettings::LOW, "LOW"},
        {QualitySettings::MEDIUM, "MEDIUM"},
        {QualitySettings::HIGH, "HIGH"},
        {QualitySettings::ADVANCED, "ADVANCED"},
    }};
};

// Render resolution as a percentage of the screen's.
enum class ResolutionRatio : std::int32_t {
    // No member has the value 0, so a value-initialised ResolutionRatio is undefined and
    // EnumToString prints it as 0. Conversion is exact and never rounds: 90 gives Low, 85 gives
    // nullopt.
    Very_Low = 80,
    Low = 90,
    Medium = 95,
    High = 100,
    Best = 1000,
};

template <> struct EnumTable<ResolutionRatio> {
    static constexpr std::array<EnumEntry<ResolutionRatio>, 5> entries{{
        {ResolutionRatio::Very_Low, "Very_Low"},
        {ResolutionRatio::Low, "Low"},
        {ResolutionRatio::Medium, "Medium"},
        {ResolutionRatio::High, "High"},
        {ResolutionRatio::Best, "Best"},
    }};
};

// The music tracks.
enum class Music : std::int32_t {
    NONE = 0,
    MainMenu = 1,
    Racing = 2,
};

template <> struct EnumTable<Music> {
    static constexpr std::array<EnumEntry<Music>, 3> entries{{
        {Music::NONE, "NONE"},
        {Music::MainMenu, "MainMenu"},
        {Music::Racing, "Racing"},
    }};
};

// The ambiance sounds.
enum class Ambiance : std::int32_t {
    NONE = 0,
    // Music has a MainMenu with the same name and the same value 1, so neither the stored text nor
    // the number tells which enumeration it belongs to; the reader must pick the type.
    MainMenu = 1,
    // The class members run from lowest to best as CarClass does, but two higher: E is 0 there and
    // 2 here, A is 4 there and 6 here.
    E_Class = 2,
    D_Class = 3,
    C_Class = 4,
    B_Class = 5,
    A_Class = 6,
};

template <> struct EnumTable<Ambiance> {
    static constexpr std::array<EnumEntry<Ambiance>, 7> entries{{
        {Ambiance::NONE, "NONE"},
        {Ambiance::MainMenu, "MainMenu"},
        {Ambiance::E_Class, "E_Class"},
        {Ambiance::D_Class, "D_Class"},
        {Ambiance::C_Class, "C_Class"},
        {Ambiance::B_Class, "B_Class"},
        {Ambiance::A_Class, "A_Class"},
    }};
};

// The player's answer to the data-consent question.
enum class ConsentState : std::int32_t {
    // Zero is Unknown, so a value-initialised state reads as unanswered and not as consent.
    Unknown = 0,
    Approved = 1,
    NotApproved = 2,
};

template <> struct EnumTable<ConsentState> {
    static constexpr std::array<EnumEntry<ConsentState>, 3> entries{{
        {ConsentState::Unknown, "Unknown"},
        {ConsentState::Approved, "Approved"},
        {ConsentState::NotApproved, "NotApproved"},
    }};
};

// Whether the player is under EU consent rules.
enum class ConsentEUState : std::int32_t {
    // With three states, a test for not EU also lets Unknown through; compare with NonEU when the
    // answer must be known.
    Unknown = 0,
    EU = 1,
    NonEU = 2,
};

template <> struct EnumTable<ConsentEUState> {
    static constexpr std::array<EnumEntry<ConsentEUState>, 3> entries{{
        {ConsentEUState::Unknown, "Unknown"},
        {ConsentEUState::EU, "EU"},
        {ConsentEUState::NonEU, "NonEU"},
    }};
};

// The kinds of rewarded video.
enum class RewardedType : std::int32_t {
    CHANGE_THIS = 0,
};

template <> struct EnumTable<RewardedType> {
    static constexpr std::array<EnumEntry<RewardedType>, 1> entries{{
        {RewardedType::CHANGE_THIS, "CHANGE_THIS"},
    }};
};

} // namespace Zentavo::Common
