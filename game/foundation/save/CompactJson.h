#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/save/CompactJsonReader.h"
#include "game/foundation/save/CompactJsonWriter.h"
#include "game/foundation/save/DateTimeCodecs.h"
#include "game/foundation/save/SaveFormatError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The compact JSON save format: how player progress is written to the device storage and to the
// cloud copy, and read back.
//
// Saved objects describe their members once (engine/reflect member tables) with a short save key
// each; the writer (CompactJsonWriter.h) and the reader (CompactJsonReader.h) walk those tables with
// the save rules. The text has no spaces or line breaks; numbers are written as the shortest text
// that reads back to the same value, whole floating values with ".0", exponents with a capital E
// ("1E-06"), values that are not finite as the texts "NaN", "Infinity" and "-Infinity" (all as the
// common .NET serializer writes them by default, so texts from either side compare equal);
// enumerations as integers;
// dates and time spans as text (DateTimeCodecs.h); no type names, only the integer "l" of
// polymorphic objects. Texts stored by earlier versions of the game stay readable: unknown keys are
// skipped, missing ones keep the values in memory.
//
// Rules of use:
//   - a text is parsed as a whole before anything is read from it, so a text that does not parse
//     changes nothing in memory;
//   - reading never stops at a bad value: it is reported and the rest is read;
//   - a write that cannot be done throws SaveFormatError and produces no text;
//   - types that are saveable items or can report IsDefault, and are saved by value or behind a
//     pointer, say so from their Describe (SaveableClass::DescribeBase, SaveTypeTraits::Register).
// Main thread only.

namespace Zentavo::SaveSystem {

using Json = engine::reflect::Json;

// What became of one read.
struct ReadOutcome {
    bool parsed = false;
    // Why the text did not parse, empty when it did.
    std::string parseError;
    // Values that could not be read; the rest was.
    std::vector<engine::reflect::ReadDiagnostic> problems;
    // Saved elements that matched nothing in memory, as they stood, for the next write to keep.
    std::vector<engine::reflect::UnreadValue> kept;

    bool HasErrors() const;
    bool IsClean() const { return parsed && !HasErrors(); }
    // One line per problem, "pointer: message", for the log.
    std::string Describe() const;
};

// The document in a saved text, or nullopt (with the reason in error) when it does not parse or
// nests deeper than engine::reflect::MaxJsonNesting.
std::optional<Json> ParseSaveText(std::string_view text, std::string* error = nullptr);
// The compact text of a document; text that is not valid UTF-8 is written with replacement characters.
std::string ToSaveText(const Json& json);
// Puts kept elements back into a document about to be written: each goes at the end of the array
// its pointer names, unless that array already has an element with the same "id". Elements whose
// array is not in the document, or sits under a list index, are left out.
void RestoreKept(Json& document, const std::vector<engine::reflect::UnreadValue>& kept);

// Reads a parsed document into an object by its member table.
ReadOutcome ReadSaveJson(void* object, const engine::reflect::ObjectType& type, const Json& json);
ReadOutcome ReadSaveJson(engine::DataAsset& asset, const Json& json);
// Parses, then reads; a text that does not parse changes nothing.
ReadOutcome ReadSaveText(void* object, const engine::reflect::ObjectType& type, std::string_view text);
ReadOutcome ReadSaveText(engine::DataAsset& asset, std::string_view text);

// The saved text of a value or a data asset. Throws SaveFormatError.
template <class T> std::string WriteSaveText(const T& value) {
    return ToSaveText(CompactJsonWriter().Write(value));
}

template <class T> ReadOutcome ReadSaveText(T& value, std::string_view text) {
    if constexpr (std::is_base_of_v<engine::DataAsset, T>) {
        if constexpr (engine::reflect::Described<T> && !std::is_abstract_v<T>) {
            if (typeid(value) == typeid(T)) {
                return ReadSaveText(&value, engine::reflect::ObjectTypeOf<T>(), text);
            }
        }
        return ReadSaveText(static_cast<engine::DataAsset&>(value), text);
    } else {
        return ReadSaveText(&value, engine::reflect::ObjectTypeOf<T>(), text);
    }
}

} // namespace Zentavo::SaveSystem
