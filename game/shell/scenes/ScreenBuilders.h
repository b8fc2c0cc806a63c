#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Zentavo::Managers {

// The screens of the scenes, by view name. A view whose layout file content/ui/<view>.json exists
// is built from it; the builder registered under the view's name then adds its view manager and
// game components and wires them, while the view is still asleep. A view with neither stays a
// placeholder with a title and its way-out buttons.
//
// Each screen area registers its builders once at start-up (see GameStartup).
class ScreenBuilders {
public:
    using Builder = std::function<void(engine::GameObject& view)>;

    static void Register(const std::string& viewName, Builder builder);
    static const Builder* Find(const std::string& viewName);
    static void Clear();

    // A popup template's body from its layout: the layout's root becomes root's only child,
    // filling it. False, with an error logged naming the file, when the layout cannot be used.
    static bool FillFromLayout(engine::GameObject& root, const std::string& layoutName);
};

} // namespace Zentavo::Managers
