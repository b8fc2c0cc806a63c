#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Debug.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
}

namespace Zentavo::UI {

class LayoutHelperManager;
class UnbiasedTimerNewUI;

// Helpers for wiring a screen built from its layout: the parts are found by path below a root,
// and a part the layout lacks is reported naming the path, so a layout and its code never drift
// apart silently.
class ScreenWiring {
public:
    ScreenWiring() = delete;

    static engine::GameObject* Find(const engine::GameObject& root, std::string_view path);

    // The component T on the part at path; nullptr (reported) when the part or the component is missing.
    template <class T> static T* Get(const engine::GameObject& root, std::string_view path) {
        engine::GameObject* part = Find(root, path);
        if (part == nullptr) {
            return nullptr;
        }
        T* component = part->GetComponent<T>();
        if (component == nullptr) {
            engine::Debug::LogError("Screen " + root.name + ": \"" + std::string(path) +
                                    "\" lacks a component");
        }
        return component;
    }

    template <class T> static engine::WeakRef<T> Ref(const engine::GameObject& root, std::string_view path) {
        return engine::WeakRef<T>(Get<T>(root, path));
    }

    // The transform of the part at path; empty (reported) when the part is missing.
    static engine::WeakRef<engine::Transform> TransformAt(const engine::GameObject& root,
                                                          std::string_view path) {
        engine::GameObject* part = Find(root, path);
        return engine::WeakRef<engine::Transform>(part != nullptr ? part->transform() : nullptr);
    }

    // Adds T to the part at path; nullptr (reported) when the part is missing.
    template <class T> static T* Add(const engine::GameObject& root, std::string_view path) {
        engine::GameObject* part = Find(root, path);
        return part != nullptr ? part->AddComponent<T>() : nullptr;
    }

    // A countdown display on the part at path, whose children T1, U1, T2, U2, T3, U3 are the numbers
    // and unit labels of its three units.
    static UnbiasedTimerNewUI* AddTimer(const engine::GameObject& root, std::string_view path);

    // A layout helper on the part at path that rebuilds the layout groups and size fitters of that
    // part and of its children.
    static LayoutHelperManager* AddLayoutHelper(const engine::GameObject& root, std::string_view path);

    // The button at path runs action on each click.
    static void OnClick(const engine::GameObject& root, std::string_view path, std::function<void()> action);
};

} // namespace Zentavo::UI
