#pragma once

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialStepCondition.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Zentavo::UI::Tutorial {

enum class CompareType { LessThan = 0, Equal = 1, NotEqual = 2, GreaterThan = 3 };

} // namespace Zentavo::UI::Tutorial

namespace Zentavo::Tutorial {

// Compares the referenced value, read once at entry, with a value read at every ask: the referenced
// value is the first operand (LessThan holds when it is smaller), and numbers compare exactly. Bools
// compare for (in)equality only; the loader refuses ordering on them. Where the second value comes
// from is the kind's: a number in the data, or a variable asset's current value.
template <class TValue> class OnMathCondition : public TutorialStepCondition {
public:
    std::unique_ptr<TutorialReference<TValue>> Reference;
    UI::Tutorial::CompareType compareType = UI::Tutorial::CompareType::Equal;

    void OnEnableInit(TutorialStepGraph&) override {
        tutorialRef = Reference ? Reference->GetObject() : TValue{};
        Resolve();
    }
    void OnDisableInit() override {}
    bool IsConditionMet() override {
        const TValue current = GetVariableValue();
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

protected:
    virtual void Resolve() {}
    virtual TValue GetVariableValue() const = 0;

private:
    TValue tutorialRef{};
};

// The second value is a number (or true/false) set in the data.
template <class TValue> class HolderOnMathCondition final : public OnMathCondition<TValue> {
public:
    TValue variableHolder{};

protected:
    TValue GetVariableValue() const override { return variableHolder; }
};

// The second value is the current value of a variable asset, named in the data and found at entry; a
// name that finds no asset is logged and reads as the type's default.
template <class TValue, class TVariable>
class VariableHolderOnMathCondition final : public OnMathCondition<TValue> {
public:
    std::string variableHolder;

protected:
    void Resolve() override {
        variable = engine::Resources::Load<TVariable>(variableHolder);
        if (variable == nullptr) {
            engine::Debug::LogWarning("Tutorial: no variable \"" + variableHolder + "\" to compare with");
        }
    }
    TValue GetVariableValue() const override { return variable != nullptr ? variable->Value : TValue{}; }

private:
    const TVariable* variable = nullptr;
};

using FloatHolderOnMathCondition = HolderOnMathCondition<float>;
using BoolHolderOnMathCondition = HolderOnMathCondition<bool>;
using FloatVariableHolderOnMathCondition = VariableHolderOnMathCondition<float, Common::FloatVariable>;
using BoolVariableHolderOnMathCondition = VariableHolderOnMathCondition<bool, Common::BoolVariable>;

} // namespace Zentavo::Tutorial
