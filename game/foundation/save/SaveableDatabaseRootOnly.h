#pragma once

#include "engine/reflect/Reflect.h"
#include "game/foundation/save/SaveTypeTraits.h"
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"
#include "game/foundation/save/SaveableScriptableObject.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace Zentavo::SaveSystem {

// A saved database of item assets (cars, parts, race lists...): the items are designer data listed in
// the database's content, and the player's progress on each is saved under "it" by item id. Items at
// their defaults are left out of the text; reading fills the items by id and never adds or removes one.
template <class T> class SaveableDatabaseRootOnly : public SaveableDatabaseRootOnly_Base {
    static_assert(std::is_base_of_v<SaveableScriptableObject, T>);

public:
    const std::vector<T*>& Items() const { return items; }
    std::vector<T*>& Items() { return items; }

    // The first item with that id, or nullptr.
    T* FindItemById(std::string_view wanted) const {
        for (T* item : items) {
            if (item != nullptr && item->ID() && *item->ID() == wanted) {
                return item;
            }
        }
        return nullptr;
    }

    bool SetDefaultValuesList() const { return setDefaultValuesList; }
    void SetSetDefaultValuesList(bool reset) { setDefaultValuesList = reset; }

    // Puts every item back to a new player's values when the database is set to.
    void SetToDefaultValues() override {
        SaveableDatabaseRootOnly_Base::SetToDefaultValues();
        if (!setDefaultValuesList) {
            return;
        }
        for (T* item : items) {
            if (item != nullptr) {
                item->SetToDefaultValues();
            }
        }
    }

    static void Describe(engine::reflect::Describer<SaveableDatabaseRootOnly<T>>& d) {
        SaveTypeTraits::Register<T>();
        d.template Base<SaveableDatabaseRootOnly_Base>();
        d.Field("setDefaultValuesList", "", &SaveableDatabaseRootOnly::setDefaultValuesList);
        d.Field("items", "it", &SaveableDatabaseRootOnly::items);
    }

protected:
    std::vector<T*> items;

private:
    bool setDefaultValuesList = false;
};

} // namespace Zentavo::SaveSystem
