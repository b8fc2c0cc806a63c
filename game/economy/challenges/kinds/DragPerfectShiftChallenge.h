/*
 * Declares the perfect shift challenge: its data, the generator that draws a target and the
 * controller that counts shifts. The data adds no fields of its own to the shared base, because
 * the target is the whole condition.
 */
#pragma once

#include "game/economy/challenges/ChallengeController.h"
#include "game/economy/challenges/ChallengeGenerator.h"

namespace Zentavo::Managers {

// Make a number of perfect drag shifts.
class DragPerfectShiftChallenge final : public Common::ChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::DragPerfectShift;
    }

    static void Describe(engine::reflect::Describer<DragPerfectShiftChallenge>& d);
};

class DragPerfectShiftChallengeGenerator final : public ChallengeGeneratorOf<DragPerfectShiftChallenge> {
public:
    std::unique_ptr<DragPerfectShiftChallenge> GetRandomChallengeTyped() override;
};

class DragPerfectShiftChallengeController final
    : public Common::ChallengeControllerOf<DragPerfectShiftChallenge> {
public:
    // Subscribes to the shift event; OnDisableInit must undo it with the same handler.
    void OnEnableInit() override;
    void OnDisableInit() override;

    // quality is a ShiftQuality value.
    void OnDragShiftQuality(int quality);
};

} // namespace Zentavo::Managers
