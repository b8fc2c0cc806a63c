/*
 * Plays the interface and race sounds through a backend that records events, and checks which
 * clips are heard, in which mixer group, how loud, and how voices are reused. The fixture loads
 * both players from a temporary folder, and tests read the outcome from the recorded events or
 * from the sources under the SoundPlayer object. Interface sounds obey the effects switch while
 * race sounds ignore it. Voices are pooled and a controller can outlive its sound, so several
 * tests make sure that an old controller no longer reaches the voice it once had.
 */
#include "game/foundation/audio/AudioPlayerRace_SO.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Zentavo::Common::AudioPlayerRace_SO;
using Zentavo::Common::AudioPlayerUI_SO;
using Zentavo::Common::ShiftQuality;
using Zentavo::Common::SoundPlayer;

// The shipped sound assets, read strictly, with a sound-effects switch of the test's own.
class SoundPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::AudioSystem::Reset();
        std::string pattern = (fs::temp_directory_path() / "zentavo-sound-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        const fs::path shipped = fs::path(ZENTAVO_SOURCE_CONTENT_DIR) / "resources";
        for (const char* file : {"Audio Player UI.json", "AudioPlayerRace_SO.json"}) {
            fs::copy_file(shipped / file, folder / file);
        }
        // Effects start switched on. The money counter test relies on this, since it plays its
        // first loop without touching the switch.
        std::ofstream(folder / "SfxVolume.json") << R"({"Value": true})";
        resources = std::make_unique<engine::ScopedResources>(folder.string(), true);

        auto mixer = std::make_shared<engine::AudioMixer>("Game");
        // One group is enough, because the race sounds are expected in it too.
        mixer->AddGroup("UI");
        SoundPlayer::SetMixer(mixer);
        ui = AudioPlayerUI_SO::Instance();
        race = engine::Resources::Load<AudioPlayerRace_SO>(AudioPlayerRace_SO::ResourceName);
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(race, nullptr);
        ASSERT_NE(ui->sfxVolumeBoolVariable, nullptr);
    }
    void TearDown() override {
        engine::Engine::Reset();
        // Ends the lookups in the folder before the folder is removed.
        resources.reset();
        fs::remove_all(folder);
    }

    void SetEffects(bool on) const { ui->sfxVolumeBoolVariable->SetValue(on); }

    static const engine::NullAudioBackend& Audio() {
        // A cast to a reference throws std::bad_cast if another backend is in use, so a wrong
        // set-up cannot pass unnoticed as a null pointer.
        return dynamic_cast<const engine::NullAudioBackend&>(engine::AudioSystem::backend());
    }
    // Forgets the recorded events but leaves the voices alone: a sound started before the call
    // goes on playing after it.
    static void ClearAudio() {
        dynamic_cast<engine::NullAudioBackend&>(engine::AudioSystem::backend()).Clear();
    }

    // "play:clip@group" and "stop:clip" in the order the sources heard them.
    static std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const auto& event : Audio().events()) {
            if (event.kind == engine::AudioSourceEvent::Kind::Play) {
                heard.push_back("play:" + event.clipName + "@" + event.mixerGroup);
            } else if (event.kind == engine::AudioSourceEvent::Kind::Stop) {
                heard.push_back("stop:" + event.clipName);
            }
        }
        return heard;
    }

    // The volume of the voice now playing clip, or -1.
    static float VolumeOf(const std::string& clip) {
        // Needs a sound to have been played first, since the SoundPlayer object is used without a
        // null check.
        for (const engine::AudioSource* source :
             engine::GameObject::Find("SoundPlayer")->GetComponentsInChildren<engine::AudioSource>()) {
            // The isPlaying test passes over pooled voices that are idle but may still hold a
            // clip.
            if (source->isPlaying() && source->clip() && source->clip()->name() == clip) {
                return source->volume();
            }
        }
        return -1.0f;
    }

    fs::path folder;
    std::unique_ptr<engine::ScopedResources> resources;
    AudioPlayerUI_SO* ui = nullptr;
    AudioPlayerRace_SO* race = nullptr;
};

TEST_F(SoundPlayersTest, InterfaceSoundsPlayTheirGroupOnlyWithEffectsOn) {
    struct Case {
        std::function<void(AudioPlayerUI_SO&)> play;
        const char* clip;
    };
    const std::vector<Case> cases = {
        {[](AudioPlayerUI_SO& u) { u.PlayButtonClick01(); }, "ui_click_01"},
        {[](AudioPlayerUI_SO& u) { u.PlayButtonClick02(); }, "ui_click_02"},
        {[](AudioPlayerUI_SO& u) { u.PlayBuyCashOut(); }, "ui_cash_out"},
        {[](AudioPlayerUI_SO& u) { u.PlayWrench(); }, "ui_wrench"},
        {[](AudioPlayerUI_SO& u) { u.PlayInstallPerformancePart(); }, "ui_install_part"},
        {[](AudioPlayerUI_SO& u) { u.PlayStarUp(); }, "ui_star_up"},
        {[](AudioPlayerUI_SO& u) { u.PlayShowCardInPack(); }, "ui_show_card"},
        {[](AudioPlayerUI_SO& u) { u.PlayElectricShort(); }, "ui_electric_short"},
        {[](AudioPlayerUI_SO& u) { u.PlayPackOpen(); }, "ui_pack_open"},
    };
    // Each sound is asked for twice. With effects on it must give exactly one play event, with
    // effects off no event at all.
    for (const Case& c : cases) {
        SetEffects(true);
        ClearAudio();
        c.play(*ui);
        EXPECT_EQ(Heard(), std::vector<std::string>{std::string("play:") + c.clip + "@UI"}) << c.clip;
        SetEffects(false);
        ClearAudio();
        c.play(*ui);
        EXPECT_TRUE(Heard().empty()) << c.clip;
    }
    // The last round left effects off, so a direct request also yields a controller that does not
    // exist, and callers can hold it like any other.
    EXPECT_FALSE(ui->PlaySound(ui->wrench, ui->UIMixerGroup()).Exists());
}

TEST_F(SoundPlayersTest, MoneyCounterEndsOnlyALoopThatPlayed) {
    ui->PlayMoneyCounterLoop(true);
    ASSERT_TRUE(ui->moneyCounterLoopSoundyController.Exists());
    ui->PlayMoneyCounterLoop(false);
    // The loop has to stop before the closing sound starts, and the comparison fixes that order.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"play:ui_money_counter_loop@UI", "stop:ui_money_counter_loop",
                                        "play:ui_money_counter_end@UI"}));
    EXPECT_FALSE(ui->moneyCounterLoopSoundyController.Exists());

    ClearAudio();
    // A loop asked for with effects off leaves no controller behind. Ending it after effects come
    // back on must therefore stay silent, or a closing sound would follow a loop nobody heard.
    SetEffects(false);
    ui->PlayMoneyCounterLoop(true);
    EXPECT_FALSE(ui->moneyCounterLoopSoundyController.Exists());
    SetEffects(true);
    ui->PlayMoneyCounterLoop(false);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundPlayersTest, AStaleControllerNeverStopsTheNextSoundOfItsVoice) {
    ui->PlayElectricPack(true);
    // Copied while the sound plays, so that the test holds a controller of its own that will go
    // stale.
    const auto pack = ui->electricPackController;
    ASSERT_TRUE(pack.Exists());
    ui->PlayElectricPack(false);
    EXPECT_FALSE(pack.Exists());
    // Stopping leaves the player's own controller in place instead of clearing it, so that one is
    // stale too.
    EXPECT_EQ(pack, ui->electricPackController);

    const auto click = ui->PlaySound(ui->buttonClick01, ui->UIMixerGroup());
    // The click took over the pack's voice.
    ASSERT_EQ(engine::GameObject::Find("SoundPlayer")->transform()->childCount(), 1);
    ClearAudio();
    // Two stale controllers try to stop a voice that now belongs to the click, one through the
    // player and one directly. Both must do nothing: the click plays on and no stop event is
    // recorded.
    ui->PlayElectricPack(false);
    pack.Stop();
    EXPECT_TRUE(click.Exists());
    EXPECT_TRUE(click.audioSource()->isPlaying());
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(SoundPlayer::activeVoices(), 1);
}

TEST_F(SoundPlayersTest, VoicesGoBackToThePoolWhenTheirSoundHasPlayedOut) {
    const auto click = ui->PlaySound(ui->buttonClick01, ui->UIMixerGroup());
    ui->PlayMoneyCounterLoop(true);
    EXPECT_EQ(SoundPlayer::activeVoices(), 2);
    // Ten frames of 0.05 make half a second, enough for the click to end while the loop goes on,
    // so the active count falls from 2 to 1.
    engine::Engine::Run(10, 0.05f);
    EXPECT_FALSE(click.Exists());
    // Once its sound is over, a controller gives a null source, so callers must check before using
    // it.
    EXPECT_EQ(click.audioSource(), nullptr);
    EXPECT_TRUE(ui->moneyCounterLoopSoundyController.Exists());
    EXPECT_EQ(SoundPlayer::activeVoices(), 1);

    ui->PlayButtonClick02();
    // Still two children after a third sound: it took the voice the click gave back instead of
    // making a new one.
    EXPECT_EQ(engine::GameObject::Find("SoundPlayer")->transform()->childCount(), 2);
}

TEST_F(SoundPlayersTest, RaceSoundsIgnoreTheEffectsSwitch) {
    // Stays off for the whole test, so every play event below happens in spite of the switch.
    SetEffects(false);
    struct Case {
        std::function<void(AudioPlayerRace_SO&)> play;
        const char* clip;
    };
    const std::vector<Case> cases = {
        {[](AudioPlayerRace_SO& r) { r.PlayRaceOver(); }, "race_over"},
        {[](AudioPlayerRace_SO& r) { r.PlayYouWin(); }, "race_you_win"},
        {[](AudioPlayerRace_SO& r) { r.PlayNitroEnd(); }, "race_nitro_end"},
        {[](AudioPlayerRace_SO& r) { r.PlayNitroExtra(); }, "race_nitro_extra"},
        {[](AudioPlayerRace_SO& r) { r.PlayGearUp(ShiftQuality::PERFECT); }, "race_gear_perfect"},
        {[](AudioPlayerRace_SO& r) { r.PlayGearUp(ShiftQuality::GOOD); }, "race_gear_good"},
        {[](AudioPlayerRace_SO& r) { r.PlayGearUp(ShiftQuality::BAD); }, "race_gear_bad"},
        {[](AudioPlayerRace_SO& r) { r.PlayCarCrash(3.0f); }, "race_car_crash"},
    };
    for (const Case& c : cases) {
        ClearAudio();
        c.play(*race);
        EXPECT_EQ(Heard(), std::vector<std::string>{std::string("play:") + c.clip + "@UI"}) << c.clip;
    }
    // Written out instead of using EXPECT_THROW because the message is checked as well: it must
    // name the offending argument. A call that returns normally reaches ADD_FAILURE.
    try {
        race->PlayGearUp(static_cast<ShiftQuality>(3));
        ADD_FAILURE() << "no error for an unknown shift quality";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("shiftQuality"), std::string::npos);
    }
}

TEST_F(SoundPlayersTest, DriftBarAndCrashVolumesFollowTheirScales) {
    struct Case {
        bool crash;
        float amount;
        float volume;
    };
    // The expected points lie on two clamped lines. Drift runs from 0.5 at 0 to 1.0 at 0.1, so
    // 0.05 gives 0.5 + 0.25 = 0.75, and -1 stays at 0.5. Crash runs from 0.2 at 0 to 1.0 at 20, so
    // 10 gives 0.2 + 0.4 = 0.6, and 45 stays at 1.0.
    const std::vector<Case> cases = {
        {false, 0.05f, 0.75f}, {false, 0.0f, 0.5f},  {false, 0.1f, 1.0f},
        {false, 0.7f, 1.0f},   {false, -1.0f, 0.5f}, {true, 10.0f, 0.6f},
        {true, 0.0f, 0.2f},    {true, 20.0f, 1.0f},  {true, 45.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Clears the voices of the round before. Otherwise VolumeOf could find an older source
        // still playing the same clip and return its volume.
        SoundPlayer::Reset();
        if (c.crash) {
            race->PlayCarCrash(c.amount);
        } else {
            race->PlayDriftBarExtend(c.amount);
        }
        EXPECT_NEAR(VolumeOf(c.crash ? "race_car_crash" : "race_drift_bar_extend"), c.volume, 1e-5f)
            << (c.crash ? "crash " : "drift ") << c.amount;
    }
}

TEST_F(SoundPlayersTest, DriftCounterEndNeedsALoopThatStillPlays) {
    // With no loop started, the end call must not play its closing sound.
    race->PlayDriftTextCounterEnd();
    EXPECT_TRUE(Heard().empty());

    race->PlayDriftTextCounterLoop();
    race->PlayDriftTextCounterEnd();
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"play:race_drift_counter_loop@UI", "stop:race_drift_counter_loop",
                                        "play:race_drift_counter_end@UI"}));

    ClearAudio();
    race->PlayDriftTextCounterLoop();
    // Makes the player let go of the loop it started. The end call that follows then neither stops
    // that loop nor plays the closing sound, so one play event is all that is heard.
    race->OnEnableInit();
    race->PlayDriftTextCounterEnd();
    EXPECT_EQ(Heard(), std::vector<std::string>{"play:race_drift_counter_loop@UI"});
}

TEST_F(SoundPlayersTest, InstanceFollowsTheContentInUse) {
    EXPECT_EQ(AudioPlayerUI_SO::Instance(), ui);
    {
        // Same folder, yet a different object: the instance belongs to the resource scope in use,
        // not to the path. When the block ends, the earlier scope counts again and so does its
        // instance.
        engine::ScopedResources other(folder.string(), true);
        AudioPlayerUI_SO* fresh = AudioPlayerUI_SO::Instance();
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, ui);
    }
    EXPECT_EQ(AudioPlayerUI_SO::Instance(), ui);

    // With no asset to be found here, the answer must be null and not the instance remembered from
    // the outer scope.
    engine::ScopedResources empty((folder / "none").string());
    engine::LogCapture log;
    EXPECT_EQ(AudioPlayerUI_SO::Instance(), nullptr);
}

} // namespace
