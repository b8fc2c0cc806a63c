#pragma once

#include "game/foundation/common/SharedEnums.h"
#include "game/foundation/events/CommonEventManager.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

// Helpers for the hub tests: stand-in addresses for objects the hubs only pass along, and a text
// form of whatever arguments a listener received.
namespace HubTest {

// Objects of later subsystems travel through the hubs as pointers only; these addresses stand for them.
inline std::array<std::max_align_t, 4> slots{};

template <class T> T* Fake(int index) {
    return reinterpret_cast<T*>(&slots.at(static_cast<std::size_t>(index)));
}

inline std::string DescribePointer(const void* pointer) {
    if (pointer == nullptr) {
        return "null";
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (pointer == static_cast<const void*>(&slots[i])) {
            return "@" + std::to_string(i);
        }
    }
    return "@?";
}

template <class T> std::string DescribeOne(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return DescribePointer(static_cast<const void*>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return Zentavo::Common::EnumToString(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "'" + value + "'";
    } else if constexpr (std::is_same_v<T, std::function<void()>>) {
        return value ? "action" : "no action";
    } else if constexpr (std::is_same_v<T, Zentavo::Common::TutorialTriggerData>) {
        std::string text = "{";
        for (const auto& [name, parameter] : value) {
            text += name + "=" + parameter + ";";
        }
        return text + "}";
    } else if constexpr (requires { value.get(); }) {
        return DescribePointer(static_cast<const void*>(value.get()));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <class... A> std::string Describe(const A&... args) {
    std::string text = "(";
    bool first = true;
    ((text += (first ? "" : ", ") + DescribeOne(args), first = false), ...);
    return text + ")";
}

} // namespace HubTest
