#pragma once

#include "engine/reflect/ObjectType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace engine::reflect {

// The concrete types that a pointer to one abstract (or open) base may hold, each under the integer
// that documents carry to tell them apart. The base's member table flags the member holding that
// integer as the discriminator; its key (content name or save key) is where readers look for it,
// and a document without it counts as 0.
class PolymorphicFamily {
public:
    struct Entry {
        std::int64_t kind;
        std::type_index typeId;
        const ObjectType& (*type)();
    };

    explicit PolymorphicFamily(const ObjectType& (*baseType)()) : baseType_(baseType) {}
    virtual ~PolymorphicFamily() = default;
    PolymorphicFamily(const PolymorphicFamily&) = delete;
    PolymorphicFamily& operator=(const PolymorphicFamily&) = delete;

    const ObjectType& BaseType() const { return baseType_(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* FindKind(std::int64_t kind) const;
    const Entry* FindType(std::type_index type) const;

protected:
    void AddEntry(Entry entry);

private:
    const ObjectType& (*baseType_)();
    std::vector<Entry> entries_;
};

// The family of one base type with the typed factories pointers need.
template <class Base> class TypedPolymorphicFamily final : public PolymorphicFamily {
public:
    TypedPolymorphicFamily() : PolymorphicFamily(&ObjectTypeOf<Base>) {}

    template <class Derived> void Add(std::int64_t kind) {
        static_assert(std::is_base_of_v<Base, Derived> && !std::is_abstract_v<Derived>);
        const Entry* existing = FindKind(kind);
        if (existing != nullptr && existing->typeId == std::type_index(typeid(Derived))) {
            return;
        }
        AddEntry({kind, std::type_index(typeid(Derived)), &ObjectTypeOf<Derived>});
        makers_.push_back(
            {std::type_index(typeid(Derived)),
             [] { return std::unique_ptr<Base>(std::make_unique<Derived>()); },
             [](const Base* base) -> const void* { return static_cast<const Derived*>(base); }});
    }

    // A new object of the registered concrete type, or nullptr when the type is not in the family.
    std::unique_ptr<Base> Make(std::type_index type) const {
        for (const Maker& maker : makers_) {
            if (maker.type == type) {
                return maker.make();
            }
        }
        return nullptr;
    }

    // The address of the concrete object behind base, or nullptr when its type is not in the family.
    const void* Concrete(const Base* base) const {
        const std::type_index type(typeid(*base));
        for (const Maker& maker : makers_) {
            if (maker.type == type) {
                return maker.concrete(base);
            }
        }
        return nullptr;
    }

private:
    struct Maker {
        std::type_index type;
        std::unique_ptr<Base> (*make)();
        const void* (*concrete)(const Base*);
    };
    std::vector<Maker> makers_;
};

// The process-wide families, filled by start-up code before anything reads documents.
class PolymorphicRegistry {
public:
    // Adds Derived to the family of Base under kind. Registering the same pair again changes nothing;
    // giving a kind or a type a second meaning is an error.
    template <class Base, class Derived> static void Register(std::int64_t kind) {
        static_assert(std::is_polymorphic_v<Base>,
                      "a polymorphic family needs a base with virtual functions");
        FamilyOf<Base>().template Add<Derived>(kind);
    }

    template <class Base> static TypedPolymorphicFamily<Base>& FamilyOf() {
        auto* family = static_cast<TypedPolymorphicFamily<Base>*>(FindMutable(std::type_index(typeid(Base))));
        if (family == nullptr) {
            auto made = std::make_unique<TypedPolymorphicFamily<Base>>();
            family = made.get();
            Insert(std::type_index(typeid(Base)), std::move(made));
        }
        return *family;
    }

    // The family of a base, or nullptr when nothing was registered for it.
    static const PolymorphicFamily* Find(std::type_index base) { return FindMutable(base); }

private:
    static PolymorphicFamily* FindMutable(std::type_index base);
    static void Insert(std::type_index base, std::unique_ptr<PolymorphicFamily> family);
};

} // namespace engine::reflect
