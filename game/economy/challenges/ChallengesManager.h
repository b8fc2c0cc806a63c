#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/economy/challenges/Challenge.h"
#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <map>
#include <memory>

namespace Zentavo::Managers {

// The table from challenge kind to its controller and generator, through which the season pass
// registers, unregisters and draws challenges. A component on the persistent global object, reached
// through the global registry; it makes one controller and one generator per kind when it is
// constructed and keeps them for its whole life. Its lifecycle hooks do nothing: the controllers
// enable themselves with their first challenge.
class ChallengesManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    struct Entry {
        std::unique_ptr<Common::ChallengeController> controller;
        std::unique_ptr<ChallengeGenerator> generator;
    };

    ChallengesManager();
    ~ChallengesManager() override;
    ChallengesManager(const ChallengesManager&) = delete;
    ChallengesManager& operator=(const ChallengesManager&) = delete;

    void InitAwake() override {}
    void OnEnableInit() override {}
    void OnDisableInit() override {}

    // Hands the challenge to its kind's controller, which takes it only while it is InProgress.
    void RegisterChallenge(Common::Challenge& challenge);
    void UnRegisterChallenge(Common::Challenge& challenge);
    // One uniform kind draw (1 in 19 each), then that kind's generator draws the description.
    std::unique_ptr<Common::ChallengeMetaData> GetRandomChallenge();

    // nullptr for a number that is no kind.
    Common::ChallengeController* GetController(Common::ChallengeMetaDataType type) const;
    ChallengeGenerator* GetGenerator(Common::ChallengeMetaDataType type) const;
    const std::map<Common::ChallengeMetaDataType, Entry>& Controllers() const { return controllers; }

private:
    const Entry* Find(const Common::Challenge& challenge) const;

    std::map<Common::ChallengeMetaDataType, Entry> controllers;
};

} // namespace Zentavo::Managers
