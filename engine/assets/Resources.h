#pragma once

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/DataAsset.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Data assets: designer data loaded by name from content/resources/<Name>.json.
//
// Rules of use:
//   - Resources::Load<T>("Name") gives the one object of that asset for the whole process; every
//     reference to "Name" in other assets points at the same object. Load<T>() uses the name T was
//     registered under with AssetTypes, for the assets that exist once per game.
//   - A content file is an object of the asset type's content names; "$type" names a registered asset
//     type when the file's type is not the one asked for (a reference declared with a base type).
//   - References between assets are written as the referenced asset's name and resolved after the
//     file is read, loading what they name; a name without a file is reported and stays null.
//   - Problems are reported with the file and the line or field and the asset keeps its defaults for
//     what could not be read; SetStrict(true) makes the first error throw ContentError instead.
//   - Assets belong to the registry. DataAsset::Instantiate makes a copy that belongs to the caller.
//   - Tests give each case its own registry over a fixture folder with ScopedResources.

namespace engine {

// The static front of the current asset registry.
class Resources {
public:
    template <class T> static T* Load(std::string_view name) { return Registry().Load<T>(name); }
    template <class T> static T* Load() {
        const std::string name = AssetTypes::NameOf(std::type_index(typeid(T)));
        if (name.empty()) {
            throw std::logic_error("Resources::Load<T>() needs T registered with AssetTypes::Register");
        }
        return Load<T>(name);
    }
    // An asset whose file names its type with "$type" (or one already loaded).
    static DataAsset* Load(std::string_view name) { return Load<DataAsset>(name); }

    // The registry in use: the one a ScopedResources installed, else the process registry over
    // DefaultFolder(), made on first use.
    static AssetRegistry& Registry();
    // Installs a registry (not owned) in place of the current one; nullptr goes back to the process registry.
    static void SetRegistry(AssetRegistry* registry);
    // Drops every asset of the current registry and its diagnostics, for tests.
    static void Reset();

    // The content folder's resources/ folder.
    static std::string DefaultFolder();
};

// A registry of its own over one folder, in use while this object lives; the registry in use before
// comes back afterwards.
class ScopedResources {
public:
    explicit ScopedResources(std::string folder, bool strict = false);
    ~ScopedResources();
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

    AssetRegistry& registry() const { return *registry_; }

private:
    std::unique_ptr<AssetRegistry> registry_;
    AssetRegistry* previous_;
};

} // namespace engine
