// The music and the mixer levels that follow the sound settings, heard through the recording
// headless output.

#include "ShellTestSupport.h"

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/common/AppEnums.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsVariablesHolder_SO.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/sound/GeneralSoundAndMusicManager.h"
#include "game/shell/sound/MusicAndAmbianceSoundController.h"
#include "game/shell/sound/MusicAndAmbiance_SO.h"
#include "tests/ConsentApproved.h"

#include <string>
#include <vector>

namespace {

using Zentavo::Common::Ambiance;
using Zentavo::Common::AudioClipAddressableHolder;
using Zentavo::Common::GlobalVariablesHolder_SO;
using Zentavo::Common::Music;
using Zentavo::Common::MusicAndAmbiance_SO;
using Zentavo::Managers::GameStartup;
using Zentavo::Managers::GeneralSoundAndMusicManager;

// Builds a sound manager of its own, on an object named "Sound", with a clip table and a mixer
// that the test controls. Booting the game also makes a global manager, so the name is what tells
// the plays of the two apart.
class SoundAndMusicTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        GameStartup::Boot();
        // Set after Boot, so the recording holds only what is played from here on. Played reads
        // the events back from this backend.
        engine::AudioSystem::SetBackend(std::make_unique<engine::NullAudioBackend>());
        // Answers every key with a clip named after that key, so a test can recognise a clip by
        // its address. 44100 samples on one channel at 44100 Hz make one second of sound.
        engine::Addressables::RegisterProvider<engine::AudioClip>(
            [](const std::string& key) { return engine::AudioClip::Create(key, 44100, 1, 44100); });
        // MainMenu is the only music given a clip here. The test for music without clips relies on
        // Racing having none.
        table.musicDictionary[Music::MainMenu] = {
            AudioClipAddressableHolder{engine::AssetReferenceT<engine::AudioClip>("music/menu_a")}};

        mixer = std::make_shared<engine::AudioMixer>("Game");
        mixer->ExposeParameter("UI", mixer->AddGroup("UI"));
        // The parameter and the group have different names; Decibels takes the parameter's name,
        // "CarFxMaster".
        mixer->ExposeParameter("CarFxMaster", mixer->AddGroup("CarFx"));
        // Global managers outlive scene loads, as the one the game makes does.
        engine::GameObject* object = engine::GameObject::Create("Sound");
        engine::Object::DontDestroyOnLoad(object);
        manager = object->AddComponent<GeneralSoundAndMusicManager>();
        // The manager gets a plain pointer to the fixture's member, so the table must outlive it.
        // It does: the engine is reset in TearDown, before the fixture's members are destroyed.
        manager->musicAndAmbianceSo = &table;
        manager->audioMixer = mixer;
        // The table and the mixer are assigned first, so both are in place when the start steps
        // run.
        manager->InitAwake();
        manager->OnEnableInit();
    }
    void TearDown() override {
        // Must come before the base TearDown, which resets the engine; the manager pointer is not
        // to be used after that.
        manager->OnDisableInit();
        ShellTest::TearDown();
        engine::AudioSystem::Reset();
    }

    // These are the settings the game itself reads, reached through the global holder, not a copy
    // for the test.
    static Zentavo::Common::SettingsVariablesHolder_SO& Settings() {
        return *GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
    }
    static void SetMusic(bool on) { Settings().MusicVolume()->SetValue(on); }
    static void SetEffects(bool on) { Settings().SfxVolume()->SetValue(on); }

    // The clips the music player was asked to play, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> played;
        // A cast to a reference throws std::bad_cast when another backend is in place, so a wrong
        // set-up can't pass as an empty list.
        const auto& output = dynamic_cast<const engine::NullAudioBackend&>(engine::AudioSystem::backend());
        for (const engine::AudioSourceEvent& event : output.events()) {
            // Keeps only plays from the fixture's own object; other sources, such as those of the
            // booted game, don't count.
            if (event.kind == engine::AudioSourceEvent::Kind::Play && event.sourceName == "Sound") {
                played.push_back(event.clipName);
            }
        }
        return played;
    }
    static void Seconds(float seconds) {
        // Adds up frame times until the span is covered, so 0.2 seconds take about 12 steps.
        // Rounding can add one step, so the tests choose spans well clear of the moment they
        // check.
        for (float t = 0.0f; t < seconds; t += shelltest::Frame) {
            engine::Engine::Step(shelltest::Frame);
        }
    }
    float Decibels(const char* parameter) const {
        float value = 0.0f;
        // If the parameter can't be read, the test is marked as failed but goes on with 0.
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }

    MusicAndAmbiance_SO table;
    std::shared_ptr<engine::AudioMixer> mixer;
    GeneralSoundAndMusicManager* manager = nullptr;
};

TEST_F(SoundAndMusicTest, SceneMusicPlaysHalfASecondAfterItsClipIsLoaded) {
    SetMusic(true);
    manager->PlayMusicAndAmbiance(Music::MainMenu, Ambiance::MainMenu);
    // 0.2 seconds lie inside the half-second delay. The next 0.6 bring the total to 0.8, which is
    // past the delay with room for the clip to load.
    Seconds(0.2f);
    EXPECT_TRUE(Played().empty());
    Seconds(0.6f);
    EXPECT_EQ(Played(), std::vector<std::string>{"music/menu_a"});
    EXPECT_EQ(manager->currentMusic, Music::MainMenu);
}

TEST_F(SoundAndMusicTest, MusicOffRecordsTheRequestAndSwitchingOnLoadsIt) {
    SetMusic(false);
    manager->PlayMusicAndAmbiance(Music::MainMenu, Ambiance::MainMenu);
    Seconds(1.0f);
    EXPECT_TRUE(Played().empty());
    // The request is remembered although nothing sounds. That record is what lets the manager
    // start the right music later, without a second request.
    EXPECT_EQ(manager->currentMusic, Music::MainMenu);

    SetMusic(true);
    // The setting is switched on before this call, so the manager finds the music allowed when it
    // takes up the recorded request.
    manager->MuteMusic(false);
    Seconds(1.0f);
    EXPECT_EQ(Played(), std::vector<std::string>{"music/menu_a"});
}

TEST_F(SoundAndMusicTest, MusicWithoutClipsPlaysNothing) {
    SetMusic(true);
    manager->PlayMusicAndAmbiance(Music::Racing, Ambiance::A_Class);
    Seconds(1.0f);
    EXPECT_TRUE(Played().empty());
    // A music with no entry in the table still becomes the current one; only the playing is left
    // out.
    EXPECT_EQ(manager->currentMusic, Music::Racing);
}

TEST_F(SoundAndMusicTest, LoadingARaceForgetsTheMusicAndAMenuKeepsIt) {
    SetMusic(true);
    // Fixes the flag, so that the outcome doesn't depend on what booting left in it.
    GlobalVariablesHolder_SO::Instance().IsRaceScene = false;
    manager->PlayMusicAndAmbiance(Music::MainMenu, Ambiance::MainMenu);
    Seconds(1.0f);
    auto* source = manager->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);

    // Called directly in place of a real scene load, so that the effect of the scene's name is
    // tested alone.
    manager->OnWillStartLoadingScene("Garage");
    // Long enough for the fade-out to end at exactly 0. The source is silent then, but the current
    // music is still remembered.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_EQ(manager->currentMusic, Music::MainMenu);
    // The same music again fades back in and keeps its clip: no new play.
    manager->PlayMusicAndAmbiance(Music::MainMenu, Ambiance::MainMenu);
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // The one play is from the start of the test. A restart after the fade would make it two.
    EXPECT_EQ(Played().size(), 1u);

    manager->OnWillStartLoadingScene("Racing_Base");
    // Checked without a step in between: for this scene the music is forgotten inside the call
    // itself.
    EXPECT_EQ(manager->currentMusic, Music::NONE);
}

TEST_F(SoundAndMusicTest, EffectsMuteTheUILevelAndKeepTheCarsSilent) {
    SetEffects(false);
    // Brings the mixer in line with the stored settings; with effects off, the UI level goes down
    // to -80 dB.
    manager->StartInit();
    EXPECT_FLOAT_EQ(Decibels("UI"), -80.0f);
    // False asks for a fade in. With effects off, the level must not rise, either at 0.3 seconds,
    // midway through the fade, or at 0.8, after its end.
    Zentavo::InGameSystem::EventManager::FadeCarMasterAudio(false, 0.5f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Decibels("CarFxMaster"), -80.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Decibels("CarFxMaster"), -80.0f);

    SetEffects(true);
    manager->MuteSFX(false);
    EXPECT_FLOAT_EQ(Decibels("UI"), 0.0f);
    struct Case {
        bool fadeOut;
        float end;
    };
    // The fade-out comes first, so the fade-in starts from -80 and has to climb to 0. Each case
    // runs 0.7 seconds, longer than the 0.5 of the fade.
    for (const Case c : {Case{true, -80.0f}, Case{false, 0.0f}}) {
        Zentavo::InGameSystem::EventManager::FadeCarMasterAudio(c.fadeOut, 0.5f);
        Seconds(0.7f);
        EXPECT_FLOAT_EQ(Decibels("CarFxMaster"), c.end) << c.fadeOut;
    }
}

} // namespace

namespace {

// Kept apart from the fixture above because it needs the manager that booting creates, not one
// built by the test.
class SceneMusicTest : public shelltest::ShellTest {};

TEST_F(SceneMusicTest, ASceneControllerAsksTheGlobalManagerForItsMusic) {
    testsupport::ApproveConsent();
    GameStartup::Boot();
    auto* references = Zentavo::Managers::ReferenceManager_Global::Instance();
    ASSERT_NE(references, nullptr);
    // The global sound manager sits on the same object as the reference manager.
    auto* global = references->gameObject()->GetComponent<GeneralSoundAndMusicManager>();
    ASSERT_NE(global, nullptr);

    auto* controller = engine::GameObject::Create("SceneMusic")
                           ->AddComponent<Zentavo::Managers::MusicAndAmbianceSoundController>();
    // Both values are set before the first step, by the end of which the controller must have
    // passed them on to the global manager.
    controller->music = Music::Racing;
    controller->ambiance = Ambiance::B_Class;
    engine::Engine::Step(shelltest::Frame);
    EXPECT_EQ(global->currentMusic, Music::Racing);
    EXPECT_EQ(global->currentAmbiance, Ambiance::B_Class);
}

} // namespace
