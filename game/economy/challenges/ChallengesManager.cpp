/*
 * Routes each challenge to the controller of its kind and draws new descriptions from the
 * generators. The constructor fills one map with an entry per enumeration value, and later calls
 * only look entries up. Registration goes through Find, which filters out whatever has no usable
 * controller, so such challenges are silently ignored.
 */
#include "game/economy/challenges/ChallengesManager.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeKinds.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::Managers {

ChallengesManager::ChallengesManager() {
    for (const Common::ChallengeMetaDataType type : Common::EnumValues<Common::ChallengeMetaDataType>()) {
        controllers.emplace(type,
                            Entry{ChallengeKinds::MakeController(type), ChallengeKinds::MakeGenerator(type)});
    }
}

ChallengesManager::~ChallengesManager() {
    // Controllers still holding challenges are listening to the hubs; they stop before they go.
    for (auto& [type, entry] : controllers) {
        // A kind may have no controller, so the pointer is tested before it is used.
        if (entry.controller != nullptr && entry.controller->IsActive()) {
            entry.controller->OnDisableInit();
        }
    }
}

void ChallengesManager::RegisterChallenge(Common::Challenge& challenge) {
    if (const Entry* entry = Find(challenge)) {
        entry->controller->RegisterChallenge(challenge);
    }
}

void ChallengesManager::UnRegisterChallenge(Common::Challenge& challenge) {
    if (const Entry* entry = Find(challenge)) {
        entry->controller->UnRegisterChallenge(challenge);
    }
}

std::unique_ptr<Common::ChallengeMetaData> ChallengesManager::GetRandomChallenge() {
    // The drawn index is shifted by one because kinds are numbered from 1: with 19 entries, 0 to
    // 18 becomes 1 to 19. A gap in the numbering would make GetGenerator return nullptr for that
    // draw.
    const int kind = engine::Random::Range(0, static_cast<int>(controllers.size())) + 1;
    ChallengeGenerator* generator = GetGenerator(static_cast<Common::ChallengeMetaDataType>(kind));
    return generator == nullptr ? nullptr : generator->GetRandomChallenge();
}

Common::ChallengeController* ChallengesManager::GetController(Common::ChallengeMetaDataType type) const {
    const auto found = controllers.find(type);
    return found == controllers.end() ? nullptr : found->second.controller.get();
}

ChallengeGenerator* ChallengesManager::GetGenerator(Common::ChallengeMetaDataType type) const {
    const auto found = controllers.find(type);
    return found == controllers.end() ? nullptr : found->second.generator.get();
}

const ChallengesManager::Entry* ChallengesManager::Find(const Common::Challenge& challenge) const {
    const Common::ChallengeMetaData* metaData = challenge.ChallengeMetaData();
    if (metaData == nullptr) {
        return nullptr;
    }
    const auto found = controllers.find(metaData->GetChallengeMetaDataType());
    // An entry without a controller counts as not found, which lets the callers dereference
    // entry->controller without a test.
    return found == controllers.end() || found->second.controller == nullptr ? nullptr : &found->second;
}

} // namespace Zentavo::Managers
