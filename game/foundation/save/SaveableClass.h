#pragma once

#include "engine/reflect/Describer.h"
#include "game/foundation/save/IDefaultValueCheckForSave.h"
#include "game/foundation/save/ISaveable.h"
#include "game/foundation/save/ISetToDefaultValues.h"
#include "game/foundation/save/SaveTypeTraits.h"

#include <optional>
#include <string>

namespace Zentavo::SaveSystem {

// A plain saved record with an id, for saved lists of records that are not data assets. Like the
// saveable asset, the base holds nothing worth saving.
//
// Subclasses describe themselves with DescribeBase, which also tells the save format that the type is
// a saveable item:
//     static void Describe(engine::reflect::Describer<Challenge>& d) {
//         SaveableClass::DescribeBase(d);
//         d.Field("state", "s", &Challenge::state);
//     }
class SaveableClass : public ISaveable, public IDefaultValueCheckForSave, public ISetToDefaultValues {
public:
    SaveableClass() = default;
    SaveableClass(const SaveableClass&) = default;
    SaveableClass& operator=(const SaveableClass&) = default;

    const std::optional<std::string>& ID() const override { return id; }
    std::string IdText() const { return id.value_or(std::string()); }
    void SetID(std::optional<std::string> value) { id = std::move(value); }

    bool IsDefault() const override { return true; }
    void SetToDefaultValues() override {}

    template <class T> static void DescribeBase(engine::reflect::Describer<T>& d) {
        SaveTypeTraits::Register<T>();
        d.template Base<SaveableClass>();
    }

    static void Describe(engine::reflect::Describer<SaveableClass>& d) {
        SaveTypeTraits::Register<SaveableClass>();
        d.Field("id", "id", &SaveableClass::id);
    }

protected:
    std::optional<std::string> id;
};

} // namespace Zentavo::SaveSystem
