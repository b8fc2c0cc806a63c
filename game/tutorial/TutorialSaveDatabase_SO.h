#pragma once

#include "game/foundation/save/SaveableDatabaseRootOnly.h"
#include "game/tutorial/TutorialStepGraph.h"

namespace Zentavo::UI::Tutorial {

// The saved database of the tutorials' progress, one step graph per tutorial. It is "tsd" of the
// full-save text.
class TutorialSaveDatabase_SO final : public SaveSystem::SaveableDatabaseRootOnly<TutorialStepGraph> {
public:
    void SetToDefaultValues() override { SaveableDatabaseRootOnly::SetToDefaultValues(); }

    static void Describe(engine::reflect::Describer<TutorialSaveDatabase_SO>& d) {
        d.Base<SaveSystem::SaveableDatabaseRootOnly<TutorialStepGraph>>();
    }
};

} // namespace Zentavo::UI::Tutorial
