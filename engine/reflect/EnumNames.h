#pragma once

#include <string_view>
#include <utility>

namespace engine::reflect {

// Enumerations are stored as their integer values. An enumeration may also list its names, by
// specialising this template with a static array:
//
//     template <> struct engine::reflect::EnumNames<CarClass> {
//         static constexpr std::pair<CarClass, std::string_view> entries[] = {{CarClass::E, "E"}, ...};
//     };
//
// Then documents may name a value ("D") as well as number it, and a number that is not one of the
// listed values is reported instead of being stored.
template <class E> struct EnumNames {};

template <class E>
concept HasEnumNames = requires {
    std::size(EnumNames<E>::entries);
};

} // namespace engine::reflect
