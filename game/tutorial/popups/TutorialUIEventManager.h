#pragma once

#include "engine/events/Event.h"

namespace Zentavo::UI::Tutorial {

struct TutorialPopupData;

// The tutorial popups' hub: a tutorial popup closed (raised as it is destroyed) and an answer of a
// yes/no popup (raised before it starts hiding). Conditions of tutorial steps listen.
struct EventManager {
    EventManager() = delete;

    static inline engine::Event<const TutorialPopupData&> OnTutorialPopupClosed;
    static inline engine::Event<bool> OnTutorialYesNoClicked;

    static void TutorialPopupClosed(const TutorialPopupData& data) { OnTutorialPopupClosed.Raise(data); }
    static void TutorialYesNoClicked(bool value) { OnTutorialYesNoClicked.Raise(value); }
};

} // namespace Zentavo::UI::Tutorial
