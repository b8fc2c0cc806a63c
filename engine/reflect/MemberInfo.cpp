/*
 * Picks a member's name per document kind; an empty one makes WriteMembers skip it.
 */
#include "engine/reflect/MemberInfo.h"

namespace engine::reflect {

std::string_view MemberInfo::Key(KeyMode keys) const {
    if (keys == KeyMode::Content) {
        return contentName_;
    }
    return IsSaved() ? std::string_view(saveKey_) : std::string_view();
}

} // namespace engine::reflect
