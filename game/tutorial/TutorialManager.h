#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace Zentavo::Tutorial {
class TutorialGroupGraph;
class TutorialGroupNode;
} // namespace Zentavo::Tutorial

namespace Zentavo::UI::Tutorial {

class TutorialSaveDatabase_SO;

// Runs the tutorials, every frame. Groups of the self-starting graph are offered (waiting), then
// started (active); at most one of them is in front (the active tutorial group), and while one is,
// the others wait untouched. Listener groups sit among the active ones and are ticked only when
// nothing is in front. A completed group is marked, its successors are offered, and the tutorial
// database saves at the end of the frame. Manual tutorials start only by name, through the common
// hub's manual trigger, and only when nothing is in front.
//
// One manager serves the whole game: it outlives scene loads so it sees every scene-ready and a
// tutorial can lead the player from one scene into the next. EnsureExists makes it on first need;
// the scene builders call it.
class TutorialManager final : public Common::ReferenceManager_Base {
public:
    // true when a tutorial comes to the front after none, false when the last one leaves it.
    static inline engine::Event<bool> OnTutorialActiveStateChanged;
    // The id of a group that was just completed.
    static inline engine::Event<const std::string&> OnTutorialGroupCompleted;

    TutorialSaveDatabase_SO* tutorialSaveDatabase_SO = nullptr;
    Zentavo::Tutorial::TutorialGroupGraph* tutorialGroupGraph = nullptr;
    Zentavo::Tutorial::TutorialGroupGraph* selfTriggeredTutorialGroupGraph = nullptr;

    static TutorialManager* Instance() { return instance.get(); }
    // The game's manager, made (persistent, with the graphs of the tutorial database) when there is none.
    static TutorialManager* EnsureExists();

    // For the game's scripted player, each frame: the button the open tutorial popup wants pressed,
    // once it has finished showing; null when there is none (or no tutorial runs).
    static engine::Button* ButtonToPress();

    int ActiveScene() const { return activeScene; }
    bool IsTutorialActive() const { return isTutorialActive; }
    Zentavo::Tutorial::TutorialGroupNode* ActiveTutorialGroup() const { return activeTutorialGroup; }
    const std::vector<Zentavo::Tutorial::TutorialGroupNode*>& WaitingGroups() const { return waitingGroups; }
    const std::vector<Zentavo::Tutorial::TutorialGroupNode*>& ActiveGroups() const { return activeGroups; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The running tutorials stop where they are (a reload of the game, the end of the process): their
    // steps are left, so no popup or listener outlives the manager; they start over with the next one.
    void OnDestroy() override;

    void OnSceneReadyToPlay();
    // What a scene-ready does once the scene's bit is known.
    void SetActiveScene(int sceneBit) { activeScene = sceneBit; }
    void TriggerTutorialStepGroup(const std::string& nodeName, const Common::TutorialTriggerData& data);
    // The scene bit of a scene's load name (0 when it is none of the tutorial's scenes).
    static int SceneBitOf(const std::string& sceneName);

private:
    Zentavo::Tutorial::TutorialGroupNode* UpdateActiveGroups();
    Zentavo::Tutorial::TutorialGroupNode* UpdateWaitingGroups();
    void CompleteTutorialGroup(Zentavo::Tutorial::TutorialGroupNode* group);
    void TakeGraphsFromDatabase();

    static inline engine::WeakRef<TutorialManager> instance;

    std::vector<Zentavo::Tutorial::TutorialGroupNode*> waitingGroups;
    std::vector<Zentavo::Tutorial::TutorialGroupNode*> activeGroups;
    Zentavo::Tutorial::TutorialGroupNode* activeTutorialGroup = nullptr;
    int activeScene = 0;
    bool isTutorialActive = false;
};

} // namespace Zentavo::UI::Tutorial
