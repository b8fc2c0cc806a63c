#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "game/shell/ui/ElementBase.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class Driver_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// One racer on the game-over screen: place with its ordinal, finish time, the player's gap to the
// rival (red when the player was slower, green when faster), name and portrait. Names are shown as
// text only: markup in a player's name is never read as markup.
class RacerDetailGameOver final : public ElementBase {
public:
    engine::WeakRef<engine::GameObject> HideGOIfNoBeatOpponent;
    std::string playerIconAssetReference = "PlayerIcon";
    engine::WeakRef<engine::Text> positionText;
    engine::WeakRef<engine::Text> finishTimeTextMinute;
    engine::WeakRef<engine::Text> finishTimeTextSecond;
    engine::WeakRef<engine::Text> finishTimeTextMillisecond;
    engine::WeakRef<engine::Text> finishTimeDifferenceForPlayerText;
    engine::WeakRef<engine::Text> racerNameText;
    engine::Color negativeTimeColor{0.898f, 0.224f, 0.208f, 1.0f};
    engine::Color positiveTimeColor{0.298f, 0.686f, 0.314f, 1.0f};
    engine::WeakRef<engine::Image> racerImage;
    const CarSystem::Driver_SO* driverSO_onlyIsNotPlayer = nullptr;

    RacerDetailGameOver() = default;
    RacerDetailGameOver(const RacerDetailGameOver&) = default;

    // Shown for the place and each part of the time of a racer without a finish.
    static constexpr const char* NoFinishMark = "-";
    static constexpr const char* NoFinishTime = "--";

    // A racer still on the track when the race ends has no time yet: none, or an endless one.
    static bool HasFinishTime(float finishTime);

    // "1<size=15>st</size>": the place with its ordinal suffix in a smaller size; no place (0) is a dash.
    static std::string PositionText(int position);
    // The gap without a sign, minutes, seconds and hundredths of two digits each.
    static std::string DifferenceText(float difference);
    // A name safe to show in a rich text: shortened, and with its tags made plain characters.
    static std::string NameText(const std::string& name);

    void Init(bool isPlayerCar, CarSystem::CarDatabase_SO* car, int position, float finishTime,
              float difference, bool showDifference, bool hasBeatOpponentObjective,
              const CarSystem::Driver_SO* driver);
    void OnEnableInit() override;
    void OnDisableInit() override;

    bool IsPlayerCar() const { return _isPlayerCar; }

private:
    bool _isPlayerCar = false;
    CarSystem::CarDatabase_SO* _carDatabase = nullptr;
    bool hasCarDB = false;
};

} // namespace Zentavo::UI
