/*
 * Gives compile-time names to the event strings, so that a misspelt constant fails to compile
 * where a misspelt literal would not. Changing a text here compiles everywhere, yet it breaks the
 * match with the navigation graph unless the graph changes too.
 */
#pragma once

#include <string_view>

namespace Zentavo::Helper {

// The game events the UI framework's navigation graph reacts to, sent by name.
struct GameEventNameStrings {
    // A holder of static constants only, so no instance can be made.
    GameEventNameStrings() = delete;

    // Known to the navigation graph under the longer name.
    static constexpr std::string_view CustomizationBodyPaint = "GoToCustomizationBodyPaint";
    static constexpr std::string_view GoToAllCarsStoreFromPopUp = "GoToAllCarsStoreFromPopUp";
    // This text is also the beginning of the next one, so the two are told apart only by comparing
    // whole strings.
    static constexpr std::string_view OnViewIsOnAnotherScene = "OnViewIsOnAnotherScene";
    static constexpr std::string_view OnViewIsOnAnotherScene_Manual = "OnViewIsOnAnotherScene_Manual";
    static constexpr std::string_view OnStoreSceneLoadRequest = "OnStoreSceneLoadRequest";
    static constexpr std::string_view OnLoadPreviousScene = "OnLoadPreviousScene";
    static constexpr std::string_view BackFromCustomization = "BackFromCustomization";
    static constexpr std::string_view BackFromCustomizationControl = "BackFromCustomizationControl";
    static constexpr std::string_view OnShowGameOverView = "OnShowGameOverView";
    static constexpr std::string_view BackFromSeasonPass = "BackFromSeasonPass";
    static constexpr std::string_view StartLoadScene = "StartLoadScene";
    static constexpr std::string_view CarUnlockFinished = "CarUnlockFinished";
    static constexpr std::string_view ConsentApproved = "ConsentApproved";
};

} // namespace Zentavo::Helper
