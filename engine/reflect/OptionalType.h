#pragma once

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>

namespace engine::reflect {

// A value that may be absent (a text that may be null, say), written as null when absent.
class OptionalType : public TypeInfo {
public:
    explicit OptionalType(std::string name) : TypeInfo(TypeKind::Optional, std::move(name)) {}

    virtual const TypeInfo& ValueType() const = 0;
    // The held value, or nullptr when absent.
    virtual void* Get(void* optional) const = 0;
    const void* Get(const void* optional) const { return Get(const_cast<void*>(optional)); }
    // Makes the value present (a default one if it was absent) and returns it.
    virtual void* Emplace(void* optional) const = 0;
    virtual void Reset(void* optional) const = 0;

    bool IsDefault(const void* value) const override { return Get(value) == nullptr; }
    Json ToJson(const void* value, const WriteOptions& options) const override {
        const void* held = Get(value);
        return held == nullptr ? Json(nullptr) : ValueType().ToJson(held, options);
    }
    void ReadJson(void* value, const Json& json, ReadContext& context) const override {
        if (json.is_null()) {
            Reset(value);
            return;
        }
        const bool wasPresent = Get(value) != nullptr;
        const std::size_t errors = context.ErrorCount();
        ValueType().ReadJson(Emplace(value), json, context);
        // A value of the wrong kind leaves an absent value absent rather than present and empty.
        if (!wasPresent && context.ErrorCount() > errors) {
            Reset(value);
        }
    }
};

template <class O> class StandardOptionalType final : public OptionalType {
    using Value = typename O::value_type;

public:
    StandardOptionalType() : OptionalType("optional " + TypeOf<Value>().Name()) {}

    const TypeInfo& ValueType() const override { return TypeOf<Value>(); }
    void* Get(void* optional) const override {
        auto& o = *static_cast<O*>(optional);
        return o ? &*o : nullptr;
    }
    using OptionalType::Get;
    void* Emplace(void* optional) const override {
        auto& o = *static_cast<O*>(optional);
        if (!o) {
            o.emplace();
        }
        return &*o;
    }
    void Reset(void* optional) const override { static_cast<O*>(optional)->reset(); }
    void Copy(void* destination, const void* source) const override {
        const auto& from = *static_cast<const O*>(source);
        if (!from) {
            Reset(destination);
        } else {
            ValueType().Copy(Emplace(destination), &*from);
        }
    }
};

} // namespace engine::reflect
