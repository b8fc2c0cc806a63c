/*
 * Gathers the popup names as compile-time string views, so that code refers to a checked
 * identifier instead of repeating a literal. Each text equals its identifier letter for letter,
 * but the compiler does not enforce this. Renaming a constant leaves the text as it was, and
 * changing the text alters which popup is asked for.
 */
#pragma once

#include <string_view>

namespace Zentavo::Helper {

// The names under which the UI framework knows the game's popups; code opens a popup by these.
struct PopUpNameStrings {
    PopUpNameStrings() = delete;

    static constexpr std::string_view FreeRewards = "FreeRewards";
    // Two other names here begin with this text, LoadingPopUpForFirstScene and
    // LoadingPopUpRemoteOP, so a prefix comparison would mix them up.
    static constexpr std::string_view LoadingPopUp = "LoadingPopUp";
    static constexpr std::string_view AdditiveSceneLoadingPopUp = "AdditiveSceneLoadingPopUp";
    static constexpr std::string_view LoadingPopUpForFirstScene = "LoadingPopUpForFirstScene";
    static constexpr std::string_view YesAndNo = "YesAndNo";
    static constexpr std::string_view SelectCarPopUp = "SelectCarPopUp";
    static constexpr std::string_view SelectPerformancePartPopUp = "SelectPerformancePartPopUp";
    static constexpr std::string_view DailyRewards = "DailyRewards";
    static constexpr std::string_view LocalCurrencyNotAvailable = "LocalCurrencyNotAvailable";
    static constexpr std::string_view FuelCurrencyNotAvailable = "FuelCurrencyNotAvailable";
    // Some names end in "Popup" and others in "PopUp", or in neither. The spelling is part of the
    // name, so a comparison that respects case treats the two as different.
    static constexpr std::string_view ShowPackRewardsPopup = "ShowPackRewardsPopup";
    static constexpr std::string_view SkipCooldownPopup = "SkipCooldownPopup";
    static constexpr std::string_view LanguagePopUp = "LanguagePopUp";
    static constexpr std::string_view WhereToGetPopUp = "WhereToGetPopUp";
    static constexpr std::string_view GarageInventoryPopUp = "GarageInventoryPopUp";
    static constexpr std::string_view GarageMoveYourCarPopUp = "GarageMoveYourCarPopUp";
    static constexpr std::string_view GarageIsFullPopUp = "GarageIsFullPopUp";
    static constexpr std::string_view CloudSavePopUp = "CloudSavePopUp";
    static constexpr std::string_view CloudSaveProgressPopUp = "CloudSaveProgressPopUp";
    static constexpr std::string_view SeasonPassProgressPopUp = "SeasonPassProgressPopUp";
    static constexpr std::string_view InfoPopUp = "InfoPopUp";
    static constexpr std::string_view LoadingPopUpRemoteOP = "LoadingPopUpRemoteOP";
    static constexpr std::string_view StarUpPopUp = "StarUpPopUp";
    static constexpr std::string_view TutorialPopUp_JustButtonFocus = "TutorialPopUp_JustButtonFocus";
    static constexpr std::string_view TutorialPopUp_ButtonFocusWithMessage =
        "TutorialPopUp_ButtonFocusWithMessage";
    static constexpr std::string_view TutorialPopUp_ButtonFocusWithTutor =
        "TutorialPopUp_ButtonFocusWithTutor";
    static constexpr std::string_view TutorialPopUp_JustNextWithTutor = "TutorialPopUp_JustNextWithTutor";
    // This name and the next begin with "TutorialPopupData_", the four before them with
    // "TutorialPopUp_", so no single prefix covers the tutorial popups.
    static constexpr std::string_view TutorialPopupData_YesNoWithTutor = "TutorialPopupData_YesNoWithTutor";
    static constexpr std::string_view TutorialPopupData_EmptyTutorial = "TutorialPopupData_EmptyTutorial";
    static constexpr std::string_view BossTauntPopup = "BossTauntPopup";
    // WithdrawConsentPopup ends with this same text, so a search for a part of the name would find
    // both.
    static constexpr std::string_view ConsentPopup = "ConsentPopup";
    static constexpr std::string_view WithdrawConsentPopup = "WithdrawConsentPopup";
};

} // namespace Zentavo::Helper
