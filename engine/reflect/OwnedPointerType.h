#pragma once

#include "engine/reflect/ObjectType.h"
#include "engine/reflect/PolymorphicRegistry.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <memory>
#include <typeindex>

namespace engine::reflect {

// An owned object behind std::unique_ptr or std::shared_ptr, possibly of a type derived from the
// declared one. Written as the concrete object's members (its discriminator among them), or null.
// Reading always makes a new object: of the family type the discriminator names, or of the
// declared type itself when it has no family and is not abstract.
class OwnedPointerType : public TypeInfo {
public:
    struct Target {
        void* object = nullptr;           // the concrete object, nullptr when the pointer is empty
        const ObjectType* type = nullptr; // its member table
    };

    explicit OwnedPointerType(std::string name) : TypeInfo(TypeKind::OwnedPointer, std::move(name)) {}

    virtual const ObjectType& PointeeType() const = 0;
    // The family of the declared type, or nullptr when none is registered.
    virtual const PolymorphicFamily* Family() const = 0;
    virtual Target Get(void* pointer) const = 0;
    Target Get(const void* pointer) const { return Get(const_cast<void*>(pointer)); }
    virtual void Reset(void* pointer) const = 0;
    // Replaces the held object with a new default object of the concrete type (the declared type or a
    // member of its family) and returns it; an empty target when the type cannot be made here.
    virtual Target Create(void* pointer, const ObjectType& concrete) const = 0;

    // The concrete type a JSON object describes, or nullptr after reporting why there is none.
    const ObjectType* ConcreteTypeFor(const Json& json, ReadContext& context) const;

    bool IsDefault(const void* value) const override { return Get(value).object == nullptr; }
    Json ToJson(const void* value, const WriteOptions& options) const override;
    void ReadJson(void* value, const Json& json, ReadContext& context) const override;
    void Copy(void* destination, const void* source) const override;
};

template <class P> class StandardPointerType final : public OwnedPointerType {
    using Base = typename P::element_type;

public:
    StandardPointerType() : OwnedPointerType("pointer to " + ObjectTypeOf<Base>().Name()) {}

    const ObjectType& PointeeType() const override { return ObjectTypeOf<Base>(); }

    const PolymorphicFamily* Family() const override {
        if constexpr (std::is_polymorphic_v<Base>) {
            return PolymorphicRegistry::Find(std::type_index(typeid(Base)));
        } else {
            return nullptr;
        }
    }

    Target Get(void* pointer) const override {
        Base* object = static_cast<P*>(pointer)->get();
        if (object == nullptr) {
            return {};
        }
        if constexpr (std::is_polymorphic_v<Base>) {
            const std::type_index type(typeid(*object));
            if (type != std::type_index(typeid(Base))) {
                const auto* family = static_cast<const TypedPolymorphicFamily<Base>*>(Family());
                const PolymorphicFamily::Entry* entry = family == nullptr ? nullptr : family->FindType(type);
                if (entry == nullptr) {
                    throw std::logic_error(std::string("an object of unregistered type ") + type.name() +
                                           " sits behind a " + Name());
                }
                return {const_cast<void*>(family->Concrete(object)), &entry->type()};
            }
        }
        return {object, &ObjectTypeOf<Base>()};
    }
    using OwnedPointerType::Get;

    void Reset(void* pointer) const override { static_cast<P*>(pointer)->reset(); }

    Target Create(void* pointer, const ObjectType& concrete) const override {
        std::unique_ptr<Base> made;
        if (concrete.TypeId() == std::type_index(typeid(Base))) {
            if constexpr (!std::is_abstract_v<Base> && std::is_default_constructible_v<Base>) {
                made = std::make_unique<Base>();
            }
        } else if constexpr (std::is_polymorphic_v<Base>) {
            if (const auto* family = static_cast<const TypedPolymorphicFamily<Base>*>(Family())) {
                made = family->Make(concrete.TypeId());
            }
        }
        if (made == nullptr) {
            return {};
        }
        *static_cast<P*>(pointer) = std::move(made);
        return Get(pointer);
    }
};

} // namespace engine::reflect
