/*
 * Holds the process-wide tables behind SaveTypeTraits: traits entries and range checks keyed by
 * C++ type, and enumeration checks keyed by the address of the reflected type. The templates in
 * the header turn typed callbacks into untyped ones and store them through the Add functions;
 * Find, CheckRanges and IsKnownEnumValue look them up later. Registering a type again replaces
 * what was stored for it. The tables have no locking, so registration must not run alongside other
 * use of them.
 */
#include "game/foundation/save/SaveTypeTraits.h"

#include "game/foundation/common/AppEnums.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/foundation/common/TimeEnums.h"

#include <unordered_map>

namespace Zentavo::SaveSystem {

namespace {

// Built on first use, so a registration that runs during static initialization in another source
// file still finds a constructed map.
std::unordered_map<std::type_index, SaveTypeTraits::Entry>& Entries() {
    static std::unordered_map<std::type_index, SaveTypeTraits::Entry> entries;
    return entries;
}

using EnumCheck = bool (*)(std::int64_t);
using EnumCheckMap = std::unordered_map<const engine::reflect::TypeInfo*, EnumCheck>;

template <class E> void Known(EnumCheckMap& checks) {
    // The key is the address of the type description, so lookups match only if they pass the same
    // object that TypeOf<E>() returns.
    checks[&engine::reflect::TypeOf<E>()] = [](std::int64_t value) {
        return Zentavo::Common::EnumFromInt<E>(value).has_value();
    };
}

// Every shared enumeration is stored data somewhere; all of them are checked from the first read on.
EnumCheckMap MakeEnumChecks() {
    EnumCheckMap checks;
    using namespace Zentavo::Common;
    Known<RaceType>(checks);
    Known<CarClass>(checks);
    Known<CarStatType>(checks);
    Known<CarUpgradeType>(checks);
    Known<VehicleMode>(checks);
    Known<CarControlType>(checks);
    Known<GearShiftingType>(checks);
    Known<GearShift>(checks);
    Known<ShiftQuality>(checks);
    Known<CheckPointType>(checks);
    Known<CarPlayerType>(checks);
    Known<Difficulty>(checks);
    Known<RequirementMetState>(checks);
    Known<CardUnlockStatus>(checks);
    Known<StarUpStatus>(checks);
    Known<LockStatus>(checks);
    Known<Rarity>(checks);
    Known<CustomizationType>(checks);
    Known<ColorMaterialType>(checks);
    Known<LocalCurrencyType>(checks);
    Known<CurrencyCategory>(checks);
    Known<PriceRatio>(checks);
    Known<RewardType>(checks);
    Known<Zentavo::StoreSystem::CardType>(checks);
    Known<ChallengeState>(checks);
    Known<ChallengeMetaDataType>(checks);
    Known<UnbiasedTimerStatus>(checks);
    Known<UnbiasedTimerSaveNames>(checks);
    Known<InfiniteUnbiasedTimerType>(checks);
    Known<TimeUnit>(checks);
    Known<SceneNames>(checks);
    Known<QualitySettings>(checks);
    Known<ResolutionRatio>(checks);
    Known<Music>(checks);
    Known<Ambiance>(checks);
    Known<ConsentState>(checks);
    Known<ConsentEUState>(checks);
    Known<RewardedType>(checks);
    return checks;
}

// The shared enumerations are entered when the map is first built, before AddEnum can store
// anything, so a later AddEnum for one of them replaces its check.
EnumCheckMap& EnumChecks() {
    static EnumCheckMap checks = MakeEnumChecks();
    return checks;
}

} // namespace

// The pointer stays valid while other types are added, since unordered_map does not move its
// elements when it grows. Registering the same type again changes the entry behind it.
const SaveTypeTraits::Entry* SaveTypeTraits::Find(std::type_index type) {
    const auto& entries = Entries();
    const auto found = entries.find(type);
    return found == entries.end() ? nullptr : &found->second;
}

void SaveTypeTraits::Add(std::type_index type, Entry entry) {
    Entries()[type] = entry;
}

namespace {

std::unordered_map<std::type_index, std::function<void(void*, engine::reflect::ReadContext&)>>&
RangeChecks() {
    static std::unordered_map<std::type_index, std::function<void(void*, engine::reflect::ReadContext&)>>
        checks;
    return checks;
}

} // namespace

// One check per type: a second registration replaces the first instead of running after it.
void SaveTypeTraits::AddRangeCheck(std::type_index type, RangeCheck check) {
    RangeChecks()[type] = std::move(check);
}

// Does nothing for a type without a check. The stored function casts object to the type it was
// registered for, so type must name the object's real type; a check registered for a base class is
// not found through a derived type.
void SaveTypeTraits::CheckRanges(void* object, std::type_index type, engine::reflect::ReadContext& context) {
    const auto& checks = RangeChecks();
    if (const auto found = checks.find(type); found != checks.end()) {
        found->second(object, context);
    }
}

bool SaveTypeTraits::IsKnownEnumValue(const engine::reflect::TypeInfo& type, std::int64_t value) {
    const auto& checks = EnumChecks();
    // A registered check takes precedence over the enumeration's own member table, which is asked
    // only when none is found.
    if (const auto found = checks.find(&type); found != checks.end()) {
        return found->second(value);
    }
    if (type.Kind() == engine::reflect::TypeKind::Enum) {
        return static_cast<const engine::reflect::EnumType&>(type).IsKnown(value);
    }
    // A type that is no enumeration has no member list to break, so any number passes.
    return true;
}

void SaveTypeTraits::AddEnum(const engine::reflect::TypeInfo& type, bool (*isKnown)(std::int64_t)) {
    EnumChecks()[&type] = isKnown;
}

} // namespace Zentavo::SaveSystem
