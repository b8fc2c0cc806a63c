/*
 * Drives the backfire and nitro exhaust effects with hand-written car readings and checks which
 * particle systems burn, for how long and how often. SetUp builds one car with separate child
 * objects for backfire, nitro and puff, and Start takes the engine's first step. After that Frame
 * writes the readings and updates both effects itself. The last test stays with engine steps,
 * because there the effects have to remove themselves.
 */
#include "vehicle/kit/KitTestFixture.h"

#include "engine/modules/EngineModules.h"
#include "engine/tween/TweenManager.h"
#include "game/vehicle/effects/ExhaustParticleSystem.h"
#include "game/vehicle/effects/KARVO_Customization.h"
#include "game/vehicle/effects/KARVO_Exhaust.h"
#include "game/vehicle/effects/KARVO_ExhaustNitro.h"

namespace {

// A kit car with one exhaust carrying both effects, started, then driven frame by frame by hand so
// the car's readings are exactly what the test writes.
class ExhaustEffectsTest : public KitTest {
protected:
    // The 0.4 s lifetime is the full length the nitro test waits for. The puff object is switched
    // off once its component is on, so a later active state can only come from the nitro effect.
    void SetUp() override {
        KitTest::SetUp();
        engine::EngineModules::Install();
        car = KitTesting::Car();
        engine::GameObject* pipe = engine::GameObject::Create("Exhaust", car->transform());
        flames = pipe->AddComponent<ExhaustParticleSystem>();
        exhaust = pipe->AddComponent<KARVO_Exhaust>();
        engine::GameObject* nitroPipe = engine::GameObject::Create("Nitro", car->transform());
        nitroFlames = nitroPipe->AddComponent<ExhaustParticleSystem>();
        nitroFlames->configuredLifetime = 0.4f;
        nitro = nitroPipe->AddComponent<KARVO_ExhaustNitro>();
        engine::GameObject* puffObject = engine::GameObject::Create("Empty", car->transform());
        puff = puffObject->AddComponent<ExhaustParticleSystem>();
        puffObject->SetActive(false);
        nitro->nitroEmptyParticle = puff;
    }

    void Start() { engine::Engine::Step(KitTesting::Step); }

    // One frame of the effects with the car reading as given.
    void Frame(float rpm, float throttle, float boost = 0.0f) {
        // Readings go in before the updates that use them, and the tweens advance last, so a tween
        // begun in this frame can already move in it.
        car->engineRunning = true;
        car->engineRPM = rpm;
        car->throttleInput = throttle;
        car->boostInput = boost;
        engine::Time::deltaTime = KitTesting::Step;
        exhaust->Update();
        nitro->Update();
        engine::TweenManager::Update(KitTesting::Step, KitTesting::Step);
    }

    KARVO_CarControllerV3* car = nullptr;
    ExhaustParticleSystem* flames = nullptr;
    ExhaustParticleSystem* nitroFlames = nullptr;
    ExhaustParticleSystem* puff = nullptr;
    KARVO_Exhaust* exhaust = nullptr;
    KARVO_ExhaustNitro* nitro = nullptr;
};

TEST_F(ExhaustEffectsTest, LiftOffInTheBandGivesOneShortBurstThenRestsThreeSeconds) {
    struct Case {
        float rpm;
        int expectedBursts;
    };
    for (const Case c :
         {Case{6000.0f, 2}, Case{5000.0f, 2}, Case{7200.0f, 2}, Case{7300.0f, 0}, Case{4900.0f, 0}}) {
        SetUp();
        Start();
        // 3.5 s is longer than the three-second rest, so the first burst need not wait for it.
        exhaust->flameCoolDownTimer = 3.5f;
        int bursts = 0;
        float litSeconds = 0.0f;
        // 3.3 s of lift-off: one burst now, none during the 3 s rest, the next one after it.
        for (int frame = 0; frame < 165; ++frame) {
            Frame(c.rpm, 0.0f);
            // litSeconds still holds the previous frame's value, so zero here means the flames
            // were dark before and this frame starts a new burst. Updating it above this test
            // would hide every start.
            if (flames->isPlaying() && litSeconds == 0.0f) {
                ++bursts;
            }
            litSeconds = flames->isPlaying() ? litSeconds + KitTesting::Step : 0.0f;
            EXPECT_LE(litSeconds, KARVO_Exhaust::MaximumFlameTime + 1e-4f);
        }
        EXPECT_EQ(bursts, c.expectedBursts) << c.rpm << " rpm";
        TearDown();
    }
}

TEST_F(ExhaustEffectsTest, NitroTakesOverFromTheBackfireAndGrowsItsFlamesOnce) {
    Start();
    Frame(3000.0f, 1.0f, 1.0f);
    EXPECT_FALSE(flames->isPlaying()) << "the backfire gives way to the nitro flames";
    EXPECT_TRUE(nitroFlames->isPlaying());
    // One frame in, the growth is under way; the 15 frames below add 0.3 s, enough to finish it.
    EXPECT_LT(nitroFlames->startLifetime, 0.4f);
    for (int i = 0; i < 15; ++i) {
        Frame(3000.0f, 1.0f, 1.0f);
    }
    EXPECT_FLOAT_EQ(nitroFlames->startLifetime, 0.4f);

    Frame(3000.0f, 1.0f, 0.5f);
    EXPECT_FALSE(nitroFlames->isPlaying());
    EXPECT_TRUE(puff->gameObject()->activeSelf());
    EXPECT_TRUE(puff->isPlaying());

    Frame(3000.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(nitroFlames->startLifetime, 0.4f) << "the lifetime grows only the first time";
    EXPECT_EQ(nitroFlames->PlayCount(), 2);
}

TEST_F(ExhaustEffectsTest, PreviewFlamesBurnUntilSwitchedOffAndAnEngineOffStopsThem) {
    Start();
    KARVO_Customization::SetExhaustFlame(*car, true);
    // 1000 rpm at full throttle is no lift-off, so only the preview can keep the flames lit for
    // this full second.
    for (int i = 0; i < 50; ++i) {
        Frame(1000.0f, 1.0f);
        ASSERT_TRUE(flames->isPlaying());
    }
    KARVO_Customization::SetExhaustFlame(*car, false);
    Frame(1000.0f, 1.0f);
    EXPECT_FALSE(flames->isPlaying());

    // Frame would set engineRunning back to true, so the nitro effect is updated directly, with
    // its flames lit beforehand to have something to stop.
    car->engineRunning = false;
    nitroFlames->Play();
    engine::Time::deltaTime = KitTesting::Step;
    nitro->Update();
    EXPECT_FALSE(nitroFlames->isPlaying());
}

TEST_F(ExhaustEffectsTest, AnExternallyControlledCarLosesItsExhaustEffects) {
    car->externalController = true;
    // Weak references are taken before the first step, since the fixture's plain pointers are of
    // no use once their objects are destroyed.
    const engine::WeakRef<engine::GameObject> pipe(exhaust->gameObject());
    const engine::WeakRef<KARVO_ExhaustNitro> nitroEffect(nitro);
    const engine::WeakRef<ExhaustParticleSystem> nitroFlameRef(nitroFlames);
    Start();
    engine::Engine::Step(KitTesting::Step);
    EXPECT_FALSE(pipe) << "the backfire exhaust removes its object";
    EXPECT_FALSE(nitroEffect) << "the nitro effect removes itself";
    EXPECT_TRUE(nitroFlameRef) << "only the component goes, not its object";
}

} // namespace
