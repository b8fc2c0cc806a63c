#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Object;

namespace detail {
void LogCaught(const std::exception* exception, std::string_view what, const Object* source);
}

// Runs call and logs whatever it throws, naming what was running and on which object, so one
// failing component, routine or callback never stops the frame. True when call returned normally.
template <class F> bool CallSafely(F&& call, std::string_view what, const Object* source = nullptr) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        detail::LogCaught(&exception, what, source);
    } catch (...) {
        detail::LogCaught(nullptr, what, source);
    }
    return false;
}

// "GameObject 'Car' (CarController)": how logs name an object.
std::string DescribeObject(const Object* object);

} // namespace engine
