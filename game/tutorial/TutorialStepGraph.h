#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/save/SaveableScriptableObject.h"

namespace Zentavo::UI::Tutorial {

// A free JSON object a step graph keeps with its progress; null until something is stored in it.
struct StepGraphSaveData {
    engine::reflect::Json value;

    bool operator==(const StepGraphSaveData&) const = default;
};

} // namespace Zentavo::UI::Tutorial

template <> struct engine::reflect::ValueCodec<Zentavo::UI::Tutorial::StepGraphSaveData> {
    static Json ToJson(const Zentavo::UI::Tutorial::StepGraphSaveData& data) { return data.value; }
    static void ReadJson(const Json& json, Zentavo::UI::Tutorial::StepGraphSaveData& data, ReadContext&) {
        data.value = json;
    }
    static bool IsDefault(const Zentavo::UI::Tutorial::StepGraphSaveData& data) {
        return data.value.is_null();
    }
};

namespace Zentavo::UI::Tutorial {

// One tutorial's steps and whether the player has completed it. Saved in the tutorial database as
// {"c":completed,"d":data,"id":..}; a tutorial not completed and without data is left out.
class TutorialStepGraph : public SaveSystem::SaveableScriptableObject {
public:
    bool IsCompleted = false;
    StepGraphSaveData saveData;

    bool IsDefault() const override { return !IsCompleted && saveData.value.is_null(); }
    // Not completed; the data stays.
    void SetToDefaultValues() override { IsCompleted = false; }

    static void Describe(engine::reflect::Describer<TutorialStepGraph>& d) {
        d.Field("IsCompleted", "c", &TutorialStepGraph::IsCompleted);
        d.Field("saveData", "d", &TutorialStepGraph::saveData);
        d.Base<SaveSystem::SaveableScriptableObject>();
    }
};

} // namespace Zentavo::UI::Tutorial
