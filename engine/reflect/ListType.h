#pragma once

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <cstddef>
#include <vector>

namespace engine::reflect {

// A sequence of elements of one type, written as a JSON array in element order.
class ListType : public TypeInfo {
public:
    explicit ListType(std::string name) : TypeInfo(TypeKind::List, std::move(name)) {}

    virtual const TypeInfo& ElementType() const = 0;
    virtual std::size_t Size(const void* list) const = 0;
    virtual void* Element(void* list, std::size_t index) const = 0;
    const void* Element(const void* list, std::size_t index) const {
        return Element(const_cast<void*>(list), index);
    }
    // Grows with default elements or shrinks from the end.
    virtual void Resize(void* list, std::size_t size) const = 0;
    // Adds one default element at the end and returns its address (valid until the list changes size).
    virtual void* Append(void* list) const = 0;

    bool IsDefault(const void*) const override { return false; }
    Json ToJson(const void* value, const WriteOptions& options) const override;
    // Replaces the whole list with the elements of the array; an element of the wrong kind is
    // reported and stays at its default.
    void ReadJson(void* value, const Json& json, ReadContext& context) const override;
};

template <class C> class VectorType final : public ListType {
    using Element_ = typename C::value_type;
    static_assert(!std::is_same_v<Element_, bool>,
                  "use std::vector<char> or a struct: vector<bool> has no elements");

public:
    VectorType() : ListType("list of " + TypeOf<Element_>().Name()) {}

    const TypeInfo& ElementType() const override { return TypeOf<Element_>(); }
    std::size_t Size(const void* list) const override { return static_cast<const C*>(list)->size(); }
    void* Element(void* list, std::size_t index) const override { return &(*static_cast<C*>(list))[index]; }
    using ListType::Element;
    void Resize(void* list, std::size_t size) const override { static_cast<C*>(list)->resize(size); }
    void* Append(void* list) const override { return &static_cast<C*>(list)->emplace_back(); }
    void Copy(void* destination, const void* source) const override {
        if constexpr (IsPlainCopy<C>::value) {
            *static_cast<C*>(destination) = *static_cast<const C*>(source);
        } else {
            const auto& from = *static_cast<const C*>(source);
            auto& to = *static_cast<C*>(destination);
            to.clear();
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) {
                ElementType().Copy(&to[i], &from[i]);
            }
        }
    }
};

} // namespace engine::reflect
