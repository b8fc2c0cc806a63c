/*
 * Runs tutorial groups frame by frame, with at most one in front while the others wait in a queue
 * or listen in the background. Awake fills the queue from the self-starting graph, and Update
 * moves groups from waitingGroups to activeGroups and picks the one in front. Completing a group
 * queues its successors, asks for a save and raises an event. Groups of the manual graph come in
 * through an event and go straight to the front. The scene event sets the bit that decides whether
 * the group in front may be ticked.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialGroupGraph.h"
#include "game/tutorial/TutorialSaveDatabase_SO.h"
#include "game/tutorial/TutorialScenes.h"
#include "game/tutorial/TutorialStepGraph.h"
#include "game/tutorial/TutorialStepNode.h"
#include "game/tutorial/popups/TutorialPopUp_Base.h"

#include <algorithm>
#include <array>

namespace Zentavo::UI::Tutorial {

using Zentavo::Tutorial::TutorialGroupNode;
using Zentavo::Tutorial::TutorialScenes;

TutorialManager* TutorialManager::EnsureExists() {
    if (TutorialManager* existing = instance.get()) {
        return existing;
    }
    engine::GameObject* object = engine::GameObject::Create("-TUTORIAL MANAGER -");
    // Keeps the object across scene loads, so groups in progress and the queue are not lost when
    // the scene changes.
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<TutorialManager>();
}

engine::Button* TutorialManager::ButtonToPress() {
    return TutorialPopUp_Base::ButtonToPress();
}

// Fills only the pointers that are still null, so a graph set beforehand is kept. The graphs stay
// owned by the database's content; the manager holds plain pointers that are valid only as long as
// that content lives.
void TutorialManager::TakeGraphsFromDatabase() {
    if (tutorialSaveDatabase_SO == nullptr) {
        try {
            tutorialSaveDatabase_SO = SaveSystem::SaveManager::Instance().TutorialSaveData();
        } catch (const std::exception&) {
            // Without a save database the manager still runs: it takes no graphs here, and
            // completed groups skip the save request.
            tutorialSaveDatabase_SO = nullptr;
        }
    }
    if (tutorialSaveDatabase_SO == nullptr) {
        return;
    }
    if (const Zentavo::Tutorial::TutorialContent* content = tutorialSaveDatabase_SO->Content()) {
        if (tutorialGroupGraph == nullptr) {
            tutorialGroupGraph = content->selfStarting.get();
        }
        if (selfTriggeredTutorialGroupGraph == nullptr) {
            selfTriggeredTutorialGroupGraph = content->manual.get();
        }
    }
}

void TutorialManager::Awake() {
    PublishInstance(instance, *this, "There is more than one tutorial manager");
    if (tutorialGroupGraph == nullptr) {
        TakeGraphsFromDatabase();
    }
    isTutorialActive = false;
    activeGroups.clear();
    waitingGroups = tutorialGroupGraph != nullptr ? tutorialGroupGraph->GetNextTutorials()
                                                  : std::vector<TutorialGroupNode*>{};
}

void TutorialManager::OnEnable() {
    Common::EventManager::OnSceneReadyToPlay.Subscribe(this, &TutorialManager::OnSceneReadyToPlay);
    Common::EventManager::OnTriggerManualTutorial.Subscribe(this, &TutorialManager::TriggerTutorialStepGroup);
}

void TutorialManager::OnDisable() {
    Common::EventManager::OnSceneReadyToPlay.Unsubscribe(this, &TutorialManager::OnSceneReadyToPlay);
    Common::EventManager::OnTriggerManualTutorial.Unsubscribe(this,
                                                              &TutorialManager::TriggerTutorialStepGroup);
}

void TutorialManager::OnDestroy() {
    // A group in front is usually in activeGroups too, but a triggered one is not. The search
    // makes sure each group is abandoned once.
    if (activeTutorialGroup != nullptr &&
        std::find(activeGroups.begin(), activeGroups.end(), activeTutorialGroup) == activeGroups.end()) {
        activeTutorialGroup->Abandon();
    }
    for (TutorialGroupNode* group : activeGroups) {
        group->Abandon();
    }
    activeGroups.clear();
    activeTutorialGroup = nullptr;
}

// Gives the bit of the first table entry whose scene name matches, or 0 when none does. A scene
// missing from the table is skipped.
int TutorialManager::SceneBitOf(const std::string& sceneName) {
    using Common::SceneNames;
    constexpr std::array<std::pair<SceneNames, int>, 6> order{
        {{SceneNames::Main_Menu, TutorialScenes::MainMenu},
         {SceneNames::Racing_Base, TutorialScenes::Racing},
         {SceneNames::Store, TutorialScenes::Store},
         {SceneNames::Map_3D, TutorialScenes::ThreeDMap},
         {SceneNames::CarUnlockScene, TutorialScenes::CarUnlockScene},
         {SceneNames::FirstScene, TutorialScenes::FirstScene}}};
    const auto& table = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    for (const auto& [scene, bit] : order) {
        const auto found = table.find(scene);
        if (found != table.end() && found->second.SceneName == sceneName) {
            return bit;
        }
    }
    return 0;
}

void TutorialManager::OnSceneReadyToPlay() {
    try {
        SetActiveScene(SceneBitOf(Common::GlobalVariablesHolder_SO::Instance().CurrentSceneName));
    } catch (const std::exception&) {
        SetActiveScene(0);
    }
}

void TutorialManager::Update() {
    // A group in front whose step does not fit the scene keeps its place without being ticked. As
    // activeTutorialGroup stays set, no other group is ticked or started meanwhile.
    if (activeTutorialGroup != nullptr && activeTutorialGroup->ActiveNode != nullptr &&
        activeTutorialGroup->ActiveNode->IsSceneCompatible(activeScene)) {
        activeTutorialGroup->SetTutorialManager(this);
        if (activeTutorialGroup->Tick()) {
            CompleteTutorialGroup(activeTutorialGroup);
            activeTutorialGroup = nullptr;
        }
    } else if (activeTutorialGroup != nullptr && activeTutorialGroup->ActiveNode == nullptr) {
        CompleteTutorialGroup(activeTutorialGroup);
        activeTutorialGroup = nullptr;
    }
    // Runs in the same frame in which a group finished, so a successor can take the front at once.
    // The flag below is compared only afterwards, so such a handover raises no state change.
    if (activeTutorialGroup == nullptr) {
        activeTutorialGroup = UpdateActiveGroups();
        if (activeTutorialGroup == nullptr) {
            activeTutorialGroup = UpdateWaitingGroups();
        }
    }
    const bool nowActive = activeTutorialGroup != nullptr;
    if (nowActive != isTutorialActive) {
        isTutorialActive = nowActive;
        OnTutorialActiveStateChanged.Raise(nowActive);
    }
}

TutorialGroupNode* TutorialManager::UpdateActiveGroups() {
    for (std::size_t index = 0; index < activeGroups.size();) {
        TutorialGroupNode* group = activeGroups[index];
        group->SetTutorialManager(this);
        if (group->Tick()) {
            // The group that moves into this place is ticked from next frame on.
            CompleteTutorialGroup(group);
            // With A, B and C listed and A finishing at index 0, B slides to 0 and the loop goes
            // on at 1 with C.
            ++index;
            continue;
        }
        // The first group whose step is not a listener takes the front and ends the pass, so
        // groups behind it are not ticked. Listener groups let the loop go on.
        if (group->ActiveNode != nullptr && !group->ActiveNode->isListener) {
            return group;
        }
        ++index;
    }
    return nullptr;
}

// Starts queued groups until one needs the front; the rest stay queued. A group that finishes on
// its first tick never enters activeGroups, and successors it adds to the queue are started in
// this same loop.
TutorialGroupNode* TutorialManager::UpdateWaitingGroups() {
    while (!waitingGroups.empty() && tutorialGroupGraph != nullptr) {
        TutorialGroupNode* group = waitingGroups.front();
        waitingGroups.erase(waitingGroups.begin());
        group->SetTutorialManager(this);
        group->OnEnterNode(*tutorialGroupGraph);
        if (group->Tick()) {
            CompleteTutorialGroup(group);
            continue;
        }
        activeGroups.push_back(group);
        if (group->ActiveNode != nullptr && !group->ActiveNode->isListener) {
            return group;
        }
    }
    return nullptr;
}

void TutorialManager::CompleteTutorialGroup(TutorialGroupNode* group) {
    if (tutorialGroupGraph != nullptr) {
        group->OnExitNode(*tutorialGroupGraph);
    } else if (selfTriggeredTutorialGroupGraph != nullptr) {
        group->OnExitNode(*selfTriggeredTutorialGroupGraph);
    }
    // Does nothing for a group that is not listed, such as a triggered one or one that finished on
    // its first tick.
    std::erase(activeGroups, group);
    // Compares the pointer as well as the id, so a manual group sharing an id with a self-starting
    // one is not taken for it.
    if (tutorialGroupGraph != nullptr && tutorialGroupGraph->FindGroup(group->id) == group) {
        for (TutorialGroupNode* next : tutorialGroupGraph->GetNextTutorials(group)) {
            // Two groups can lead to the same successor. If A and B both give C, C is queued when
            // A finishes and must not be queued or entered again when B does.
            if (std::find(waitingGroups.begin(), waitingGroups.end(), next) == waitingGroups.end() &&
                std::find(activeGroups.begin(), activeGroups.end(), next) == activeGroups.end()) {
                waitingGroups.push_back(next);
            }
        }
    } else if (selfTriggeredTutorialGroupGraph != nullptr) {
        for (TutorialGroupNode* next : selfTriggeredTutorialGroupGraph->GetNextTutorials(group)) {
            waitingGroups.push_back(next);
        }
    }
    if (tutorialSaveDatabase_SO != nullptr) {
        tutorialSaveDatabase_SO->SaveAtEndOfTheFrame();
    }
    OnTutorialGroupCompleted.Raise(group->id);
}

void TutorialManager::TriggerTutorialStepGroup(const std::string& nodeName,
                                               const Common::TutorialTriggerData& data) {
    // While a tutorial is in front a trigger is ignored: entering the running group again would leave
    // its current step entered, its popup open and its listeners subscribed.
    if (activeTutorialGroup != nullptr || selfTriggeredTutorialGroupGraph == nullptr) {
        return;
    }
    TutorialGroupNode* group = selfTriggeredTutorialGroupGraph->FindGroup(nodeName);
    if (group == nullptr || group->stepGraph == nullptr) {
        return;
    }
    // The group is not added to activeGroups, so only this pointer keeps it running. The active
    // state event follows in the next Update.
    activeTutorialGroup = group;
    group->SetTutorialManager(this);
    group->OnEnterNode(*selfTriggeredTutorialGroupGraph);
    // Written after OnEnterNode, so code run on entry does not see these values yet; they are in
    // place before Update ticks the group.
    for (const auto& [key, value] : data) {
        group->stepGraph->SetTempData(key, value);
    }
}

} // namespace Zentavo::UI::Tutorial
