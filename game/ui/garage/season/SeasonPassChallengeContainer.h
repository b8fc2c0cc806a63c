#pragma once

#include "game/shell/ui/Button_Base.h"

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace Zentavo::Common {
class Challenge;
}

namespace Zentavo::UI {

// One challenge row of the season pass: what to do, how far along, and, once it is ready, a tap
// that completes it for a fixed amount of season experience.
class SeasonPassChallengeContainer final : public Button_Base {
public:
    static constexpr float ClaimXp = 1000.0f;

    engine::WeakRef<engine::GameObject> completedPanel;
    engine::WeakRef<engine::Text> nameText;
    engine::WeakRef<engine::Text> progressText;
    engine::WeakRef<engine::Slider> slider;

    void Init(Common::Challenge* challengeToShow, int groupId, int index);
    void FirstInit() override;
    void OnClick() override;

    Common::Challenge* GetChallenge() const { return challenge; }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    Common::Challenge* challenge = nullptr;
    int id = 0;
    int _index = 0;
};

} // namespace Zentavo::UI
