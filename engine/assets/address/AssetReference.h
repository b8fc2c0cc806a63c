#pragma once

#include "engine/core/GameObject.h"
#include "engine/reflect/CustomType.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <utility>

namespace engine {

// The address of content loaded by address, as designers set it on an asset or a component: a
// key, with the type it is expected to load as. Content files write it as the address text.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : runtimeKey(std::move(key)) {}

    const std::string& RuntimeKey() const { return runtimeKey; }
    bool RuntimeKeyIsValid() const { return !runtimeKey.empty(); }

    bool operator==(const AssetReference&) const = default;

private:
    std::string runtimeKey;
};

// An address expected to load as a T.
template <class T> class AssetReferenceT : public AssetReference {
public:
    using AssetType = T;
    using AssetReference::AssetReference;
};

// The address of a scene-object template (a prefab).
using AssetReferenceGameObject = AssetReferenceT<GameObject>;

namespace reflect {

namespace detail {
inline void ReadAddress(const Json& json, std::string& key, ReadContext& context) {
    if (json.is_null()) {
        key.clear();
    } else if (json.is_string()) {
        key = json.get<std::string>();
    } else {
        context.Error("an address must be a text");
    }
}
} // namespace detail

template <> struct ValueCodec<AssetReference> {
    static Json ToJson(const AssetReference& value) { return value.RuntimeKey(); }
    static void ReadJson(const Json& json, AssetReference& value, ReadContext& context) {
        std::string key = value.RuntimeKey();
        detail::ReadAddress(json, key, context);
        value = AssetReference(std::move(key));
    }
    static bool IsDefault(const AssetReference& value) { return !value.RuntimeKeyIsValid(); }
};

template <class T> struct ValueCodec<AssetReferenceT<T>> {
    static Json ToJson(const AssetReferenceT<T>& value) { return value.RuntimeKey(); }
    static void ReadJson(const Json& json, AssetReferenceT<T>& value, ReadContext& context) {
        std::string key = value.RuntimeKey();
        detail::ReadAddress(json, key, context);
        value = AssetReferenceT<T>(std::move(key));
    }
    static bool IsDefault(const AssetReferenceT<T>& value) { return !value.RuntimeKeyIsValid(); }
};

} // namespace reflect

} // namespace engine
