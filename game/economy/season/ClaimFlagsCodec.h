#pragma once

#include "engine/reflect/CustomType.h"
#include "engine/reflect/Json.h"

#include <vector>

// The claim flags of the season-pass levels are a plain array of booleans in saves and title data
// ([true,false,...]). A flag list is never at its default: an empty one is written as [], like every
// other list. Reading replaces the whole list; a text that is not an array of booleans is refused
// and the flags in memory stay as they were. Include this header wherever such a member is described.

template <> struct engine::reflect::ValueCodec<std::vector<bool>> {
    static Json ToJson(const std::vector<bool>& value) {
        Json json = Json::array();
        for (const bool flag : value) {
            json.push_back(flag);
        }
        return json;
    }

    static void ReadJson(const Json& json, std::vector<bool>& value, ReadContext& context) {
        if (!json.is_array()) {
            context.Error("expected an array of booleans, found " + DescribeJsonKind(json));
            return;
        }
        std::vector<bool> read;
        read.reserve(json.size());
        for (const Json& element : json) {
            if (!element.is_boolean()) {
                context.Error("expected an array of booleans, found an element that is " +
                              DescribeJsonKind(element));
                return;
            }
            read.push_back(element.get<bool>());
        }
        value = std::move(read);
    }

    static bool IsDefault(const std::vector<bool>&) { return false; }
};
