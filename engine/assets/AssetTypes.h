#pragma once

#include "engine/reflect/Reflect.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// The asset types content files may name. A file whose "$type" is "AudioPlayerUI_SO" is made as the
// type registered under that name; a file without "$type" is made as the type its caller asked for.
// Registration is start-up code and lasts for the process.
class AssetTypes {
public:
    // Registering the same pair again changes nothing; a name or a type with a second meaning is an error.
    template <class T> static void Register(std::string typeName) {
        Add(std::move(typeName), reflect::AssetFactoryFor<T>());
    }

    static const reflect::AssetFactory* Find(std::string_view typeName);
    static const reflect::AssetFactory* Find(std::type_index type);
    // The name a type was registered under, or empty.
    static std::string NameOf(std::type_index type);

private:
    static void Add(std::string typeName, const reflect::AssetFactory& factory);
};

} // namespace engine
