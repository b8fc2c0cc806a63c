/*
 * Fills one result row and handles its portrait apart from its texts. Init writes the place, time,
 * gap and name, and keeps the driver and whether the row is the player's. OnEnableInit picks the
 * portrait from those kept values and OnDisableInit clears it, so an enable before Init has been
 * given a car leaves the portrait alone. The static helpers only turn numbers and names into text
 * and touch no state of the row.
 */
#include "game/ui/race/gameover/RacerDetailGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/races/Driver_SO.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/StringHelper.h"
#include "game/services/backend/CloudBackendManager.h"

#include <cmath>
#include <string>

namespace Zentavo::UI {

namespace {

using Common::StringHelper;

void SetText(const engine::WeakRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* alive = text.get()) {
        alive->SetText(value);
    }
}

} // namespace

// The number is also part of the translation key: place 2 looks up Number_Articles/2_article and
// sets the result in the smaller size.
std::string RacerDetailGameOver::PositionText(int position) {
    if (position <= 0) {
        return NoFinishMark;
    }
    const std::string number = std::to_string(position);
    return number + "<size=15>" +
           Common::LocalizationHelper::GetTranslation("Number_Articles/" + number + "_article") + "</size>";
}

// Infinity and NaN fail the first test, zero and negative times the second. Init relies on this
// before it casts an opponent's time to int.
bool RacerDetailGameOver::HasFinishTime(float finishTime) {
    return std::isfinite(finishTime) && finishTime > 0.0f;
}

// The sign is dropped here because Init shows it by color. For -75.25 the whole part is 75 and the
// hundredths are 7525 % 100 = 25, which gives 01:15:25.
std::string RacerDetailGameOver::DifferenceText(float difference) {
    const float gap = std::fabs(difference);
    const int whole = static_cast<int>(gap);
    const int hundredths = static_cast<int>(gap * 100.0f) % 100;
    return StringHelper::NumberDoubleDigit(whole / 60) + ":" + StringHelper::NumberDoubleDigit(whole % 60) +
           ":" + StringHelper::NumberDoubleDigit(hundredths);
}

// Shortening runs first, on the raw name, so the three-byte signs put in below do not count
// towards its length. Going byte by byte is enough: in UTF-8 the bytes of the two ASCII signs
// never occur inside a longer character.
std::string RacerDetailGameOver::NameText(const std::string& name) {
    std::string shortened = StringHelper::ShortenUsername(name);
    // A "<" would open a tag; the full-width sign reads the same and is never markup.
    std::string safe;
    for (const char c : shortened) {
        if (c == '<') {
            safe += "\xEF\xBC\x9C";
        } else if (c == '>') {
            safe += "\xEF\xBC\x9E";
        } else {
            safe += c;
        }
    }
    return safe;
}

void RacerDetailGameOver::Init(bool isPlayerCar, CarSystem::CarDatabase_SO* car, int position,
                               float finishTime, float difference, bool showDifference,
                               bool hasBeatOpponentObjective, const CarSystem::Driver_SO* driver) {
    // Without a car the row is hidden, and clearing hasCarDB keeps OnEnableInit from setting a
    // portrait.
    if (car == nullptr) {
        gameObject()->SetActive(false);
        hasCarDB = false;
        return;
    }
    gameObject()->SetActive(true);
    if (engine::GameObject* hide = HideGOIfNoBeatOpponent.get()) {
        hide->SetActive(hasBeatOpponentObjective);
    }
    _isPlayerCar = isPlayerCar;
    _carDatabase = car;
    hasCarDB = true;
    driverSO_onlyIsNotPlayer = isPlayerCar ? nullptr : driver;

    // An opponent still on the track when the race ended has neither a place nor a time yet.
    const bool finished = isPlayerCar || HasFinishTime(finishTime);
    // Passing 0 makes PositionText return the dash, whatever position the caller gave for an
    // unfinished opponent.
    SetText(positionText, PositionText(finished ? position : 0));
    if (finished) {
        // The casts cut and do not round: 83.5 seconds is written as 01, 23 and 50.
        const int whole = static_cast<int>(finishTime);
        SetText(finishTimeTextMinute, StringHelper::NumberDoubleDigit(whole / 60));
        SetText(finishTimeTextSecond, StringHelper::NumberDoubleDigit(whole % 60));
        SetText(finishTimeTextMillisecond,
                StringHelper::NumberDoubleDigit(static_cast<int>(finishTime * 100.0f) % 100));
    } else {
        SetText(finishTimeTextMinute, NoFinishTime);
        SetText(finishTimeTextSecond, NoFinishTime);
        SetText(finishTimeTextMillisecond, NoFinishTime);
    }

    if (engine::Text* gap = finishTimeDifferenceForPlayerText.get()) {
        gap->gameObject()->SetActive(showDifference);
        if (showDifference) {
            // A gap of exactly 0 takes negativeTimeColor as well.
            gap->color = difference >= 0.0f ? negativeTimeColor : positiveTimeColor;
            gap->SetText(DifferenceText(difference));
        }
    }

    std::string name;
    if (isPlayerCar) {
        const auto* backend = ThirdParty::CloudBackendManager::Instance();
        name = backend != nullptr ? backend->PlayerName() : std::string();
        if (name.empty()) {
            name = Common::LocalizationHelper::GetTranslation("GAMEOVER_YOU");
        }
    } else if (driverSO_onlyIsNotPlayer != nullptr) {
        name = driverSO_onlyIsNotPlayer->DriverName();
    }
    SetText(racerNameText, NameText(name));
}

void RacerDetailGameOver::OnEnableInit() {
    ElementBase::OnEnableInit();
    engine::Image* portrait = racerImage.get();
    if (!hasCarDB || portrait == nullptr) {
        return;
    }
    portrait->SetSpriteName(_isPlayerCar || driverSO_onlyIsNotPlayer == nullptr
                                ? playerIconAssetReference
                                : driverSO_onlyIsNotPlayer->DriverIcon());
}

void RacerDetailGameOver::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (engine::Image* portrait = racerImage.get()) {
        portrait->ClearSprite();
    }
}

} // namespace Zentavo::UI
