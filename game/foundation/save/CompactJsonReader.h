#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"

namespace Zentavo::SaveSystem {

// Reads saved JSON into objects that already exist, by their member tables and save keys:
//   - keys no member saves under are skipped with their whole value; members the text does not
//     mention keep their values;
//   - objects, and data assets behind references, are filled in place; a reference that is empty
//     stays empty (saved text never makes data assets);
//   - a list of saveable items takes each saved element into the first item with the same "id", so
//     the items and their order always come from memory; an element whose id no item has is reported
//     as a warning and kept as it stood (ReadContext::KeepUnread) for the next write to put back; any
//     other list gets the saved elements appended after what it holds, an element that cannot be
//     read in full keeping its place with what could be read;
//   - a map keyed by an enumeration whose values are objects fills the entries it already has and
//     drops the rest; any other map has each saved entry set;
//   - an owned polymorphic object is always made anew, of the type its "l" names (0 when missing);
//   - a number that is no member of its enumeration is refused and the value kept, also as a map key.
// Problems go to the context, and the read goes on with the next value.
class CompactJsonReader {
public:
    using Json = engine::reflect::Json;

    explicit CompactJsonReader(engine::reflect::ReadContext& context) : context(context) {}

    void ReadObject(void* object, const engine::reflect::ObjectType& type, const Json& json);
    void ReadValue(void* value, const engine::reflect::TypeInfo& type, const Json& json);
    void ReadAsset(engine::DataAsset& asset, const Json& json);

    template <class T> void Read(T& value, const Json& json) {
        if constexpr (std::is_base_of_v<engine::DataAsset, T>) {
            if constexpr (engine::reflect::Described<T> && !std::is_abstract_v<T>) {
                if (typeid(value) == typeid(T)) {
                    ReadObject(&value, engine::reflect::ObjectTypeOf<T>(), json);
                    return;
                }
            }
            ReadAsset(value, json);
        } else {
            ReadValue(&value, engine::reflect::TypeOf<T>(), json);
        }
    }

private:
    void ReadMember(void* object, const engine::reflect::MemberInfo& member, const Json& json);
    void ReadList(void* list, const engine::reflect::ListType& type, const Json& json);
    void ReadSavedItems(void* list, const engine::reflect::ListType& type, const Json& json);
    void ReadMap(void* map, const engine::reflect::MapType& type, const Json& json);
    void ReadPointer(void* pointer, const engine::reflect::OwnedPointerType& type, const Json& json,
                     bool fillExisting);
    // Fills an item found by id or by map key where it stands.
    void FillInPlace(void* value, const engine::reflect::TypeInfo& type, const Json& json);
    bool IsAcceptedEnum(const engine::reflect::TypeInfo& type, const Json& json);

    engine::reflect::ReadContext& context;
};

} // namespace Zentavo::SaveSystem
