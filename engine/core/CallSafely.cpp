/*
 * Turns a caught exception into a log entry that says what was running and on which object.
 * LogCaught builds the context, DescribeObject names the object by its dynamic type, and TypeName
 * makes that type readable.
 */
#include "engine/core/CallSafely.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && demangled ? demangled.get() : type.name();
    // Logs name types as the game reads them, without the engine's or a file's own namespace.
    for (const std::string_view noise :
         {std::string_view("(anonymous namespace)::"), std::string_view("engine::")}) {
        // Repeats until no occurrence is left, so template arguments are shortened too:
        // "engine::Foo<engine::Bar>" becomes "Foo<Bar>".
        for (auto at = text.find(noise); at != std::string::npos; at = text.find(noise)) {
            text.erase(at, noise.size());
        }
    }
    return text;
}

} // namespace

std::string DescribeObject(const Object* object) {
    if (object == nullptr) {
        return "no object";
    }
    if (const auto* gameObject = dynamic_cast<const GameObject*>(object)) {
        return "GameObject '" + gameObject->name + "'";
    }
    // A component reads as "CarController on 'Car'", or "CarController on '?'" while it has no
    // owner.
    if (const auto* component = dynamic_cast<const Component*>(object)) {
        const GameObject* owner = component->gameObject();
        return TypeName(typeid(*component)) + " on '" + (owner != nullptr ? owner->name : std::string("?")) +
               "'";
    }
    return TypeName(typeid(*object)) + " '" + object->name + "'";
}

namespace detail {

void LogCaught(const std::exception* exception, std::string_view what, const Object* source) {
    std::string context(what);
    if (source != nullptr) {
        context += " of " + DescribeObject(source);
    }
    // A null exception means that something not derived from std::exception was thrown, so there
    // is no message to log.
    if (exception != nullptr) {
        Debug::LogException(*exception, context);
    } else {
        Debug::LogError(context + ": unknown exception");
    }
}

} // namespace detail

} // namespace engine
