#pragma once

#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialStepCondition.h"

#include <memory>

namespace Zentavo::UI::Tutorial {

enum class CompareType { LessThan = 0, Equal = 1, NotEqual = 2, GreaterThan = 3 };

} // namespace Zentavo::UI::Tutorial

namespace Zentavo::Tutorial {

// Compares the referenced value, read once at entry, with a value read at every ask: the referenced
// value is the first operand (LessThan holds when it is smaller). Bools compare for (in)equality
// only; the loader refuses ordering on them.
template <class TValue> class OnMathCondition final : public TutorialStepCondition {
public:
    std::unique_ptr<TutorialReference<TValue>> Reference;
    UI::Tutorial::CompareType compareType = UI::Tutorial::CompareType::Equal;
    // The value the referenced one is compared with, as the data sets it.
    TValue variableHolder{};

    void OnEnableInit(TutorialStepGraph&) override {
        tutorialRef = Reference ? Reference->GetObject() : TValue{};
    }
    void OnDisableInit() override {}
    bool IsConditionMet() override {
        const TValue current = variableHolder;
        switch (compareType) {
        case UI::Tutorial::CompareType::Equal:
            return tutorialRef == current;
        case UI::Tutorial::CompareType::NotEqual:
            return tutorialRef != current;
        case UI::Tutorial::CompareType::LessThan:
            if constexpr (!std::is_same_v<TValue, bool>) {
                return tutorialRef < current;
            }
            return false;
        case UI::Tutorial::CompareType::GreaterThan:
            if constexpr (!std::is_same_v<TValue, bool>) {
                return tutorialRef > current;
            }
            return false;
        }
        return false;
    }

private:
    TValue tutorialRef{};
};

using FloatHolderOnMathCondition = OnMathCondition<float>;
using BoolHolderOnMathCondition = OnMathCondition<bool>;

} // namespace Zentavo::Tutorial
