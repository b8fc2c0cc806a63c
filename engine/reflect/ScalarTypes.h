/*
 * Describes the scalar types a member table can hold, each through a TypeInfo subclass that casts
 * an untyped address back to its own C++ type. The descriptions hold no value themselves, so the
 * address must point to a live object of exactly that type. Writing goes straight from value to
 * JSON, while reading first checks kind and range and leaves the value alone on failure. EnumType
 * does the name and range work for all enumerations, and TypedEnumType adds the casts that need
 * the real type.
 */
#pragma once

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::reflect {

// Reads an integer in [minimum, maximum]; a number with a fraction or out of range is reported.
std::optional<std::int64_t> ReadInteger(const Json& json, std::int64_t minimum, std::int64_t maximum,
                                        ReadContext& context);
// Reads a number; the texts "NaN", "Infinity" and "-Infinity" are the values they name.
std::optional<double> ReadNumber(const Json& json, ReadContext& context);
// Parses the whole text as a decimal integer.
std::optional<std::int64_t> ParseInteger(std::string_view text);

class BoolType final : public TypeInfo {
public:
    BoolType() : TypeInfo(TypeKind::Bool, "bool") {}
    bool IsDefault(const void* value) const override { return !*static_cast<const bool*>(value); }
    Json ToJson(const void* value, const WriteOptions&) const override {
        return *static_cast<const bool*>(value);
    }
    // Takes JSON true and false only; the numbers 0 and 1 are reported as errors.
    void ReadJson(void* value, const Json& json, ReadContext& context) const override;
    void Copy(void* destination, const void* source) const override {
        *static_cast<bool*>(destination) = *static_cast<const bool*>(source);
    }
};

// int (kind Int) or std::int64_t (kind Int64).
template <class V> class IntegerType final : public TypeInfo {
    // The kind and name below know just two choices, so another integer type would pass itself off
    // as int64; this refuses it at compile time.
    static_assert(std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>,
                  "member tables hold int and std::int64_t integers");

public:
    IntegerType()
        : TypeInfo(std::is_same_v<V, int> ? TypeKind::Int : TypeKind::Int64,
                   std::is_same_v<V, int> ? "int" : "int64") {}
    bool IsDefault(const void* value) const override { return *static_cast<const V*>(value) == 0; }
    Json ToJson(const void* value, const WriteOptions&) const override {
        return *static_cast<const V*>(value);
    }
    void ReadJson(void* value, const Json& json, ReadContext& context) const override {
        // The limits of V bound the read, so narrowing to int cannot change the number: where int
        // has 32 bits, 3000000000 is reported and the old value stays.
        if (const auto read =
                ReadInteger(json, std::numeric_limits<V>::min(), std::numeric_limits<V>::max(), context)) {
            *static_cast<V*>(value) = static_cast<V>(*read);
        }
    }
    void Copy(void* destination, const void* source) const override {
        *static_cast<V*>(destination) = *static_cast<const V*>(source);
    }
};

// float (kind Float) or double (kind Double).
template <class V> class FloatType final : public TypeInfo {
    static_assert(std::is_same_v<V, float> || std::is_same_v<V, double>);

public:
    FloatType()
        : TypeInfo(std::is_same_v<V, float> ? TypeKind::Float : TypeKind::Double,
                   std::is_same_v<V, float> ? "float" : "double") {}
    // Negative zero compares equal to zero and counts as the default; NaN equals nothing and never
    // does.
    bool IsDefault(const void* value) const override { return *static_cast<const V*>(value) == V(0); }
    Json ToJson(const void* value, const WriteOptions&) const override {
        if constexpr (std::is_same_v<V, float>) {
            return JsonFromFloat(*static_cast<const float*>(value));
        } else {
            return JsonFromDouble(*static_cast<const double*>(value));
        }
    }
    void ReadJson(void* value, const Json& json, ReadContext& context) const override {
        if (const auto read = ReadNumber(json, context)) {
            // Only finite numbers are measured, so an infinity or NaN passes through. For a float,
            // 1e39 lies beyond the maximum of about 3.4e38 and is reported before the cast; for a
            // double the test is never true.
            if (std::isfinite(*read) &&
                std::fabs(*read) > static_cast<double>(std::numeric_limits<V>::max())) {
                context.Error(json.dump() + " is out of the range of a " + Name());
                return;
            }
            *static_cast<V*>(value) = static_cast<V>(*read);
        }
    }
    void Copy(void* destination, const void* source) const override {
        *static_cast<V*>(destination) = *static_cast<const V*>(source);
    }
};

class StringType final : public TypeInfo {
public:
    StringType() : TypeInfo(TypeKind::String, "string") {}
    bool IsDefault(const void* value) const override {
        return static_cast<const std::string*>(value)->empty();
    }
    Json ToJson(const void* value, const WriteOptions&) const override {
        return *static_cast<const std::string*>(value);
    }
    void ReadJson(void* value, const Json& json, ReadContext& context) const override;
    void Copy(void* destination, const void* source) const override {
        *static_cast<std::string*>(destination) = *static_cast<const std::string*>(source);
    }
};

// An enumeration, held as its integer value; see EnumNames.h for named values.
class EnumType : public TypeInfo {
public:
    // The name is a view, not a copy, so the text behind it must live as long as the description.
    struct Entry {
        std::int64_t value;
        std::string_view name;
    };

    // Both bounds are inclusive. ReadJson holds numbers to them, and IsKnown falls back on them
    // when there are no entries.
    EnumType(std::string name, std::vector<Entry> entries, std::int64_t minimum, std::int64_t maximum)
        : TypeInfo(TypeKind::Enum, std::move(name)), entries_(std::move(entries)), minimum_(minimum),
          maximum_(maximum) {}

    // Get and Set are the only steps that touch the real enumeration type; the other methods of
    // this class work on the int64 these two exchange.
    virtual std::int64_t Get(const void* value) const = 0;
    // Stores the number unchecked, so test it first, as ReadJson does with the bounds and IsKnown.
    virtual void Set(void* value, std::int64_t number) const = 0;

    // The listed values; empty when the enumeration lists none (then every number is accepted).
    const std::vector<Entry>& Entries() const { return entries_; }
    bool IsKnown(std::int64_t number) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    // An integer text or a listed name.
    std::optional<std::int64_t> Parse(std::string_view text) const;

    // Zero is the default even when no listed entry has that value.
    bool IsDefault(const void* value) const override { return Get(value) == 0; }
    // Writes the number, not the name, though ReadJson takes both. Renaming an entry therefore
    // leaves written values readable, while renumbering one changes what they mean.
    Json ToJson(const void* value, const WriteOptions&) const override { return Get(value); }
    void ReadJson(void* value, const Json& json, ReadContext& context) const override;
    void Copy(void* destination, const void* source) const override { Set(destination, Get(source)); }

private:
    std::vector<Entry> entries_;
    std::int64_t minimum_;
    std::int64_t maximum_;
};

template <class E> class TypedEnumType final : public EnumType {
    using Underlying = std::underlying_type_t<E>;

public:
    // The bounds are those of the underlying type, such as 0 to 255 for std::uint8_t. An unsigned
    // 64-bit type reaches beyond int64, so its maximum is capped at the int64 one; comparing as
    // uint64 is exact because no maximum is negative.
    explicit TypedEnumType(std::string name)
        : EnumType(std::move(name), ListedEntries(),
                   static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()),
                   static_cast<std::int64_t>(std::min<std::uint64_t>(
                       std::numeric_limits<Underlying>::max(), std::numeric_limits<std::int64_t>::max()))) {}
    std::int64_t Get(const void* value) const override {
        return static_cast<std::int64_t>(static_cast<Underlying>(*static_cast<const E*>(value)));
    }
    void Set(void* value, std::int64_t number) const override {
        *static_cast<E*>(value) = static_cast<E>(static_cast<Underlying>(number));
    }

private:
    // Static because it supplies an argument to the base constructor, before there is an object to
    // call it on.
    static std::vector<Entry> ListedEntries() {
        std::vector<Entry> entries;
        // When E has no EnumNames the list stays empty, which makes IsKnown go by the bounds.
        if constexpr (HasEnumNames<E>) {
            for (const auto& [value, name] : EnumNames<E>::entries) {
                entries.push_back({static_cast<std::int64_t>(static_cast<Underlying>(value)), name});
            }
        }
        return entries;
    }
};

} // namespace engine::reflect
