#pragma once

#include <functional>
#include <string>

namespace Zentavo::UI {

// What the yes/no popup shows and does: the yes action, the message's translation key and the
// header's (empty: the popup's default header).
struct YesNoPopUpData {
    std::function<void()> OnYesButtonClicked;
    std::string messageLocalizeKey;
    std::string headerLocalizeKey;
};

} // namespace Zentavo::UI
