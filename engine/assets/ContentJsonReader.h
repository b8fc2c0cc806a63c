#pragma once

#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

// Reads a hand-written content file (a track, the race camera rigs) as a JSON document. A file
// that cannot be read, does not parse or nests deeper than any outside text may is a ContentError
// naming the file.
nlohmann::json ReadContentJsonFile(const std::string& path);
nlohmann::json ParseContentJson(std::string_view text, const std::string& source);

// Checked access to the fields of such a document: the first field that is missing or of the wrong
// kind is a ContentError naming the file and the field's JSON pointer. Readers of one kind of file
// derive from it and add their own shapes.
class ContentJsonReader {
public:
    using Json = nlohmann::json;

    explicit ContentJsonReader(std::string source) : source_(std::move(source)) {}

    const std::string& Source() const { return source_; }

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const;

    const Json& Member(const Json& object, const std::string& key, const std::string& at) const;
    // A finite number that must be there.
    float Number(const Json& object, const std::string& key, const std::string& at) const;
    // A finite number that may be left out.
    float Number(const Json& object, const std::string& key, const std::string& at, float fallback) const;
    std::string Text(const Json& object, const std::string& key, const std::string& at) const;
    bool Flag(const Json& object, const std::string& key, const std::string& at, bool fallback) const;
    // [x, y, z] of finite numbers, as a value or as a member.
    Vector3 Vector(const Json& value, const std::string& at) const;
    Vector3 Vector(const Json& object, const std::string& key, const std::string& at) const;
    const Json& Array(const Json& object, const std::string& key, const std::string& at) const;

    // Calls read(item, pointer) for each item of a list member.
    template <class F>
    void Each(const Json& object, const std::string& key, const std::string& at, F read) const {
        const Json& list = Array(object, key, at);
        for (std::size_t i = 0; i < list.size(); ++i) {
            read(list[i], at + "/" + key + "/" + std::to_string(i));
        }
    }

private:
    std::string source_;
};

} // namespace engine
