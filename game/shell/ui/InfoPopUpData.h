#pragma once

#include <functional>
#include <string>

namespace Zentavo::UI {

// What the information popup shows, and what runs once it has closed (may be empty).
struct InfoPopUpData {
    std::string messageLocalizeKey;
    std::function<void()> OnPopupClose;
};

} // namespace Zentavo::UI
