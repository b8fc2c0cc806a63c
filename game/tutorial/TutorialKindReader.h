#pragma once

#include "game/tutorial/TutorialDataReader.h"
#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialStepAction.h"
#include "game/tutorial/TutorialStepCondition.h"
#include "game/tutorial/popups/TutorialPopupData.h"

#include <memory>

namespace Zentavo::Tutorial {

// Makes the conditions, actions, references and popup data of tutorial data from their JSON, by the
// "kind" (or "ref", "type") they name. Anything unknown or malformed is reported through the reader
// and gives null.
struct TutorialKindReader {
    TutorialKindReader() = delete;
    using Json = engine::reflect::Json;

    static std::unique_ptr<TutorialStepCondition> ReadCondition(const Json& json, TutorialDataReader& reader);
    static std::unique_ptr<TutorialStepAction> ReadAction(const Json& json, TutorialDataReader& reader);
    static std::shared_ptr<const UI::Tutorial::TutorialPopupData> ReadPopupData(const Json& json,
                                                                                TutorialDataReader& reader);

    // A reference over T, or null (reported) when the data is not one.
    template <class T>
    static std::unique_ptr<TutorialReference<T>> ReadReference(const Json& json, TutorialDataReader& reader);
};

} // namespace Zentavo::Tutorial
