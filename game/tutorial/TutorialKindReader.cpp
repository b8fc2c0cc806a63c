/*
 * Turns the JSON of conditions, actions, references and popups into the objects that tutorial
 * steps hold. ReadCondition and ReadAction look the "kind" text up in a static table of makers,
 * and the maker fills its object field by field through the TutorialDataReader they all share.
 * Fields that point at something in the game go through ReadReference, which picks the reference
 * class from "ref" and the element type. Problems go to reader.Fail and reading mostly carries on,
 * so one pass can report several and a returned object may be partly filled. Links to step graphs
 * are only queued in reader.graphLinks.
 */
#include "game/tutorial/TutorialKindReader.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/common/EnumTable.h"
#include "game/tutorial/TutorialReferenceIds.h"
#include "game/tutorial/actions/GameActions.h"
#include "game/tutorial/actions/RaceActions.h"
#include "game/tutorial/actions/SetTempDataAction.h"
#include "game/tutorial/actions/ShowTutorialPopupAction.h"
#include "game/tutorial/actions/TimeScaleAction.h"
#include "game/tutorial/conditions/OnActiveCarHaveAvailableSlotForPerformancePartCondition.h"
#include "game/tutorial/conditions/OnButtonClickCondition.h"
#include "game/tutorial/conditions/OnButtonInteractableCondition.h"
#include "game/tutorial/conditions/OnCurrencyCondition.h"
#include "game/tutorial/conditions/OnMathCondition.h"
#include "game/tutorial/conditions/OnRaceStateCondition.h"
#include "game/tutorial/conditions/OnToggleCondition.h"
#include "game/tutorial/conditions/OnTutorialPopupHideCondition.h"
#include "game/tutorial/conditions/OnViewCondition.h"
#include "game/tutorial/conditions/OnZentavoEventCondition.h"

#include <functional>
#include <map>
#include <set>

namespace Zentavo::Tutorial {

namespace {

using Json = engine::reflect::Json;
using namespace UI::Tutorial;

// Gives no value both when the field cannot be read as text and when the text names no value of E;
// the second case is reported here. Callers then put in a fixed value to complete the object. That
// value is a filler after a failure, not a default the data may lean on.
template <class E>
std::optional<E> ReadEnum(const Json& json, const char* field, TutorialDataReader& reader) {
    const auto text = reader.RequiredString(json, field);
    if (!text) {
        return std::nullopt;
    }
    const auto value = Common::EnumFromName<E>(*text);
    if (!value) {
        reader.Fail(std::string("\"") + field + "\" names no such value: \"" + *text + "\"");
    }
    return value;
}

// Picks the reader call from T at compile time. Whatever is not bool, int or float takes the
// string branch, so a new value type needs its own branch unless it can be made from a string.
template <class T> T ReadValue(const Json& json, TutorialDataReader& reader) {
    if constexpr (std::is_same_v<T, bool>) {
        return reader.Bool(json, "value", false);
    } else if constexpr (std::is_same_v<T, int>) {
        return reader.Int(json, "value", 0);
    } else if constexpr (std::is_same_v<T, float>) {
        return reader.Float(json, "value", 0.0f);
    } else {
        return reader.String(json, "value");
    }
}

// Queues the address of the reference's graph pointer together with the id of the graph it names;
// the pointer itself is not set here, so reading does not depend on that graph being loaded
// already. The queue holds a bare address. The reference must therefore stay alive and in place
// for as long as the link is used; moving the unique_ptr that owns it is fine, since the object on
// the heap does not move.
TutorialStepGraph** LinkGraph(TutorialStepGraph** slot, const Json& json, TutorialDataReader& reader) {
    // A reference without "graph" means the step graph now being read, so currentGraphId has to be
    // set before its conditions and actions are read.
    const std::string graph = reader.String(json, "graph", reader.currentGraphId);
    reader.graphLinks.push_back({slot, graph, ""});
    return slot;
}

// Finds the id of a component reference, either written out as "id" or looked up by "name" in
// TutorialReferenceIds. When both are present "id" decides alone: a bad "id" is reported and
// "name" is not tried in its place.
std::optional<SerializableGuid> ReadComponentId(const Json& json, TutorialDataReader& reader) {
    if (json.contains("id")) {
        const auto id = SerializableGuid::Parse(reader.String(json, "id"));
        // Text that parses to an empty id is refused like text that does not parse, because
        // ReadReference uses an empty id to mean that none could be read.
        if (!id || id->IsEmpty()) {
            reader.Fail("the reference's \"id\" is not a valid id");
            return std::nullopt;
        }
        return id;
    }
    const auto name = reader.RequiredString(json, "name");
    if (!name) {
        return std::nullopt;
    }
    const auto id = TutorialReferenceIds::IdOf(*name);
    if (!id) {
        reader.Fail("no reference id is named \"" + *name + "\" in " +
                    std::string(TutorialReferenceIds::FileName));
    }
    return id;
}

} // namespace

// Builds the reference class that "ref" names for element type T. "graph" works for every T,
// "hard" only for plain values, and "component", "graphComponent" and "child" only for types
// derived from engine::Component. The body sits in this source file, so code elsewhere cannot
// instantiate it for a new T; a new element type has to be used from here.
template <class T>
std::unique_ptr<TutorialReference<T>> TutorialKindReader::ReadReference(const Json& json,
                                                                        TutorialDataReader& reader) {
    if (!json.is_object()) {
        reader.Fail("a reference must be an object with \"ref\"");
        return nullptr;
    }
    const std::string kind = reader.String(json, "ref");
    constexpr bool isComponent = std::is_base_of_v<engine::Component, T>;
    if (kind == "hard") {
        // Compiled out for component types, since ReadValue has no way to make one from JSON. A
        // "hard" component reference then matches no other branch and ends at the Fail at the
        // bottom.
        if constexpr (!isComponent) {
            auto reference = std::make_unique<HardTutorialReference<T>>();
            reference->data = ReadValue<T>(json, reader);
            return reference;
        }
    } else if (kind == "graph") {
        // The reference is made on the heap before LinkGraph takes the address of its
        // containerGraph, so the queued address stays good when the result is handed up to the
        // condition or action.
        auto reference = std::make_unique<GraphDynamicTutorialReference<T>>();
        reference->dataKey = reader.RequiredString(json, "key").value_or("");
        LinkGraph(&reference->containerGraph, json, reader);
        return reference;
    } else if constexpr (isComponent) {
        // These kinds exist only in the component instantiations. For an int or a string the same
        // text is refused at the bottom like an unknown kind.
        if (kind == "component") {
            auto reference = std::make_unique<ComponentTutorialReference<T>>();
            // A failed id still gives a reference, holding an empty id, so the caller gets an
            // object and can read its remaining fields.
            reference->SetId(ReadComponentId(json, reader).value_or(SerializableGuid{}));
            return reference;
        }
        if (kind == "graphComponent") {
            auto reference = std::make_unique<GraphDynamicTutorialReferenceAllComponents<T>>();
            reference->dataKey = reader.RequiredString(json, "key").value_or("");
            LinkGraph(&reference->containerGraph, json, reader);
            return reference;
        }
        if (kind == "child") {
            auto reference = std::make_unique<ChildButtonTutorialReference<T>>();
            // Both parts are asked for before either is tested, so a node that lacks both has both
            // looked at in one pass. If one is missing, neither nested reference is read and this
            // function leaves both members alone.
            const Json* index = reader.RequiredObject(json, "index");
            const Json* parent = reader.RequiredObject(json, "transform");
            if (index != nullptr && parent != nullptr) {
                // Nested references are read by the same function, so each part may use any kind
                // its own type allows. With {"ref": "hard", "value": 2} as the index and {"ref":
                // "graph", "key": "row"} as the transform, the index becomes a fixed 2 and the
                // parent is taken from the step graph's data under "row".
                reference->indexReference = ReadReference<int>(*index, reader);
                reference->transformReference = ReadReference<engine::Transform>(*parent, reader);
            }
            return reference;
        }
    }
    // Reached by unknown kinds and also by known ones that do not suit T, which is why the message
    // speaks of this field.
    reader.Fail("\"" + kind + "\" is not a reference kind for this field");
    return nullptr;
}

namespace {

// Reads the reference held in a named field. The result is null when the field gives no object or
// when ReadReference refuses its content, so callers store it unchecked and a null pointer marks
// the failed field.
template <class T>
std::unique_ptr<TutorialReference<T>> FieldReference(const Json& json, const char* field,
                                                     TutorialDataReader& reader) {
    const Json* object = reader.RequiredObject(json, field);
    return object != nullptr ? TutorialKindReader::ReadReference<T>(*object, reader) : nullptr;
}

// Reads a localization key and its named parameters. A missing field is no error and gives a
// message as constructed, which is how popups leave out texts they do not need; once the field is
// there, its "key" is required.
TutorialLocalizedMessage ReadMessage(const Json& json, const char* field, TutorialDataReader& reader) {
    TutorialLocalizedMessage message;
    if (!json.contains(field)) {
        return message;
    }
    const Json& object = json.at(field);
    message.key = reader.RequiredString(object, "key").value_or("");
    std::set<std::string> names;
    for (const Json& parameter : object.value("params", Json::array())) {
        TutorialLocalizedMessage::Parameter read;
        read.Key = reader.RequiredString(parameter, "Key").value_or("");
        // insert tells whether the name is new. With "car" listed twice, the second insert returns
        // false and the repeat is reported, yet both entries still go into the list: Fail records
        // the problem and does not stop the loop.
        if (!names.insert(read.Key).second) {
            reader.Fail("the message \"" + message.key + "\" names the parameter \"" + read.Key + "\" twice");
        }
        read.Value = FieldReference<std::string>(parameter, "Value", reader);
        message.localizationParams.push_back(std::move(read));
    }
    return message;
}

// Fills the part shared by the popups that focus on a target. ReadFocusMessage calls it first for
// its own types, so a field added here reaches those popups too. The target is required, while
// "interactables" may be left out and then adds nothing.
void ReadFocus(const Json& json, TutorialDataReader& reader, TutorialPopupData_JustButtonFocus& data) {
    data.objectToFocusReference = FieldReference<engine::RectTransform>(json, "target", reader);
    for (const Json& extra : json.value("interactables", Json::array())) {
        // A refused entry is reported by ReadReference and still pushed as a null pointer, so the
        // list keeps one place for each entry in the data.
        data.InteractableObjectListReferences.push_back(
            TutorialKindReader::ReadReference<engine::RectTransform>(extra, reader));
    }
    data.hideFocusCircle = reader.Bool(json, "hideFocusCircle", false);
    data.x = reader.Float(json, "x", 0.5f);
    data.y = reader.Float(json, "y", 0.5f);
}

// Adds the message, skip button and arrow fields to what ReadFocus reads. It takes the base class
// by reference, so the plain popup and the one with a tutor are filled by the same code.
void ReadFocusMessage(const Json& json, TutorialDataReader& reader,
                      TutorialPopupData_ButtonFocusWithMessage& data) {
    ReadFocus(json, reader, data);
    data.showSkipButton = reader.Bool(json, "showSkipButton", false);
    data.skipButtonDelay = reader.Float(json, "skipButtonDelay", 0.0f);
    data.arrowOffset = reader.Float(json, "arrowOffset", 0.0f);
    // Built on the first call and then shared. Lookups are by exact text, so "lefttoright" does
    // not match "LeftToRight".
    static const std::map<std::string, TutorialPopupInfoDirection> directions{
        {"LeftToRight", TutorialPopupInfoDirection::LeftToRight},
        {"RightToLeft", TutorialPopupInfoDirection::RightToLeft},
        {"TopToBottom", TutorialPopupInfoDirection::TopToBottom},
        {"BottomToTop", TutorialPopupInfoDirection::BottomToTop}};
    const std::string direction = reader.String(json, "direction", "LeftToRight");
    const auto found = directions.find(direction);
    // An unknown direction is reported and the field keeps the value it was constructed with; the
    // message below is still read, so its problems show up in the same pass.
    if (found == directions.end()) {
        reader.Fail("\"direction\" names no direction: \"" + direction + "\"");
    } else {
        data.tutorialPopupInfoDirection = found->second;
    }
    data.mainMessage = ReadMessage(json, "message", reader);
}

// Reads the header and main text for both tutor popups without a focus target; YesNoWithTutor adds
// its two answers afterwards.
void ReadTutor(const Json& json, TutorialDataReader& reader, TutorialPopupData_JustNextFocusWithTutor& data) {
    data.headerMessage = ReadMessage(json, "header", reader);
    data.mainMessage = ReadMessage(json, "message", reader);
}

// Makes the popup data class that "type" names and fills the fields of that class. Fields common
// to all popups are left to ReadPopupData, so a new type needs only its own branch here. An
// unknown type is reported and gives null.
std::shared_ptr<TutorialPopupData> MakePopupData(const std::string& type, const Json& json,
                                                 TutorialDataReader& reader) {
    if (type == "JustButtonFocus") {
        auto data = std::make_shared<TutorialPopupData_JustButtonFocus>();
        ReadFocus(json, reader, *data);
        return data;
    }
    if (type == "ButtonFocusWithMessage" || type == "ButtonFocusWithTutor") {
        std::shared_ptr<TutorialPopupData_ButtonFocusWithMessage> data;
        // Both names lead to the same fields; only the class of the object differs. It has to be
        // chosen before filling, because ReadFocusMessage sees the base class alone.
        if (type == "ButtonFocusWithTutor") {
            data = std::make_shared<TutorialPopupData_ButtonFocusFocusWithTutor>();
        } else {
            data = std::make_shared<TutorialPopupData_ButtonFocusWithMessage>();
        }
        ReadFocusMessage(json, reader, *data);
        return data;
    }
    if (type == "JustNextWithTutor") {
        auto data = std::make_shared<TutorialPopupData_JustNextFocusWithTutor>();
        ReadTutor(json, reader, *data);
        return data;
    }
    if (type == "YesNoWithTutor") {
        auto data = std::make_shared<TutorialPopupData_YesNoWithTutor>();
        ReadTutor(json, reader, *data);
        data->yesMessage = ReadMessage(json, "yes", reader);
        data->noMessage = ReadMessage(json, "no", reader);
        return data;
    }
    if (type == "EmptyTutorial") {
        return std::make_shared<TutorialPopupData_EmptyTutorial>();
    }
    reader.Fail("\"" + type + "\" is not a tutorial popup type");
    return nullptr;
}

using ConditionMaker =
    std::function<std::unique_ptr<TutorialStepCondition>(const Json&, TutorialDataReader&)>;

// Maker for kinds that take no settings from the data. It ignores both arguments, so extra fields
// beside "kind" go unreported here. The unique_ptr to T is turned into one to the base class by
// std::function.
template <class T> ConditionMaker Plain() {
    return [](const Json&, TutorialDataReader&) { return std::make_unique<T>(); };
}

// The comparison of a math condition; false (and reported) when the data names none or orders bools.
template <class T>
bool ReadComparison(const Json& json, TutorialDataReader& reader, OnMathCondition<T>& condition) {
    // Read before "compare" is checked, so trouble in the reference is reported even when the
    // comparison is wrong too. Callers pass a derived condition, and T is deduced from its
    // OnMathCondition base.
    condition.Reference = FieldReference<T>(json, "reference", reader);
    const auto compare = reader.String(json, "compare", "Equal");
    static const std::map<std::string, CompareType> compares{{"LessThan", CompareType::LessThan},
                                                             {"Equal", CompareType::Equal},
                                                             {"NotEqual", CompareType::NotEqual},
                                                             {"GreaterThan", CompareType::GreaterThan}};
    const auto found = compares.find(compare);
    if (found == compares.end()) {
        reader.Fail("\"compare\" names no comparison: \"" + compare + "\"");
        return false;
    }
    // Stored before the check on bools, so a false return does not mean the condition is
    // untouched. A BoolMath with "LessThan" carries that comparison, is reported, and never has
    // its "value" read.
    condition.compareType = found->second;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->second == CompareType::LessThan || found->second == CompareType::GreaterThan) {
            reader.Fail("true and false can only be compared with Equal or NotEqual");
            return false;
        }
    }
    return true;
}

// Against a value written in the data ("value").
template <class T>
std::unique_ptr<TutorialStepCondition> MathCondition(const Json& json, TutorialDataReader& reader) {
    auto condition = std::make_unique<HolderOnMathCondition<T>>();
    if (!ReadComparison(json, reader, *condition)) {
        // The condition is returned even though its value was not read. A null result is kept for
        // a missing or unknown kind, and the report already marks this one as bad.
        return condition;
    }
    // T decides which reader call fits: "value" is read as a bool for BoolMath and as a float for
    // FloatMath.
    if constexpr (std::is_same_v<T, bool>) {
        condition->variableHolder = reader.Bool(json, "value", false);
    } else {
        condition->variableHolder = reader.Float(json, "value", 0.0f);
    }
    return condition;
}

// Against a variable asset's current value, the asset named by "variable".
template <class T, class TVariable>
std::unique_ptr<TutorialStepCondition> VariableMathCondition(const Json& json, TutorialDataReader& reader) {
    auto condition = std::make_unique<VariableHolderOnMathCondition<T, TVariable>>();
    if (ReadComparison(json, reader, *condition)) {
        // Only the asset's name is kept, as text. No variable is looked up and no value is read
        // while loading.
        condition->variableHolder = reader.RequiredString(json, "variable").value_or("");
    }
    return condition;
}

// The table from "kind" text to maker, built on the first call and shared from then on; adding a
// condition means adding one entry. Names must differ, since a map keeps a single entry for a
// repeated key. The lambdas spell out their return type because they return a unique_ptr to the
// derived class, which has to become one to the base class for the table's signature.
const std::map<std::string, ConditionMaker>& ConditionKinds() {
    static const std::map<std::string, ConditionMaker> kinds{
        {"OnBurnoutBeforeRace", Plain<OnBurnoutBeforeRaceCondition>()},
        {"OnGameOver", Plain<OnGameOverCondition>()},
        {"OnPreRaceCinematicFinished", Plain<OnPreRaceCinematicFinishedCondition>()},
        {"OnRaceStart", Plain<OnRaceStartCondition>()},
        {"OnSceneLoad", Plain<OnSceneLoadCondition>()},
        {"OnCarDatabaseEarned", Plain<OnCarDatabaseEarnedCondition>()},
        {"OnCustomizationItemEarned", Plain<OnCustomizationItemEarnedCondition>()},
        {"OnPerformancePartEarned", Plain<OnPerformancePartEarnedCondition>()},
        {"OnPerformancePartInstalled", Plain<OnPerformancePartInstalledCondition>()},
        {"OnStoreItemBought", Plain<OnStoreItemBoughtCondition>()},
        {"OnTutorialPopupHide", Plain<OnTutorialPopupHideCondition>()},
        {"OnTutorialYesNo",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnTutorialYesNoCondition>();
             condition->target = reader.Bool(json, "target", true);
             return condition;
         }},
        {"OnCurrentRaceType",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnCurrentRaceTypeCondition>();
             // DRIFT is used only when ReadEnum found no race type. The data has to name one, and
             // a step that leaves it out does not mean DRIFT.
             condition->raceType =
                 ReadEnum<Common::RaceType>(json, "raceType", reader).value_or(Common::RaceType::DRIFT);
             return condition;
         }},
        {"OnCurrentRaceDifficulty",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnCurrentRaceDifficultyCondition>();
             condition->targetDiff =
                 ReadEnum<Common::Difficulty>(json, "targetDiff", reader).value_or(Common::Difficulty::EASY);
             return condition;
         }},
        {"OnButtonClick",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnButtonClickCondition>();
             condition->ButtonReference = FieldReference<engine::Button>(json, "button", reader);
             condition->disableDefaultClick = reader.Bool(json, "disableDefaultClick", false);
             return condition;
         }},
        {"OnToggle",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnToggleCondition>();
             condition->ToggleReference = FieldReference<engine::Toggle>(json, "toggle", reader);
             condition->disableDefaultClick = reader.Bool(json, "disableDefaultClick", false);
             return condition;
         }},
        {"OnButtonInteractable",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnButtonInteractableCondition>();
             condition->ButtonReference = FieldReference<engine::Button>(json, "button", reader);
             condition->targetValue = reader.Bool(json, "targetValue", true);
             return condition;
         }},
        {"OnCurrency",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnCurrencyCondition>();
             condition->isGreater = reader.Bool(json, "isGreater", true);
             // The currency must be named; CASH merely fills the field after a failed read. The
             // amount is read as a double, unlike the float values of the math conditions.
             condition->localCurrencyType = ReadEnum<Common::LocalCurrencyType>(json, "currency", reader)
                                                .value_or(Common::LocalCurrencyType::CASH);
             condition->referenceValue = reader.Double(json, "value", 0.0);
             return condition;
         }},
        {"OnWaitSeconds",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnWaitSecondsCondition>();
             condition->seconds = reader.Float(json, "seconds", 0.0f);
             return condition;
         }},
        {"OnView",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnViewCondition>();
             condition->viewName = reader.RequiredString(json, "view").value_or("");
             // Read with String and not RequiredString, so the category may be left out while the
             // view name may not.
             condition->categoryName = reader.String(json, "category");
             condition->behaviorType = reader.String(json, "behavior", "Show") == "Hide"
                                           ? engine::UIViewMessage::Kind::Hide
                                           : engine::UIViewMessage::Kind::Show;
             condition->ifConditionMetAtStartSkip = reader.Bool(json, "ifConditionMetAtStartSkip", false);
             return condition;
         }},
        {"OnPopup",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnPopupCondition>();
             condition->popUpName = reader.RequiredString(json, "popup").value_or("");
             condition->animationType = reader.String(json, "animation", "Show") == "Hide"
                                            ? engine::UIPopupMessage::Kind::Hide
                                            : engine::UIPopupMessage::Kind::Show;
             return condition;
         }},
        {"OnHasNextRace", Plain<OnHasNextRaceCondition>()},
        {"OnRaceWin", Plain<OnRaceWinCondition>()},
        {"OnEnterDriftZone", Plain<OnEnterDriftZoneCondition>()},
        {"OnDragCurrentShiftInRange",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnDragCurrentShiftInRangeCondition>();
             condition->gearAndRpmData_SO = reader.RequiredString(json, "gearAndRpmData").value_or("");
             return condition;
         }},
        {"OnInput",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnInputCondition>();
             condition->_inputAction = reader.RequiredString(json, "action").value_or("");
             condition->cancelOnCanceledAction = reader.Bool(json, "cancelOnCanceledAction", false);
             return condition;
         }},
        {"IsLocalCurrencyPopup",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<IsLocalCurrencyPopupCondition>();
             condition->_localCurrencyType = ReadEnum<Common::LocalCurrencyType>(json, "currency", reader)
                                                 .value_or(Common::LocalCurrencyType::CASH);
             return condition;
         }},
        {"OnActiveCarHaveAvailableSlotForPerformancePart",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepCondition> {
             auto condition = std::make_unique<OnActiveCarHaveAvailableSlotForPerformancePartCondition>();
             condition->slotIndexSaveName = reader.RequiredString(json, "slotIndexKey").value_or("");
             condition->upgradeTypeSaveName = reader.RequiredString(json, "upgradeTypeKey").value_or("");
             return condition;
         }},
        {"FloatMath", MathCondition<float>},
        {"BoolMath", MathCondition<bool>},
        {"FloatVariableMath", VariableMathCondition<float, Common::FloatVariable>},
        {"BoolVariableMath", VariableMathCondition<bool, Common::BoolVariable>},
    };
    return kinds;
}

using ActionMaker = std::function<std::unique_ptr<TutorialStepAction>(const Json&, TutorialDataReader&)>;

// One maker template for the four SetTemp kinds with plain values; T picks both the action class
// and the way "value" is read. The key is required, whereas a missing "value" falls back to the
// default given in ReadValue, such as 0 for an int.
template <class T> ActionMaker TempValue() {
    return [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
        auto action = std::make_unique<SetTempDataAction<T>>();
        action->key = reader.RequiredString(json, "key").value_or("");
        action->value = ReadValue<T>(json, reader);
        return action;
    };
}

// The counterpart of ConditionKinds for actions, with the same rules: built once, one entry for
// each kind, names matched exactly. A maker returns its action even after a failed field, so what
// it reports is the only sign that the object is incomplete.
const std::map<std::string, ActionMaker>& ActionKinds() {
    static const std::map<std::string, ActionMaker> kinds{
        {"ShowTutorialPopup",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<ShowTutorialPopupAction>();
             // The pointer lives only inside this if. Without a "data" object the popup data is
             // not assigned, and ReadPopupData may itself return null for a missing or unknown
             // type.
             if (const Json* data = reader.RequiredObject(json, "data")) {
                 action->tutorialPopupData = TutorialKindReader::ReadPopupData(*data, reader);
             }
             return action;
         }},
        {"SetTempBool", TempValue<bool>()},
        {"SetTempInt", TempValue<int>()},
        {"SetTempFloat", TempValue<float>()},
        {"SetTempString", TempValue<std::string>()},
        {"SetTempTransform",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             // A transform has no written form that ReadValue could read, so this kind takes a
             // "reference" where the other SetTemp kinds take a "value".
             auto action = std::make_unique<transform_SetTempDataAction>();
             action->key = reader.RequiredString(json, "key").value_or("");
             action->reference = FieldReference<engine::Transform>(json, "reference", reader);
             return action;
         }},
        {"TimeScale",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<TimeScaleAction>();
             action->targetTimeScale = reader.Float(json, "target", 1.0f);
             action->revertOnReturn = reader.Bool(json, "revertOnReturn", true);
             // Zero is refused along with negative numbers, so a tutorial cannot freeze time
             // through this action: 0.2 passes, 0 is reported. The action is returned either way.
             if (action->targetTimeScale <= 0.0f) {
                 reader.Fail("a time scale must be above 0");
             }
             return action;
         }},
        {"ChangeScene",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<ChangeSceneAction>();
             action->sceneName =
                 ReadEnum<Common::SceneNames>(json, "scene", reader).value_or(Common::SceneNames::Main_Menu);
             return action;
         }},
        {"ChangeCurrency",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<ChangeCurrencyAction>();
             action->localCurrencyType = ReadEnum<Common::LocalCurrencyType>(json, "currency", reader)
                                             .value_or(Common::LocalCurrencyType::CASH);
             action->amount = reader.Double(json, "amount", 0.0);
             return action;
         }},
        {"SetRaceData",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<SetRaceDataAction>();
             action->carToRace = reader.RequiredString(json, "car").value_or("");
             action->raceCategory = reader.RequiredString(json, "category").value_or("");
             action->race_so = reader.RequiredString(json, "race").value_or("");
             return action;
         }},
        {"AllCarStoreCustomCarList",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<AllCarStoreCustomCarListAction>();
             const auto cars = json.find("cars");
             // A missing "cars" and one that is not a list are reported alike, and the list of
             // names stays empty. An empty list in the data is accepted without a report.
             if (cars == json.end() || !cars->is_array()) {
                 reader.Fail("\"cars\" must be a list of car names");
                 return action;
             }
             for (const Json& car : *cars) {
                 // Checked before get, which would throw on another type. Reading stops at the
                 // first bad entry: ["a", 3, "b"] gives one report and a list holding only "a".
                 if (!car.is_string()) {
                     reader.Fail("\"cars\" holds something that is not a car name");
                     return action;
                 }
                 action->carlist.push_back(car.get<std::string>());
             }
             return action;
         }},
        {"SetAIPower",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<SetAIPowerAction>();
             action->ratio = reader.Float(json, "ratio", 1.0f);
             return action;
         }},
        {"DeactivateGameObject",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<DeactivateGameObjectAction>();
             action->transformRef = FieldReference<engine::Transform>(json, "target", reader);
             action->activate = reader.Bool(json, "activate", false);
             return action;
         }},
        {"ControlAIRaceDifficulty",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<ControlAIRaceDifficulty>();
             // Each of the four numbers can be left out by itself. Data that gives only
             // "boostValueElse" keeps 0.7, 2.8 and 2.1 for the others.
             action->fullBoostAfterCheckpoints = reader.Float(json, "fullBoostAfterCheckpoints", 0.7f);
             action->boostValueAfterCheckpoints = reader.Float(json, "boostValueAfterCheckpoints", 2.8f);
             action->boostValueIfAIInFront = reader.Float(json, "boostValueIfAIInFront", 2.1f);
             action->boostValueElse = reader.Float(json, "boostValueElse", 0.6f);
             return action;
         }},
        {"SetCarAudio",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<SetCarAudioAction>();
             action->isOn = reader.Bool(json, "isOn", true);
             return action;
         }},
        {"GotoSceneState",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<GotoSceneStateAction>();
             action->sceneName =
                 ReadEnum<Common::SceneNames>(json, "scene", reader).value_or(Common::SceneNames::Main_Menu);
             action->navGraphNode = reader.RequiredString(json, "node").value_or("");
             action->clearStack = reader.Bool(json, "clearStack", false);
             return action;
         }},
        {"DeactivateImage",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<DeactivateMonoBehaviourAction_Image>();
             action->MonoBehaviourReference = FieldReference<engine::Image>(json, "target", reader);
             return action;
         }},
        {"DeactivateScrollRect",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<DeactivateMonoBehaviourAction_ScrollRect>();
             action->MonoBehaviourReference = FieldReference<engine::ScrollRect>(json, "target", reader);
             return action;
         }},
        {"SetUpgradeButtonAndSlotIndexForPerformancePart",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<SetUpgradeButtonAndSlotIndexForPerformancePartAction>();
             // Two separate references, each required. If one fails the other is still read, so
             // both can be reported together.
             action->RectTransformOfUpgradeButtonsHolder =
                 FieldReference<engine::RectTransform>(json, "upgradeButtons", reader);
             action->RectTransformOfPerformancePartSlotHolder =
                 FieldReference<engine::RectTransform>(json, "slots", reader);
             // The same two JSON fields fill the save names of the
             // OnActiveCarHaveAvailableSlotForPerformancePart condition, so a change to these
             // field names has to be made in both tables.
             action->slotIndexSaveName = reader.RequiredString(json, "slotIndexKey").value_or("");
             action->upgradeTypeSaveName = reader.RequiredString(json, "upgradeTypeKey").value_or("");
             return action;
         }},
        {"SetText",
         [](const Json& json, TutorialDataReader& reader) -> std::unique_ptr<TutorialStepAction> {
             auto action = std::make_unique<SetTextTutorialAction>();
             action->RichTextReference = FieldReference<engine::Text>(json, "label", reader);
             // Optional, unlike the label: data without "text" is not refused here.
             action->text = reader.String(json, "text");
             return action;
         }},
    };
    return kinds;
}

} // namespace

// Turns one JSON node into a condition. Null means that the node is no object or its kind is
// unknown, and both are reported here. A non-null result may still have failed fields, so the
// caller has to go by the reader's reports and not by the pointer alone.
std::unique_ptr<TutorialStepCondition> TutorialKindReader::ReadCondition(const Json& json,
                                                                         TutorialDataReader& reader) {
    if (!json.is_object()) {
        reader.Fail("a condition must be an object with a \"kind\"");
        return nullptr;
    }
    const std::string kind = reader.String(json, "kind");
    const auto found = ConditionKinds().find(kind);
    // Comparing with end() from a second call is valid because ConditionKinds returns the same
    // static map each time.
    if (found == ConditionKinds().end()) {
        reader.Fail("\"" + kind + "\" is not a condition kind");
        return nullptr;
    }
    return found->second(json, reader);
}

// Works like ReadCondition but against the action table. The two tables are separate, so an
// action's kind placed among conditions is reported as unknown, and the reverse holds too.
std::unique_ptr<TutorialStepAction> TutorialKindReader::ReadAction(const Json& json,
                                                                   TutorialDataReader& reader) {
    if (!json.is_object()) {
        reader.Fail("an action must be an object with a \"kind\"");
        return nullptr;
    }
    const std::string kind = reader.String(json, "kind");
    const auto found = ActionKinds().find(kind);
    if (found == ActionKinds().end()) {
        reader.Fail("\"" + kind + "\" is not an action kind");
        return nullptr;
    }
    return found->second(json, reader);
}

// Reads a popup in two stages: MakePopupData builds the class for "type", then the field common to
// all popups is added. The result is const for its users, so whatever has to be set must be set
// before the return.
std::shared_ptr<const TutorialPopupData> TutorialKindReader::ReadPopupData(const Json& json,
                                                                           TutorialDataReader& reader) {
    const auto type = reader.RequiredString(json, "type");
    if (!type) {
        return nullptr;
    }
    auto data = MakePopupData(*type, json, reader);
    // Null after an unknown type, which MakePopupData has already reported, so nothing more is
    // said here. "hideBG" is read for every type, including EmptyTutorial, which has no other
    // fields in the data.
    if (data) {
        data->hideBG = reader.Bool(json, "hideBG", false);
    }
    return data;
}

} // namespace Zentavo::Tutorial
