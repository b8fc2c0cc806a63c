#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/CarEnums.h"
#include "game/tutorial/StepTransition.h"
#include "game/tutorial/TutorialGraph_Base.h"
#include "game/tutorial/TutorialStepNode.h"

#include <map>
#include <string>
#include <type_traits>
#include <variant>

namespace Zentavo::Tutorial {

// A free JSON object a step graph keeps with its progress; null until something is stored in it.
struct StepGraphSaveData {
    engine::reflect::Json value;

    bool operator==(const StepGraphSaveData&) const = default;
};

// A value in a step graph's scratch space: nothing, a plain value, or a scene object (held by a
// handle, so an object that is destroyed reads as null).
using TutorialTempValue = std::variant<std::monostate, bool, int, float, Common::CarUpgradeType, std::string,
                                       engine::WeakRef<engine::Component>>;

} // namespace Zentavo::Tutorial

template <> struct engine::reflect::ValueCodec<Zentavo::Tutorial::StepGraphSaveData> {
    static Json ToJson(const Zentavo::Tutorial::StepGraphSaveData& data) { return data.value; }
    static void ReadJson(const Json& json, Zentavo::Tutorial::StepGraphSaveData& data, ReadContext&) {
        data.value = json;
    }
    static bool IsDefault(const Zentavo::Tutorial::StepGraphSaveData& data) { return data.value.is_null(); }
};

namespace Zentavo::Tutorial {

// One tutorial's steps, and whether the player has completed it. The steps come from the tutorial
// content; what is saved (in the tutorial database, as {"c":completed,"d":data,"id":..}) is only the
// completion and the free data, and a tutorial not completed and without data is left out.
//
// The scratch space (temporary data) is how actions, conditions, references and a manual trigger's
// parameters talk while the tutorial runs; it is never saved and never cleared. Reading a key of
// another type than stored logs the mismatch and gives the type's default.
class TutorialStepGraph : public TutorialGraph<TutorialStepNode, StepTransition> {
public:
    bool IsCompleted = false;
    StepGraphSaveData saveData;
    std::map<std::string, TutorialTempValue> tempData;
    TutorialStepNode* entryNode = nullptr;

    bool IsDefault() const override { return !IsCompleted && saveData.value.is_null(); }
    // Not completed; the data stays.
    void SetToDefaultValues() override { IsCompleted = false; }
    void DeleteNode(Node_Base* node) override;

    void SetTempData(const std::string& key, TutorialTempValue value);
    // A plain value (bool, int, float, CarUpgradeType, std::string) or a component type (the stored
    // object as that type: T* , null when absent, gone or of another type).
    template <class T> auto GetTempData(const std::string& key) const {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return dynamic_cast<T*>(GetTempComponent(key));
        } else {
            const auto found = tempData.find(key);
            if (found == tempData.end() || std::holds_alternative<std::monostate>(found->second)) {
                return T{};
            }
            if (const T* value = std::get_if<T>(&found->second)) {
                return *value;
            }
            ReportTypeMismatch(key);
            return T{};
        }
    }
    // The stored scene object, or null.
    engine::Component* GetTempComponent(const std::string& key) const;

    // The saved free data under key, converted to T; T's default when absent or not convertible.
    template <class T> T GetSaveData(const std::string& key) const {
        if (!saveData.value.is_object() || !saveData.value.contains(key)) {
            return T{};
        }
        try {
            return saveData.value.at(key).get<T>();
        } catch (const std::exception&) {
            ReportTypeMismatch(key);
            return T{};
        }
    }
    // Stores value under key, replacing what was there; the data object is made on the first write.
    template <class T> void SetSaveData(const std::string& key, const T& value) {
        if (!saveData.value.is_object()) {
            saveData.value = engine::reflect::Json::object();
        }
        saveData.value[key] = value;
    }

    static void Describe(engine::reflect::Describer<TutorialStepGraph>& d) {
        d.Field("IsCompleted", "c", &TutorialStepGraph::IsCompleted);
        d.Field("saveData", "d", &TutorialStepGraph::saveData);
        d.Base<SaveSystem::SaveableScriptableObject>();
    }

private:
    void ReportTypeMismatch(const std::string& key) const;
};

} // namespace Zentavo::Tutorial
