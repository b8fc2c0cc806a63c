#pragma once

namespace engine::reflect {

template <class T> class Describer;

// Member tables of types that cannot have a Describe of their own (engine math types, say).
template <class T> struct Description {};

// A type with a member table: a static Describe(Describer<T>&) or a Description<T> specialisation.
template <class T>
concept Described = requires(Describer<T>& describer) {
    T::Describe(describer);
}
|| requires(Describer<T>& describer) {
    Description<T>::Describe(describer);
};

} // namespace engine::reflect
