#pragma once

#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialStepAction.h"
#include "game/tutorial/TutorialStepGraph.h"

#include <memory>
#include <string>

namespace Zentavo::Tutorial {

// Writes one value under key into the step graph's scratch space when the step is entered.
class SetTempDataAction_BASE : public TutorialStepAction {
public:
    std::string key;

    void OnEnterStep(TutorialStepGraph& graph) override { graph.SetTempData(key, GetObject()); }
    virtual TutorialTempValue GetObject() = 0;
};

// A value written in the data (bool, int, float, string).
template <class T> class SetTempDataAction final : public SetTempDataAction_BASE {
public:
    T value{};
    TutorialTempValue GetObject() override { return value; }
};

// A scene object that a reference finds at that moment.
template <class T> class SetTempObjectDataAction final : public SetTempDataAction_BASE {
public:
    std::unique_ptr<TutorialReference<T>> reference;
    TutorialTempValue GetObject() override {
        T* found = reference ? reference->GetObject() : nullptr;
        return engine::WeakRef<engine::Component>(found);
    }
};

using bool_SetTempDataAction = SetTempDataAction<bool>;
using int_SetTempDataAction = SetTempDataAction<int>;
using float_SetTempDataAction = SetTempDataAction<float>;
using string_SetTempDataAction = SetTempDataAction<std::string>;
using transform_SetTempDataAction = SetTempObjectDataAction<engine::Transform>;

} // namespace Zentavo::Tutorial
