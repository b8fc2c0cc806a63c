#pragma once

#include "game/foundation/save/SaveableDatabaseRootOnly.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialStepGraph.h"

#include <memory>

namespace Zentavo::UI::Tutorial {

// The saved database of the tutorials' progress, one step graph per tutorial; "tsd" of the full-save
// text. When it is loaded it reads the tutorial content (the graphs of content/tutorials) and takes
// every step graph of it as an item, so the save manager reads their saved completion along with the
// rest; the tutorial manager runs the graphs it holds.
class TutorialSaveDatabase_SO final
    : public SaveSystem::SaveableDatabaseRootOnly<Zentavo::Tutorial::TutorialStepGraph> {
public:
    void SetToDefaultValues() override { SaveableDatabaseRootOnly::SetToDefaultValues(); }
    void OnEnable() override;

    // The graphs in use; null before the content was read.
    const Zentavo::Tutorial::TutorialContent* Content() const { return content.get(); }
    // Takes these graphs (a fixture's, in tests) in place of the content's: their step graphs become
    // the items.
    void UseContent(std::shared_ptr<Zentavo::Tutorial::TutorialContent> graphs);

    static void Describe(engine::reflect::Describer<TutorialSaveDatabase_SO>& d) {
        d.Base<SaveSystem::SaveableDatabaseRootOnly<Zentavo::Tutorial::TutorialStepGraph>>();
    }

private:
    std::shared_ptr<Zentavo::Tutorial::TutorialContent> content;
};

} // namespace Zentavo::UI::Tutorial
