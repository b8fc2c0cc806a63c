#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/ObjectType.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine::reflect {

// How the content loader makes, reads and clones assets of one concrete type.
struct AssetFactory {
    const std::type_info* type = nullptr;
    std::unique_ptr<DataAsset> (*create)() = nullptr;
    std::unique_ptr<DataAsset> (*clone)(const DataAsset& original) = nullptr;
    const ObjectType& (*objectType)() = nullptr;
    // The asset as its member table addresses it.
    void* (*address)(DataAsset& asset) = nullptr;

    // Records on the asset how it was made, so Instantiate can copy it.
    static void Attach(DataAsset& asset, const AssetFactory& factory) { asset.factory_ = &factory; }
};

template <class T> const AssetFactory& AssetFactoryFor() {
    static_assert(std::is_base_of_v<DataAsset, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>);
    static const AssetFactory factory{
        &typeid(T),
        []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); },
        // A clone is a new asset with the described members copied, as if read from the original's
        // content: what the table does not list starts as a new asset's does.
        [](const DataAsset& original) -> std::unique_ptr<DataAsset> {
            auto copy = std::make_unique<T>();
            ObjectTypeOf<T>().CopyMembers(copy.get(), &static_cast<const T&>(original));
            return copy;
        },
        &ObjectTypeOf<T>,
        [](DataAsset& asset) -> void* { return static_cast<T*>(&asset); },
    };
    return factory;
}

// A reference by name to another data asset (a T* member): written as the asset's name, or null.
// Reading hands the name to the context's resolver, which sets the pointer once the asset exists.
class AssetReferenceType : public TypeInfo {
public:
    explicit AssetReferenceType(std::string name) : TypeInfo(TypeKind::AssetReference, std::move(name)) {}

    virtual const std::type_info& TargetType() const = 0;
    virtual DataAsset* Get(const void* slot) const = 0;
    virtual bool Accepts(const DataAsset& asset) const = 0;
    // Points the slot at the asset (or at nothing); false, leaving the slot alone, when the asset
    // is not of the target type.
    virtual bool Assign(void* slot, DataAsset* asset) const = 0;
    // How to make the target type when a content file does not name its type; nullptr when the
    // target type is abstract.
    virtual const AssetFactory* DefaultFactory() const = 0;

    bool IsDefault(const void* value) const override { return Get(value) == nullptr; }
    Json ToJson(const void* value, const WriteOptions&) const override {
        const DataAsset* asset = Get(value);
        return asset == nullptr ? Json(nullptr) : Json(asset->name);
    }
    void ReadJson(void* value, const Json& json, ReadContext& context) const override {
        if (json.is_null()) {
            Assign(value, nullptr);
        } else if (!json.is_string()) {
            context.Error("expected an asset name or null, found " + DescribeJsonKind(json));
        } else if (context.Resolver() == nullptr) {
            context.Error("the asset reference \"" + json.get<std::string>() + "\" cannot be resolved here");
        } else {
            context.Resolver()->Request(value, *this, json.get_ref<const std::string&>(), context);
        }
    }
    void Copy(void* destination, const void* source) const override { Assign(destination, Get(source)); }
};

template <class T> class TypedAssetReferenceType final : public AssetReferenceType {
public:
    TypedAssetReferenceType() : AssetReferenceType("reference to " + ReadableTypeName(typeid(T))) {}

    const std::type_info& TargetType() const override { return typeid(T); }
    DataAsset* Get(const void* slot) const override { return *static_cast<T* const*>(slot); }
    bool Accepts(const DataAsset& asset) const override {
        if constexpr (std::is_same_v<T, DataAsset>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&asset) != nullptr;
        }
    }
    bool Assign(void* slot, DataAsset* asset) const override {
        if (asset == nullptr) {
            *static_cast<T**>(slot) = nullptr;
            return true;
        }
        T* typed = dynamic_cast<T*>(asset);
        if (typed == nullptr) {
            return false;
        }
        *static_cast<T**>(slot) = typed;
        return true;
    }
    const AssetFactory* DefaultFactory() const override {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> && Described<T> &&
                      !std::is_same_v<T, DataAsset>) {
            return &AssetFactoryFor<T>();
        } else {
            return nullptr;
        }
    }
};

} // namespace engine::reflect
