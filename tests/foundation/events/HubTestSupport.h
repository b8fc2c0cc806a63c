#pragma once

#include "game/foundation/common/SharedEnums.h"
#include "game/foundation/events/CommonEventManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>
#include <algorithm>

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

// One event of a hub in a wiring table: how to listen to it, how to raise it, what it should hear.
struct Row {
    std::string event;
    std::function<void(std::string&)> subscribe;
    std::function<void()> raise;
    std::string expected;
};

// Subscribes a listener that writes the arguments it hears into out.
template <class E> std::function<void(std::string&)> Recorder(E& event) {
    return [&event](std::string& out) {
        event.Subscribe(&out, [&out](const auto&... args) { out = Describe(args...); });
    };
}

// Each raise operation of a hub must reach its own event, with its arguments, and no other event.
inline void ExpectEachRaiseReachesOnlyItsEvent(const std::vector<Row>& rows) {
    std::vector<std::string> received(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].subscribe(received[i]);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].event);
        std::fill(received.begin(), received.end(), std::string{});
        rows[i].raise();
        for (std::size_t j = 0; j < rows.size(); ++j) {
            EXPECT_EQ(received[j], i == j ? rows[i].expected : "") << "heard by " << rows[j].event;
        }
    }
}

} // namespace HubTest
