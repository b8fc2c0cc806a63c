#pragma once

#include "engine/events/ScopedSubscription.h"
#include "engine/ui/UIMessages.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/tutorial/TutorialStepCondition.h"
#include "game/tutorial/conditions/OnZentavoEventCondition.h"

#include <string>

namespace Zentavo::Tutorial {

// Follows the view messages of one view (name and category): each sets the condition to whether it
// was of behaviorType, so a later opposite message clears it. ifConditionMetAtStartSkip tests at
// entry: for Show, met when such a view is visible; for Hide, met when none is.
class OnViewCondition final : public TutorialStepCondition {
public:
    std::string viewName;
    std::string categoryName;
    engine::UIViewMessage::Kind behaviorType = engine::UIViewMessage::Kind::Show;
    bool ifConditionMetAtStartSkip = false;

    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override { subscription.Reset(); }
    bool IsConditionMet() override { return isMet; }

private:
    engine::ScopedSubscription subscription;
    bool isMet = false;
};

// Met once a popup message of popUpName with that kind (show or hide) arrived since entry.
class OnPopupCondition final : public TutorialStepCondition {
public:
    std::string popUpName;
    engine::UIPopupMessage::Kind animationType = engine::UIPopupMessage::Kind::Show;

    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override { subscription.Reset(); }
    bool IsConditionMet() override { return isMet; }

private:
    engine::ScopedSubscription subscription;
    bool isMet = false;
};

// Met when, at entry, the popup for a missing currency shows for that currency.
class IsLocalCurrencyPopupCondition final : public OnZentavoEventCondition {
public:
    Common::LocalCurrencyType _localCurrencyType = Common::LocalCurrencyType::CASH;

protected:
    engine::ScopedSubscription Listen() override { return {}; }
    void TestAtEntry() override;
};

} // namespace Zentavo::Tutorial
