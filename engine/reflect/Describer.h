#pragma once

#include "engine/reflect/Described.h"
#include "engine/reflect/MemberInfo.h"
#include "engine/reflect/ObjectType.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::reflect {

namespace detail {

// What fields and properties of one value type V in class T share: the declared default and the
// member's own converter.
template <class T, class V> class TypedMember : public MemberInfo {
public:
    using Writer = std::function<Json(const V&)>;
    using Reader = std::function<void(const Json&, V&, ReadContext&)>;

    using MemberInfo::MemberInfo;

    const TypeInfo& Type() const override { return TypeOf<V>(); }
    bool HasConverter() const override { return static_cast<bool>(writer_) || static_cast<bool>(reader_); }
    bool HasDeclaredDefault() const override { return declaredDefault_.has_value(); }

    bool IsAtDefault(const void* object) const override {
        bool atDefault = false;
        Visit(object, [&](const void* value) { atDefault = IsDefaultValue(*static_cast<const V*>(value)); });
        return atDefault;
    }

    Json ToJson(const void* object, const WriteOptions& options) const override {
        Json json;
        Visit(object, [&](const void* value) {
            json = writer_ ? writer_(*static_cast<const V*>(value)) : TypeOf<V>().ToJson(value, options);
        });
        return json;
    }

    void SetDeclaredDefault(V value) {
        declaredDefault_.emplace(std::move(value));
        equals_ = [](const V& a, const V& b) { return a == b; };
    }
    void SetWriter(Writer writer) { writer_ = std::move(writer); }
    void SetReader(Reader reader) { reader_ = std::move(reader); }
    using MemberInfo::AddFlags;

protected:
    void ReadValue(V& value, const Json& json, ReadContext& context) const {
        if (Has(MemberFlags::ReplaceOnRead)) {
            if constexpr (std::is_default_constructible_v<V> && std::is_move_assignable_v<V>) {
                value = V{};
            }
        }
        if (reader_) {
            reader_(json, value, context);
        } else {
            TypeOf<V>().ReadJson(&value, json, context);
        }
    }

private:
    bool IsDefaultValue(const V& value) const {
        if (declaredDefault_) {
            return equals_(value, *declaredDefault_);
        }
        return TypeOf<V>().IsDefault(&value);
    }

    std::optional<V> declaredDefault_;
    bool (*equals_)(const V&, const V&) = nullptr;
    Writer writer_;
    Reader reader_;
};

template <class T, class V> class FieldMember final : public TypedMember<T, V> {
public:
    FieldMember(std::string contentName, std::string saveKey, V T::*field)
        : TypedMember<T, V>(std::move(contentName), std::move(saveKey)), field_(field) {}

    bool IsReadOnly() const override { return false; }
    void* Address(void* object) const override { return &(static_cast<T*>(object)->*field_); }
    using MemberInfo::Address;
    void Visit(const void* object, FunctionRef<void(const void*)> visit) const override {
        visit(&(static_cast<const T*>(object)->*field_));
    }
    void ReadJson(void* object, const Json& json, ReadContext& context) const override {
        this->ReadValue(static_cast<T*>(object)->*field_, json, context);
    }
    void Copy(void* destination, const void* source) const override {
        TypeOf<V>().Copy(&(static_cast<T*>(destination)->*field_), &(static_cast<const T*>(source)->*field_));
    }

private:
    V T::*field_;
};

template <class T, class V> class PropertyMember final : public TypedMember<T, V> {
public:
    using Getter = std::function<V(const T&)>;
    using Setter = std::function<void(T&, V)>;

    PropertyMember(std::string contentName, std::string saveKey, Getter getter, Setter setter)
        : TypedMember<T, V>(std::move(contentName), std::move(saveKey)), getter_(std::move(getter)),
          setter_(std::move(setter)) {}

    bool IsReadOnly() const override { return !setter_; }
    void* Address(void*) const override { return nullptr; }
    using MemberInfo::Address;
    void Visit(const void* object, FunctionRef<void(const void*)> visit) const override {
        const V value = getter_(*static_cast<const T*>(object));
        visit(&value);
    }
    void ReadJson(void* object, const Json& json, ReadContext& context) const override {
        if (!setter_) {
            return;
        }
        T& target = *static_cast<T*>(object);
        V value = getter_(target);
        const std::size_t errors = context.ErrorCount();
        this->ReadValue(value, json, context);
        // A list or an object that was read in part is set with what could be read (one bad slot
        // must not cost the others); a single value that could not be read is not set at all.
        const bool partlyRead = json.is_array() || json.is_object();
        if (context.ErrorCount() == errors || partlyRead) {
            setter_(target, std::move(value));
        }
    }
    void Copy(void* destination, const void* source) const override {
        if (setter_) {
            setter_(*static_cast<T*>(destination), getter_(*static_cast<const T*>(source)));
        }
    }

private:
    Getter getter_;
    Setter setter_;
};

// A member of base class B seen from a derived class T.
template <class T, class B> class BaseMember final : public MemberInfo {
public:
    explicit BaseMember(const MemberInfo& inner)
        : MemberInfo(inner.ContentName(), inner.SaveKey()), inner_(inner) {
        SetFlags(inner.Flags());
    }

    const TypeInfo& Type() const override { return inner_.Type(); }
    bool HasConverter() const override { return inner_.HasConverter(); }
    bool HasDeclaredDefault() const override { return inner_.HasDeclaredDefault(); }
    bool IsReadOnly() const override { return inner_.IsReadOnly(); }
    void* Address(void* object) const override { return inner_.Address(Up(object)); }
    using MemberInfo::Address;
    void Visit(const void* object, FunctionRef<void(const void*)> visit) const override {
        inner_.Visit(Up(object), visit);
    }
    bool IsAtDefault(const void* object) const override { return inner_.IsAtDefault(Up(object)); }
    Json ToJson(const void* object, const WriteOptions& options) const override {
        return inner_.ToJson(Up(object), options);
    }
    void ReadJson(void* object, const Json& json, ReadContext& context) const override {
        inner_.ReadJson(Up(object), json, context);
    }
    void Copy(void* destination, const void* source) const override {
        inner_.Copy(Up(destination), Up(source));
    }

private:
    static void* Up(void* object) { return static_cast<B*>(static_cast<T*>(object)); }
    static const void* Up(const void* object) { return static_cast<const B*>(static_cast<const T*>(object)); }

    const MemberInfo& inner_;
};

} // namespace detail

// Sets the details of a member just added to a table; every call returns the builder again.
template <class T, class V> class MemberBuilder {
public:
    explicit MemberBuilder(detail::TypedMember<T, V>& member) : member_(&member) {}

    // The value the member starts with, when it is not its type's default: a member at this value is
    // at its default, and one at its type's default is not.
    MemberBuilder& Default(V value) {
        static_assert(std::equality_comparable<V>, "a declared default needs a value that compares with ==");
        member_->SetDeclaredDefault(std::move(value));
        return *this;
    }
    MemberBuilder& Always() { return Flag(MemberFlags::AlwaysInclude); }
    MemberBuilder& ReplaceOnRead() { return Flag(MemberFlags::ReplaceOnRead); }
    MemberBuilder& ContentOnly() { return Flag(MemberFlags::ContentOnly); }
    MemberBuilder& Discriminator() { return Flag(MemberFlags::Discriminator); }
    // A JSON form of this member's own; either side may be empty to keep the type's.
    MemberBuilder& Converter(typename detail::TypedMember<T, V>::Writer writer,
                             typename detail::TypedMember<T, V>::Reader reader) {
        member_->SetWriter(std::move(writer));
        member_->SetReader(std::move(reader));
        return *this;
    }

private:
    MemberBuilder& Flag(MemberFlags flag) {
        member_->AddFlags(flag);
        return *this;
    }

    detail::TypedMember<T, V>* member_;
};

// Builds the member table of T. A type describes itself once, listing its members in the order
// documents are written in:
//
//     static void Describe(engine::reflect::Describer<SettingsHolder>& d) {
//         d.Field("qualitySettings", "qs", &SettingsHolder::qualitySettings).Default(Quality::MEDIUM);
//         d.Field("musicVolume", "mv", &SettingsHolder::musicVolume);
//         d.Field("notes", "", &SettingsHolder::notes); // content only: no save key
//         d.Base<SettingsBase>();                       // the base's members, in the base's order
//     }
//
// Content names are the names designers use in content files; save keys are the short keys of saves
// and may be empty for members that are never saved.
template <class T> class Describer {
public:
    template <class V, class C>
    requires std::is_base_of_v<C, T> MemberBuilder<T, V> Field(std::string contentName, std::string saveKey,
                                                               V C::*field) {
        return Add<V>(std::make_unique<detail::FieldMember<T, V>>(std::move(contentName), std::move(saveKey),
                                                                  static_cast<V T::*>(field)));
    }

    // A member read and written through functions: a getter of const T& (or a const member
    // function) and, unless the member is read-only, a setter of (T&, V) (or a member function).
    template <class Getter, class Setter = std::nullptr_t>
    auto Property(std::string contentName, std::string saveKey, Getter getter, Setter setter = nullptr) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter&, const T&>>;
        typename detail::PropertyMember<T, V>::Getter get = [getter](const T& object) -> V {
            return std::invoke(getter, object);
        };
        typename detail::PropertyMember<T, V>::Setter set;
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>) {
            set = [setter](T& object, V value) { std::invoke(setter, object, std::move(value)); };
        }
        return Add<V>(std::make_unique<detail::PropertyMember<T, V>>(
            std::move(contentName), std::move(saveKey), std::move(get), std::move(set)));
    }

    // Appends the members of a described base class.
    template <class B>
    requires std::is_base_of_v<B, T>
    void Base() {
        for (const MemberInfo* member : ObjectTypeOf<B>()) {
            members_.push_back(std::make_unique<detail::BaseMember<T, B>>(*member));
        }
    }

    // Marks T as a small value type: at its default when every member is.
    void ValueLike() { valueLike_ = true; }
    // The name messages use; the C++ name when not set.
    void Name(std::string name) { name_ = std::move(name); }

    static std::unique_ptr<ObjectType> Build() {
        Describer describer;
        if constexpr (requires { T::Describe(describer); }) {
            T::Describe(describer);
        } else {
            Description<T>::Describe(describer);
        }
        ObjectType::Traits traits{std::type_index(typeid(T))};
        traits.isAbstract = std::is_abstract_v<T>;
        traits.isValueLike = describer.valueLike_;
        std::string name = describer.name_.empty() ? ReadableTypeName(typeid(T)) : std::move(describer.name_);
        return std::make_unique<ObjectType>(std::move(name), traits, std::move(describer.members_));
    }

private:
    template <class V, class M> MemberBuilder<T, V> Add(std::unique_ptr<M> member) {
        detail::TypedMember<T, V>& added = *member;
        members_.push_back(std::move(member));
        return MemberBuilder<T, V>(added);
    }

    std::vector<std::unique_ptr<MemberInfo>> members_;
    std::string name_;
    bool valueLike_ = false;
};

template <class T> const ObjectType& ObjectTypeOf() {
    static_assert(Described<T>,
                  "give the type a static Describe(engine::reflect::Describer<T>&) or specialise "
                  "engine::reflect::Description<T>");
    static const std::unique_ptr<ObjectType> type = Describer<T>::Build();
    return *type;
}

} // namespace engine::reflect

// Member tables name value types whose descriptions TypeOf makes; every user of a table needs them.
#include "engine/reflect/TypeOf.h"
