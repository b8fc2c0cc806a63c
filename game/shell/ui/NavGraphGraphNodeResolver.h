#pragma once

#include <string>

namespace Zentavo::UI {

// Finds the node to activate in a scene's navigation graph once that scene is there. The kinds
// below carry what they search by; resolving them is the navigation's work.
class NavGraphGraphNodeResolver {
public:
    virtual ~NavGraphGraphNodeResolver() = default;

protected:
    NavGraphGraphNodeResolver() = default;
    NavGraphGraphNodeResolver(const NavGraphGraphNodeResolver&) = default;
    NavGraphGraphNodeResolver& operator=(const NavGraphGraphNodeResolver&) = default;
};

// The node that answers the framework button with this category and name.
class NavGraphResolveNodeByInputButton final : public NavGraphGraphNodeResolver {
public:
    NavGraphResolveNodeByInputButton(std::string category, std::string name)
        : buttonCategory(std::move(category)), buttonName(std::move(name)) {}

    std::string buttonCategory;
    std::string buttonName;
};

} // namespace Zentavo::UI
