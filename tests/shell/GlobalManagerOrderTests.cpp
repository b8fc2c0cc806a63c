// The order in which the global manager passes enable and disable down to its sub-managers.

#include "ShellTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/catalogue/upgrades/CarUpgradeManager.h"
#include "game/economy/challenges/ChallengesManager.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/currency/FuelCurrencyController.h"
#include "game/economy/season/PlayerLevelManager.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/foundation/time/UnbiasedTimerManager.h"
#include "game/shell/ActiveSceneController.h"
#include "game/shell/GlobalManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/SceneEngineEventManager.h"
#include "game/shell/settings/GameSettingsManager_Global.h"
#include "game/shell/managers/CacheClearManager.h"
#include "game/shell/managers/FullScreenUIController.h"
#include "game/shell/managers/OnlyUIViewController.h"
#include "game/shell/managers/RemoteOperationManager.h"
#include "game/shell/sound/GeneralSoundAndMusicManager.h"
#include "tests/ConsentApproved.h"

#include <algorithm>
#include <vector>

namespace {

using Zentavo::Interface::ISubManager;
using Zentavo::Managers::GameStartup;
using Zentavo::Managers::GlobalManager;
using Zentavo::Managers::ReferenceManager_Global;

// Boots the game and compares the lists the global manager uses for enable and disable with lists
// written out here. The expected entries come from the references on the persistent object, or
// from its components where no reference is used. The comparison is by pointer and position, so
// adding, dropping or moving a sub-manager in the global manager means changing these lists as
// well.
class GlobalManagerOrderTest : public shelltest::ShellTest {};

TEST_F(GlobalManagerOrderTest, WalletAndFuelComeBeforeThePlayerLevelAndChallengesAreNeverTold) {
    // Done before Boot, so that start-up finds the consent already given.
    testsupport::ApproveConsent();
    GameStartup::Boot();
    ReferenceManager_Global* r = ReferenceManager_Global::Instance();
    ASSERT_NE(r, nullptr);
    // The global manager sits on the same object as the references, so both sides of the
    // comparison speak of the same instances.
    auto* driver = r->gameObject()->GetComponent<GlobalManager>();
    ASSERT_NE(driver, nullptr);

    // Held as ISubManager pointers, the type the order lists contain, so that entries of different
    // classes fit in one list and compare directly.
    ISubManager* settings = r->gameObject()->GetComponent<Zentavo::Managers::GameSettingsManager_Global>();
    ISubManager* sound = r->gameObject()->GetComponent<Zentavo::Managers::GeneralSoundAndMusicManager>();
    ISubManager* fullScreen = r->gameObject()->GetComponent<Zentavo::Managers::FullScreenUIController>();
    ISubManager* onlyUI = r->gameObject()->GetComponent<Zentavo::Managers::OnlyUIViewController>();
    ISubManager* remote = r->gameObject()->GetComponent<Zentavo::Managers::RemoteOperationManager>();
    ISubManager* cacheClear = r->gameObject()->GetComponent<Zentavo::Managers::CacheClearManager>();
    // The currency and fuel entries stand sixth and seventh, ahead of the player level in eighth
    // place. A sub-manager may therefore count on those before it having been enabled already, and
    // must not count on those after it.
    const std::vector<ISubManager*> enable{r->sceneEngineEventManager.get(),
                                           r->activeSceneController.get(),
                                           r->unbiasedTimerManager.get(),
                                           r->carUpgradeManager.get(),
                                           r->carCardManager.get(),
                                           r->currencyTransactionManager.get(),
                                           r->fuelCurrencyController.get(),
                                           r->playerLevelManager.get(),
                                           settings,
                                           fullScreen,
                                           onlyUI,
                                           r->seasonPassManager.get(),
                                           remote,
                                           sound,
                                           cacheClear};
    // The same fifteen entries, but neither in the enable order nor in its reverse. The active
    // scene controller drops from second place to eighth, and the two UI controllers move up to
    // sixth and seventh, ahead of it and of fuel, player level and settings. The first entry and
    // the last four keep their places.
    const std::vector<ISubManager*> disable{r->sceneEngineEventManager.get(),
                                            r->unbiasedTimerManager.get(),
                                            r->carUpgradeManager.get(),
                                            r->carCardManager.get(),
                                            r->currencyTransactionManager.get(),
                                            fullScreen,
                                            onlyUI,
                                            r->activeSceneController.get(),
                                            r->fuelCurrencyController.get(),
                                            r->playerLevelManager.get(),
                                            settings,
                                            r->seasonPassManager.get(),
                                            remote,
                                            sound,
                                            cacheClear};
    EXPECT_EQ(driver->EnableOrder(), enable);
    EXPECT_EQ(driver->DisableOrder(), disable);
    // Equality alone would accept a null on both sides, for instance when a component is absent
    // from the object and the global manager holds null for it too. The disable list names the
    // same entries, so checking one list covers both.
    EXPECT_TRUE(std::none_of(enable.begin(), enable.end(), [](ISubManager* m) { return m == nullptr; }));

    ISubManager* challenges = r->challengesManager.get();
    // Shows that the challenges manager does exist. Without this, its absence from the orders
    // could just mean that it was never made.
    ASSERT_NE(challenges, nullptr);
    // Neither list may contain it, so enable and disable from the global manager do not reach it;
    // code that relies on such a call for challenges would wait in vain.
    for (const auto& order : {driver->EnableOrder(), driver->DisableOrder()}) {
        EXPECT_EQ(std::find(order.begin(), order.end(), challenges), order.end());
    }
}

} // namespace
