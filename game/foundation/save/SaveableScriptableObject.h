#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"
#include "game/foundation/save/IDefaultValueCheckForSave.h"
#include "game/foundation/save/ISaveable.h"
#include "game/foundation/save/ISetToDefaultValues.h"

#include <optional>
#include <string>

namespace Zentavo::SaveSystem {

// A data asset that is an item of a saved database: designers give it an id, the player's progress
// on it is saved under that id. The base holds nothing worth saving, so a subclass that does not
// override IsDefault is never written.
class SaveableScriptableObject : public engine::DataAsset,
                                 public ISaveable,
                                 public IDefaultValueCheckForSave,
                                 public ISetToDefaultValues {
public:
    const std::optional<std::string>& ID() const override { return id; }
    // The id as text, empty when there is none.
    std::string IdText() const { return id.value_or(std::string()); }
    void SetID(std::optional<std::string> value) { id = std::move(value); }

    bool IsDefault() const override { return true; }
    void SetToDefaultValues() override {}

    static void Describe(engine::reflect::Describer<SaveableScriptableObject>& d);

protected:
    std::optional<std::string> id;
};

} // namespace Zentavo::SaveSystem
