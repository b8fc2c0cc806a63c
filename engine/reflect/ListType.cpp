#include "engine/reflect/ListType.h"

namespace engine::reflect {

Json ListType::ToJson(const void* value, const WriteOptions& options) const {
    Json json = Json::array();
    const TypeInfo& element = ElementType();
    const std::size_t size = Size(value);
    for (std::size_t i = 0; i < size; ++i) {
        json.push_back(element.ToJson(Element(value, i), options));
    }
    return json;
}

void ListType::ReadJson(void* value, const Json& json, ReadContext& context) const {
    if (!json.is_array()) {
        context.Error("expected an array, found " + DescribeJsonKind(json));
        return;
    }
    const TypeInfo& element = ElementType();
    Resize(value, 0);
    // Sized once up front, so element addresses handed to the resolver stay put while the rest is read.
    Resize(value, json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto scope = context.Enter(i);
        element.ReadJson(Element(value, i), json[i], context);
    }
}

} // namespace engine::reflect
