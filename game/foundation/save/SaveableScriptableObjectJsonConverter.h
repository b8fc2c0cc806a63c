#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/save/SaveableDatabaseRootOnly.h"

#include <functional>

namespace Zentavo::SaveSystem {

// Keeps a reference to an item of a saved database as the item's id, for saved records that point at
// a car or a part: written as the id text, read back as the database's item with that id (none for
// an unknown id). Derived names the database with a static GetDB():
//
//     struct CarDatabaseJsonConverter : SaveableScriptableObjectJsonConverter<CarDatabaseJsonConverter,
//     CarDatabase_SO> {
//         static SaveableDatabaseRootOnly<CarDatabase_SO>* GetDB();
//     };
//     d.Field("carDatabase", "co", &CarCard::carDatabase)
//         .Converter(CarDatabaseJsonConverter::Writer(), CarDatabaseJsonConverter::Reader());
template <class Derived, class T> class SaveableScriptableObjectJsonConverter {
public:
    using Json = engine::reflect::Json;

    static Json Write(T* const& item) {
        if (item == nullptr || !item->ID()) {
            return Json(nullptr);
        }
        return Json(*item->ID());
    }

    static void Read(const Json& json, T*& item, engine::reflect::ReadContext& context) {
        if (json.is_null()) {
            item = nullptr;
            return;
        }
        if (!json.is_string()) {
            context.Error("expected an item id, found " + engine::reflect::DescribeJsonKind(json));
            return;
        }
        SaveableDatabaseRootOnly<T>* database = Derived::GetDB();
        item = database == nullptr ? nullptr : database->FindItemById(json.get_ref<const std::string&>());
    }

    static std::function<Json(T* const&)> Writer() { return &Write; }
    static std::function<void(const Json&, T*&, engine::reflect::ReadContext&)> Reader() { return &Read; }
};

} // namespace Zentavo::SaveSystem
