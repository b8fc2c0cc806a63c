#pragma once

#include "engine/events/Event.h"
#include "game/economy/challenges/Challenge.h"
#include "game/foundation/lifecycle/ElementClassBase.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace Zentavo::Common {

// Adds progress to the challenges of one kind registered with it. It listens to its kind's game
// events only while it holds at least one challenge: the first registration enables it (concrete
// controllers subscribe in OnEnableInit, after the base), and it disables itself (unsubscribing)
// when its list empties, by unregistering or by challenges becoming ready. Registration is not
// saved; the challenges are owned elsewhere and must outlive their registration.
class ChallengeController : public ElementClassBase {
public:
    ~ChallengeController() override = default;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    virtual void RegisterChallenge(Challenge& challenge) = 0;
    virtual void UnRegisterChallenge(Challenge& challenge) = 0;

    // Some registered challenge made progress: its owner's saved data has changed.
    static inline engine::Event<> OnChallengeProgress;

    bool IsActive() const { return isActive; }
    // The registered challenges, a challenge registered twice listed twice.
    const std::vector<Challenge*>& Challenges() const { return challenges; }

protected:
    ChallengeController() = default;

    bool isActive = false;
    std::vector<Challenge*> challenges;
};

// The controller of the description class T (exactly T: a subclass of T belongs to another kind).
template <class T> class ChallengeControllerOf : public ChallengeController {
public:
    // Ignores a challenge that is not InProgress or not of kind T. There is no test for duplicates:
    // a challenge registered twice counts twice per event.
    void RegisterChallenge(Challenge& challenge) override {
        if (challenge.ChallengeState() != ChallengeState::InProgress || !IsOwnKind(challenge)) {
            return;
        }
        if (!isActive) {
            OnEnableInit();
        }
        challenges.push_back(&challenge);
    }

    // Removes the first copy; disables the controller when that empties the list.
    void UnRegisterChallenge(Challenge& challenge) override {
        if (!isActive) {
            return;
        }
        if (IsOwnKind(challenge)) {
            const auto found = std::find(challenges.begin(), challenges.end(), &challenge);
            if (found != challenges.end()) {
                challenges.erase(found);
            }
        }
        if (isActive && challenges.empty()) {
            OnDisableInit();
        }
    }

protected:
    ChallengeControllerOf() = default;

    // Adds value to every registered challenge that passes check(challenge, description). A challenge
    // leaves the list from the event that makes it ready; the walk goes from the back so removals are
    // safe. An emptied list disables the controller.
    template <class Check> void AddValue(float value, Check&& check) {
        AddValueEach([value](const Challenge&, const T&) { return value; }, check);
    }

    // The same with a value of its own per challenge, valueOf(challenge, description).
    template <class ValueOf, class Check> void AddValueEach(ValueOf&& valueOf, Check&& check) {
        bool progressed = false;
        for (std::size_t i = challenges.size(); i-- > 0;) {
            Challenge& challenge = *challenges[i];
            const T& description = static_cast<const T&>(*challenge.ChallengeMetaData());
            if (!check(static_cast<const Challenge&>(challenge), description)) {
                continue;
            }
            challenge.AppendValue(valueOf(static_cast<const Challenge&>(challenge), description));
            progressed = true;
            if (challenge.ChallengeState() != ChallengeState::InProgress) {
                challenges.erase(challenges.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        if (isActive && challenges.empty()) {
            OnDisableInit();
        }
        if (progressed) {
            OnChallengeProgress.Raise();
        }
    }

private:
    static bool IsOwnKind(const Challenge& challenge) {
        const Common::ChallengeMetaData* metaData = challenge.ChallengeMetaData();
        return metaData != nullptr && typeid(*metaData) == typeid(T);
    }
};

} // namespace Zentavo::Common
