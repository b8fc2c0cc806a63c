#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/ui/garage/season/SeasonPassChallengeGroupContainer.h"

#include <memory>

namespace engine {
class GameObject;
class LocalizedText;
class Slider;
class Text;
} // namespace engine

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::UI {

class CounterTimeTextSetter;

// One week's challenges: open once the week has come, covered before; the next week counts down
// to its opening.
class SeasonPassWeeklyChallengeGroupContainer final : public SeasonPassChallengeGroupContainer,
                                                      public Interface::IUpdateInit {
public:
    engine::WeakRef<engine::Text> weekIntText;
    engine::WeakRef<engine::LocalizedText> localize;
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::Text> completeRatio;
    engine::WeakRef<engine::GameObject> hideChallengesGO;
    engine::WeakRef<CounterTimeTextSetter> counterTimeTextSetter;
    // Set by the challenges view before the first enable.
    int currentWeek = 0;
    std::shared_ptr<Common::UnbiasedTimerObject> nextWeeklyChallengeTimer;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    bool IsCovered() const;
    bool IsCountingDown() const { return countingDown; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool countingDown = false;
};

} // namespace Zentavo::UI
