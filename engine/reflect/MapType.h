#pragma once

#include "engine/reflect/FunctionRef.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/ScalarTypes.h"
#include "engine/reflect/TypeInfo.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::reflect {

// A map keyed by an integer, an enumeration or a text, written as a JSON object with one property
// per entry in the map's own order. Integer and enumeration keys are written as their decimal text;
// reading also takes an enumeration's listed name.
class MapType : public TypeInfo {
public:
    struct Lookup {
        void* value = nullptr; // the entry's value, or nullptr when there is none (and none was made)
        bool keyValid = false; // false when the text is no key of this map's key type
    };

    explicit MapType(std::string name) : TypeInfo(TypeKind::Map, std::move(name)) {}

    virtual const TypeInfo& KeyType() const = 0;
    virtual const TypeInfo& ValueType() const = 0;
    virtual std::size_t Size(const void* map) const = 0;
    virtual void Clear(void* map) const = 0;
    virtual void ForEach(const void* map,
                         FunctionRef<void(const void* key, const void* value)> visit) const = 0;
    virtual void ForEachMutable(void* map, FunctionRef<void(const void* key, void* value)> visit) const = 0;
    virtual std::string KeyText(const void* key) const = 0;
    // Finds the entry whose key the text names; with insert, makes a default entry when there is none.
    virtual Lookup Find(void* map, std::string_view keyText, bool insert) const = 0;

    bool IsDefault(const void*) const override { return false; }
    Json ToJson(const void* value, const WriteOptions& options) const override;
    // Replaces the whole map with the entries of the object; a key that is no key of this map is reported.
    void ReadJson(void* value, const Json& json, ReadContext& context) const override;
};

template <class K>
concept MapKey = std::is_same_v<K, int> || std::is_same_v<K, std::int64_t> ||
    std::is_same_v<K, std::string> || std::is_enum_v<K>;

template <class M> class StandardMapType final : public MapType {
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;
    static_assert(MapKey<Key>, "map keys are int, std::int64_t, std::string or an enumeration");

public:
    StandardMapType() : MapType("map of " + TypeOf<Key>().Name() + " to " + TypeOf<Value>().Name()) {}

    const TypeInfo& KeyType() const override { return TypeOf<Key>(); }
    const TypeInfo& ValueType() const override { return TypeOf<Value>(); }
    std::size_t Size(const void* map) const override { return static_cast<const M*>(map)->size(); }
    void Clear(void* map) const override { static_cast<M*>(map)->clear(); }

    void ForEach(const void* map, FunctionRef<void(const void*, const void*)> visit) const override {
        for (const auto& [key, value] : *static_cast<const M*>(map)) {
            visit(&key, &value);
        }
    }
    void ForEachMutable(void* map, FunctionRef<void(const void*, void*)> visit) const override {
        for (auto& [key, value] : *static_cast<M*>(map)) {
            visit(&key, &value);
        }
    }

    std::string KeyText(const void* key) const override {
        const Key& k = *static_cast<const Key*>(key);
        if constexpr (std::is_same_v<Key, std::string>) {
            return k;
        } else if constexpr (std::is_enum_v<Key>) {
            return std::to_string(static_cast<std::int64_t>(k));
        } else {
            return std::to_string(k);
        }
    }

    Lookup Find(void* map, std::string_view keyText, bool insert) const override {
        Key key{};
        if (!ParseKey(keyText, key)) {
            return {};
        }
        auto& m = *static_cast<M*>(map);
        if (insert) {
            return {&m.try_emplace(std::move(key)).first->second, true};
        }
        const auto found = m.find(key);
        return {found == m.end() ? nullptr : &found->second, true};
    }

    void Copy(void* destination, const void* source) const override {
        if constexpr (IsPlainCopy<M>::value) {
            *static_cast<M*>(destination) = *static_cast<const M*>(source);
        } else {
            auto& to = *static_cast<M*>(destination);
            to.clear();
            for (const auto& [key, value] : *static_cast<const M*>(source)) {
                ValueType().Copy(&to.try_emplace(key).first->second, &value);
            }
        }
    }

private:
    static bool ParseKey(std::string_view text, Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            key = std::string(text);
            return true;
        } else if constexpr (std::is_enum_v<Key>) {
            const auto& type = static_cast<const EnumType&>(TypeOf<Key>());
            const auto number = type.Parse(text);
            if (number) {
                type.Set(&key, *number);
            }
            return number.has_value();
        } else {
            const auto number = ParseInteger(text);
            if (!number || *number < std::numeric_limits<Key>::min() ||
                *number > std::numeric_limits<Key>::max()) {
                return false;
            }
            key = static_cast<Key>(*number);
            return true;
        }
    }
};

} // namespace engine::reflect
