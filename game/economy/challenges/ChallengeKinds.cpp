/*
 * Ties the description, controller and generator of each challenge kind together in one
 * compile-time list, from which the registration and both factories are expanded. The list holds
 * no kind numbers: each is asked of a default-constructed description. Registration walks the
 * whole list, while a factory builds an object for the first entry whose number matches. An entry
 * added to AllKinds therefore reaches all three without further changes.
 */
#include "game/economy/challenges/ChallengeKinds.h"

#include "engine/reflect/PolymorphicRegistry.h"
#include "game/economy/challenges/kinds/ApplyPerformancePartChallenge.h"
#include "game/economy/challenges/kinds/BeatBossRaceChallenge.h"
#include "game/economy/challenges/kinds/BuyCustomizationItemChallenge.h"
#include "game/economy/challenges/kinds/DragPerfectShiftChallenge.h"
#include "game/economy/challenges/kinds/DriftXMetersChallenge.h"
#include "game/economy/challenges/kinds/FinishCategoryRaceChallenge.h"
#include "game/economy/challenges/kinds/FinishUnderXSecondsTimedChallenge.h"
#include "game/economy/challenges/kinds/FinishWithOutDamageChallenge.h"
#include "game/economy/challenges/kinds/FinishXPlaceInRaceChallenge.h"
#include "game/economy/challenges/kinds/HitRacersChallenge.h"
#include "game/economy/challenges/kinds/PerfectShiftOnlyRaceChallenge.h"
#include "game/economy/challenges/kinds/ReachXPlaceRaceChallenge.h"
#include "game/economy/challenges/kinds/SpeedWithCarChallenge.h"
#include "game/economy/challenges/kinds/UnlockCarChallenge.h"
#include "game/economy/challenges/kinds/UpgradeCarChallenge.h"
#include "game/economy/challenges/kinds/UseNitroChallenge.h"
#include "game/economy/challenges/kinds/WinCahshChallenge.h"
#include "game/economy/challenges/kinds/WinXRaceInARowRaceChallenge.h"
#include "game/economy/challenges/kinds/WinXRaceWithCarChallenge.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"

namespace Zentavo::Managers {

namespace {

// Carries three types and no data; no Kind object is ever created here. The three must belong
// together, because a controller casts descriptions to its own kind's class.
template <class Description, class Controller, class Generator> struct Kind {
    using DescriptionType = Description;
    using ControllerType = Controller;
    using GeneratorType = Generator;
};

// An empty tag: passing AllKinds{} lets a function template deduce the pack of kinds from the
// argument's type.
template <class... Kinds> struct KindList {};

using AllKinds = KindList<
    Kind<DriftXMetersChallenge, DriftXMetersChallengeController, DriftXMetersChallengeGenerator>,
    Kind<UpgradeCarChallenge, UpgradeCarChallengeController, UpgradeCarChallengeGenerator>,
    Kind<FinishWithOutDamageChallenge, FinishWithOutDamageChallengeController,
         FinishWithOutDamageChallengeGenerator>,
    Kind<DragPerfectShiftChallenge, DragPerfectShiftChallengeController, DragPerfectShiftChallengeGenerator>,
    Kind<BuyCustomizationItemChallenge, BuyCustomizationItemChallengeController,
         BuyCustomizationItemChallengeGenerator>,
    Kind<FinishXPlaceInRaceChallenge, FinishXPlaceChallengeController, FinishXPlaceChallengeGenerator>,
    Kind<SpeedWithCarChallenge, SpeedWithCarChallengeController, SpeedWithCarChallengeGenerator>,
    Kind<FinishUnderXSecondsTimedChallenge, FinishUnderXSecondsChallengeController,
         FinishUnderXSecondsChallengeGenerator>,
    Kind<BeatBossRaceChallenge, BeatBossChallengeController, BeatBossChallengeGenerator>,
    Kind<WinXRaceWithCarChallenge, WinXRaceWithCarChallengeController, WinXRaceWithCarChallengeGenerator>,
    Kind<WinXRaceInARowRaceChallenge, WinXRaceInARowChallengeController, WinXRaceInARowChallengeGenerator>,
    Kind<ApplyPerformancePartChallenge, ApplyPerformacePartChallengeController,
         ApplyPerformacePartChallengeGenerator>,
    Kind<ReachXPlaceRaceChallenge, ReachXPlaceChallengeController, ReachXPlaceChallengeGenerator>,
    Kind<UseNitroChallenge, UseNitroChallengeController, UseNitroChallengeGenerator>,
    Kind<WinCahshChallenge, WinCashChallengeController, WinCashChallengeGenerator>,
    Kind<FinishCategoryRaceChallenge, FinishCategoryRaceChallengeController,
         FinishCategoryRaceChallengeGenerator>,
    Kind<HitRacersChallenge, HitRacersChallengeController, HitRacersRaceChallengeGenerator>,
    Kind<UnlockCarChallenge, UnlockCarChallengeController, UnlockCarChallengeGenerator>,
    Kind<PerfectShiftOnlyRaceChallenge, PerfectShiftOnlyChallengeController,
         PerfectShiftOnlyChallengeGenerator>>;

// The fold over the comma operator makes one Register call per kind, in list order. A temporary
// description is built just to read its number, so every description class must be concrete and
// default-constructible.
template <class... Kinds> void Register(KindList<Kinds...>) {
    (engine::reflect::PolymorphicRegistry::Register<Common::ChallengeMetaData,
                                                    typename Kinds::DescriptionType>(
         Common::EnumToInt(typename Kinds::DescriptionType().GetChallengeMetaDataType())),
     ...);
}

// Searches the list for a kind number and builds the matching object. Base and Made are named by
// the caller, the kinds are deduced. Made is a selector whose nested Of turns a Kind into the type
// to create, so one search serves controllers and generators alike.
template <class Base, class Made, class... Kinds>
std::unique_ptr<Base> Make(Common::ChallengeMetaDataType type, KindList<Kinds...>) {
    // Stays null when no entry matches, and that null goes straight back to the caller.
    std::unique_ptr<Base> made;
    (
        [&] {
            // The null test comes first so that a match ends the work: for the third kind in the
            // list, two temporaries fail the comparison, the third matches, and the other sixteen
            // steps build nothing. If two entries shared a number, the earlier would win and the
            // later could not replace it.
            if (made == nullptr && typename Kinds::DescriptionType().GetChallengeMetaDataType() == type) {
                made = std::make_unique<typename Made::template Of<Kinds>>();
            }
        }(),
        ...);
    return made;
}

// Selector for Make that picks the controller type out of a Kind.
struct ControllerOfKind {
    template <class K> using Of = typename K::ControllerType;
};

struct GeneratorOfKind {
    template <class K> using Of = typename K::GeneratorType;
};

} // namespace

namespace {

// Listed for start-up, which registers every family before anything is read.
[[maybe_unused]] const bool challengeFamilyListed =
    RegisterAbstractSubTypeConverters::ListFamily(&ChallengeKinds::RegisterDescriptions);

} // namespace

// Has the plain no-argument signature that ListFamily takes, and hides the file-local list behind
// it.
void ChallengeKinds::RegisterDescriptions() {
    Register(AllKinds{});
}

// Each call creates a fresh controller owned by the caller, with an empty registration list of its
// own; two controllers of one kind share no registrations.
std::unique_ptr<Common::ChallengeController>
ChallengeKinds::MakeController(Common::ChallengeMetaDataType type) {
    return Make<Common::ChallengeController, ControllerOfKind>(type, AllKinds{});
}

// Runs the same search as MakeController, so a number that yields a controller also yields a
// generator.
std::unique_ptr<ChallengeGenerator> ChallengeKinds::MakeGenerator(Common::ChallengeMetaDataType type) {
    return Make<ChallengeGenerator, GeneratorOfKind>(type, AllKinds{});
}

} // namespace Zentavo::Managers
