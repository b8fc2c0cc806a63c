#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

namespace reflect {
struct AssetFactory;
}

// The base of designer data: cars, races, constants, typed variables, saved databases. A data asset
// is loaded once from its content file and lives until the process ends (or a test resets the
// registry); everything that names it shares that one object. See Resources.h.
class DataAsset {
public:
    DataAsset() = default;
    virtual ~DataAsset() = default;

    // The asset's name: its content file's name without ".json". References name assets by it.
    std::string name;

    // Called once the asset's content is read and its references resolved, and on new instances
    // and clones. Overrides set up what the loaded values imply.
    virtual void OnEnable() {}

    // A run-time copy that belongs to the caller and is no part of the registry: owned objects are
    // copied, references to other assets are shared. Named after the original with "(Clone)".
    std::unique_ptr<DataAsset> Instantiate() const;
    template <class T> static std::unique_ptr<T> Instantiate(const T& original) {
        std::unique_ptr<DataAsset> copy = original.Instantiate();
        return std::unique_ptr<T>(static_cast<T*>(copy.release()));
    }

    // How this asset was made; nullptr for an asset made outside the registry and CreateInstance.
    const reflect::AssetFactory* factory() const { return factory_; }

protected:
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;

private:
    const reflect::AssetFactory* factory_ = nullptr;

    friend struct reflect::AssetFactory;
};

} // namespace engine
