#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace Zentavo::UI {

class StoreItemUI;

// The card templates of store offers, by the template name an offer's content gives: each makes a
// new card under a parent, asleep, for its lister to set up and enable.
class StoreItemCards {
public:
    using Builder = std::function<StoreItemUI*(engine::Transform* parent)>;

    StoreItemCards() = delete;

    static void Register(const std::string& templateName, Builder builder);
    // A new card, or nullptr (error logged) for a name no template answers to.
    static StoreItemUI* Create(const std::string& templateName, engine::Transform* parent);
    static void Clear();
};

} // namespace Zentavo::UI
