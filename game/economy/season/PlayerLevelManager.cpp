/*
 * Turns earned experience into player levels. The event handler passes each gain to AddXP, which
 * adds it to the shared record and calls LevelUp when the requirement is reached; the handler then
 * asks for a save. InitAwake has to run first, because it fetches the record and the curve from
 * the global holders, and until both are complete a gain changes nothing.
 */
#include "game/economy/season/PlayerLevelManager.h"

#include "engine/log/Debug.h"
#include "game/economy/PlayerLevelConstants_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/PlayerLevelData.h"

namespace Zentavo::Common {

void PlayerLevelManager::InitAwake() {
    saveManager = &SaveSystem::SaveManager::Instance();
    playerLevelConstants = GlobalConstantsHolder_SO::Instance().PlayerLevelConstants();
    playerLevelData = &GlobalVariablesHolder_SO::Instance().GetPlayerLevelData();
    if (!IsReady()) {
        engine::Debug::LogError("the player level needs the global constants' playerLevelConstants and the "
                                "global variables' currentLevel, xpGainedInThisLevel and "
                                "xpRequiredForNextLevel; experience is not counted");
        return;
    }
    CalculateRequiredXpForNextLevel();
}

void PlayerLevelManager::OnEnableInit() {
    // The flag makes a repeated enable subscribe once, and lets a disable without an earlier
    // enable pass without effect.
    if (!listening) {
        EventManager::OnPlayerEarnedXp.Subscribe(this, &PlayerLevelManager::EventManager_OnPlayerEarnedXp);
        listening = true;
    }
}

void PlayerLevelManager::OnDisableInit() {
    if (listening) {
        EventManager::OnPlayerEarnedXp.Unsubscribe(this, &PlayerLevelManager::EventManager_OnPlayerEarnedXp);
        listening = false;
    }
}

void PlayerLevelManager::CalculateRequiredXpForNextLevel() {
    if (IsReady()) {
        playerLevelData->XpRequiredForNextLevel()->Value =
            playerLevelConstants->GetRequiredXPAtLevel(playerLevelData->CurrentLevel()->Value);
    }
}

void PlayerLevelManager::AddXP(float xp) {
    if (!IsReady()) {
        return;
    }
    playerLevelData->LastXpGained = xp;
    FloatVariable& gained = *playerLevelData->XpGainedInThisLevel();
    gained.Value += xp;
    const float required = playerLevelData->XpRequiredForNextLevel()->Value;
    // A requirement of zero would be met by any total, so it has to be ruled out before the
    // comparison.
    if (required > 0.0f && gained.Value >= required) {
        LevelUp();
    }
}

void PlayerLevelManager::EventManager_OnPlayerEarnedXp(float xp) {
    AddXP(xp);
    // The gain has already been counted at this point; without a save manager or global variables
    // only the save request is skipped.
    if (saveManager != nullptr) {
        if (GlobalVariablesHolder_SO* globals = saveManager->GlobalVariables()) {
            globals->SaveAtEndOfTheFrame();
        }
    }
}

void PlayerLevelManager::LevelUp() {
    // Taken before CalculateRequiredXpForNextLevel overwrites the record's value with that of the
    // new level. With 120 gained against 100 required, 20 is carried over, whatever the new level
    // needs.
    const float required = playerLevelData->XpRequiredForNextLevel()->Value;
    playerLevelData->CurrentLevel()->Value += 1;
    playerLevelData->XpGainedInThisLevel()->Value -= required;
    CalculateRequiredXpForNextLevel();
    // Announced last, so that listeners reading the record find the new level, the carry-over and
    // the new requirement together.
    EventManager::PlayerLevelUp(playerLevelData->CurrentLevel()->Value);
}

// Covers the record's three variables as well as the two pointers, since the other methods
// dereference them without a check of their own.
bool PlayerLevelManager::IsReady() const {
    return playerLevelData != nullptr && playerLevelConstants != nullptr &&
           playerLevelData->CurrentLevel() != nullptr && playerLevelData->XpGainedInThisLevel() != nullptr &&
           playerLevelData->XpRequiredForNextLevel() != nullptr;
}

} // namespace Zentavo::Common
