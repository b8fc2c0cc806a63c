#include "engine/reflect/MapType.h"

namespace engine::reflect {

Json MapType::ToJson(const void* value, const WriteOptions& options) const {
    Json json = Json::object();
    const TypeInfo& valueType = ValueType();
    ForEach(value,
            [&](const void* key, const void* item) { json[KeyText(key)] = valueType.ToJson(item, options); });
    return json;
}

void MapType::ReadJson(void* value, const Json& json, ReadContext& context) const {
    if (!json.is_object()) {
        context.Error("expected an object, found " + DescribeJsonKind(json));
        return;
    }
    const TypeInfo& valueType = ValueType();
    Clear(value);
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const std::string& key = entry.key();
        const auto scope = context.Enter(key);
        const Lookup found = Find(value, key, true);
        if (!found.keyValid) {
            context.Error("\"" + key + "\" is not a key of type " + KeyType().Name());
            continue;
        }
        valueType.ReadJson(found.value, entry.value(), context);
    }
}

} // namespace engine::reflect
