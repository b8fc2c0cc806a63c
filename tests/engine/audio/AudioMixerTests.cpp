/*
 * Checks the mixer's decibel conversion, the exposed parameters that set group volumes, and the
 * rules for names and ownership. A parameter is bound to a group of the same mixer; setting it
 * changes that group's gain and the gain of the groups beneath it.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

TEST(AudioMixer, DecibelsConvertToGainWithMinus80Silent) {
    struct Case {
        float decibels;
        float linear;
    };
    // The gain is 10^(dB / 20), so -6.0206 gives 0.5 and 20 gives 10; gains above 1 are allowed.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{20.0f, 10.0f}, Case{-40.0f, 0.01f},
                         Case{-80.0f, 0.0f}, Case{-120.0f, 0.0f}}) {
        EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels;
    }
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.5f), -6.0206f, 1e-3f);
    // The logarithm of zero has no finite value, so silence maps to the lower end of the range.
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0.0f), -80.0f);
}

TEST(AudioMixer, ExposedParametersSetTheirGroupsInDecibels) {
    AudioMixer mixer("Game");
    auto music = mixer.AddGroup("Music");
    auto sfx = mixer.AddGroup("SFX");
    auto cars = mixer.AddGroup("CarFx", sfx);
    mixer.ExposeParameter("MusicVolume", music);
    mixer.ExposeParameter("SFXVolume", sfx);
    mixer.ExposeParameter("CarFxMaster", cars);

    float value = 1.0f;
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -6.0206f));
    EXPECT_TRUE(mixer.SetFloat("CarFxMaster", -6.0206f));
    EXPECT_TRUE(mixer.GetFloat("SFXVolume", value));
    EXPECT_FLOAT_EQ(value, -6.0206f);
    // Both groups stand at half gain, and CarFx lies under SFX: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(cars->EffectiveGain(), 0.25f, 1e-4f) << "a group is scaled by every group above it";
    EXPECT_FLOAT_EQ(music->EffectiveGain(), 1.0f);

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -200.0f));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f) << "kept within the mixer's range";
    EXPECT_FLOAT_EQ(music->EffectiveGain(), 0.0f);
    // Clearing puts the group back to 0 dB, which is full gain, and the parameter stays exposed.
    EXPECT_TRUE(mixer.ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);

    value = 3.0f;
    EXPECT_FALSE(mixer.SetFloat("VoiceVolume", -10.0f));
    EXPECT_FALSE(mixer.GetFloat("VoiceVolume", value));
    EXPECT_FLOAT_EQ(value, 3.0f) << "an unknown name leaves the output alone";
    EXPECT_FALSE(mixer.ClearFloat("VoiceVolume"));
}

TEST(AudioMixer, GroupsAndParametersBelongToOneMixer) {
    AudioMixer mixer("Game");
    AudioMixer other("Other");
    auto music = mixer.AddGroup("Music");
    EXPECT_THROW(mixer.AddGroup("Music"), std::invalid_argument);
    // A parent from another mixer is refused, even though the group name is free here.
    EXPECT_THROW(mixer.AddGroup("Jingles", other.master()), std::invalid_argument);
    mixer.ExposeParameter("MusicVolume", music);
    // The parameter name is already taken, so it cannot be moved to another group by exposing it
    // again.
    EXPECT_THROW(mixer.ExposeParameter("MusicVolume", mixer.master()), std::invalid_argument);
    EXPECT_THROW(mixer.ExposeParameter("OtherVolume", other.master()), std::invalid_argument);
    EXPECT_EQ(mixer.FindGroup("Music"), music);
    // The master group exists without being added and is the root, so it has no parent.
    EXPECT_EQ(mixer.FindGroup("Master")->parent(), nullptr);
}
