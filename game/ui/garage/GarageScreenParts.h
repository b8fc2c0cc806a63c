#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace Zentavo::UI {

class LayoutHelperManager;

// Finds the parts of a garage screen built from its layout by their path below a root. A part the
// layout lacks is reported under the screen's name, so a layout and its wiring never drift apart
// silently.
class GarageScreenParts {
public:
    explicit GarageScreenParts(std::string screen);

    // The part at path below root; nullptr (reported) when the layout lacks it.
    engine::GameObject* Child(const engine::GameObject& root, const std::string& path) const;

    // The component T on the part at path; nullptr when the part (reported) or the component is missing.
    template <class T> T* ChildComponent(const engine::GameObject& root, const std::string& path) const {
        engine::GameObject* object = Child(root, path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    // Runs the layout group on the object when asked (layouts do no work by themselves).
    static LayoutHelperManager* AddLayoutHelper(engine::GameObject& object);

private:
    std::string screen_;
};

} // namespace Zentavo::UI
