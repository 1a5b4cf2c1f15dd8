/*
 * Runs an AudioManager inside a headless world and checks what plays after its switches and play
 * calls are used. Load wires the sources into the manager while the scene is being built, then
 * steps the world once, so each fixture test calls it before anything else. The tests drive the
 * manager directly and read the outcome from two places: a source tells whether it is playing now,
 * and the world's audio counts how often a clip was started. That count is what tells a resumed
 * track from a restarted one.
 */
#include "services/AudioManager.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/HeadlessWorld.h"
#include "support/ErrorLog.h"

namespace tankyard {
namespace {

using engine::AudioSource;

// A start-up scene with an audio manager, two music tracks and two effects; every source plays
// the clip of its object's name.
class AudioManagerTest : public ::testing::Test {
protected:
    // Builds the scene; configure runs on the manager before it is in the world, as a load does.
    void Load(const std::function<void(AudioManager&)>& configure = nullptr) {
        // manager_ is filled in by this callback and stays null until then, so a test can't use it
        // before Load.
        world_.LoadStartupScene("Startup", [&](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateRoot("Audio");
            manager_ = &root.AddComponent<AudioManager>();
            manager_->SetMusic(
                    {AddSource(root, "HubMusic", true), AddSource(root, "BattleMusic", true)});
            manager_->SetSounds({AddSource(root, "BuyUpgradeSound", false),
                                 AddSource(root, "WheelSpinSound", false)});
            if (configure) {
                configure(*manager_);
            }
        });
        // The tests expect the first track to be selected, and playing if music is on, once this
        // one step is over.
        world_.Step();
    }

    // The object and its clip share one name, so the same string works for Source, PlayCount,
    // PlayMusic and PlaySound.
    static AudioSource* AddSource(engine::GameObject& root, const std::string& name, bool loop) {
        auto& source = root.CreateChild(name).AddComponent<AudioSource>();
        source.SetClipName(name);
        source.SetLoop(loop);
        return &source;
    }

    // The result of Find is dereferenced unchecked, so the name must be one of the four children
    // that Load creates.
    AudioSource& Source(const std::string& name) {
        return *world_.Find("Audio/" + name)->GetComponent<AudioSource>();
    }
    int PlayCount(const std::string& clip) { return world_.GetAudio().PlayCount(clip); }

    engine::HeadlessWorld world_;
    AudioManager* manager_ = nullptr;
};

TEST_F(AudioManagerTest, StartsWithBothSwitchesOnAndTheFirstTrackPlaying) {
    Load();

    EXPECT_TRUE(manager_->IsMusicOn());
    EXPECT_TRUE(manager_->IsSoundOn());
    EXPECT_EQ(manager_->CurrentMusic(), &Source("HubMusic"));
    EXPECT_TRUE(Source("HubMusic").IsPlaying());
    EXPECT_FALSE(Source("BattleMusic").IsPlaying());
}

TEST_F(AudioManagerTest, MusicOffAtLoadSelectsTheTrackButKeepsItSilentUntilSwitchedOn) {
    Load([](AudioManager& manager) { manager.SetIsMusicOn(false); });

    EXPECT_EQ(manager_->CurrentMusic(), &Source("HubMusic"));
    EXPECT_EQ(PlayCount("HubMusic"), 0);

    manager_->SetIsMusicOn(true);

    EXPECT_TRUE(Source("HubMusic").IsPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchPausesTheTrackAndResumesIt) {
    Load();

    manager_->SetIsMusicOn(false);
    EXPECT_FALSE(Source("HubMusic").IsPlaying());

    manager_->SetIsMusicOn(true);
    EXPECT_TRUE(Source("HubMusic").IsPlaying());
    // Load started the clip once; a restart on switching back on would make the count 2.
    EXPECT_EQ(PlayCount("HubMusic"), 1) << "resumed, not started again";
}

TEST_F(AudioManagerTest, PlayMusicStopsTheOldTrackAndPlaysTheNewOneOnlyWhenMusicIsOn) {
    Load();

    manager_->PlayMusic("BattleMusic");
    EXPECT_FALSE(Source("HubMusic").IsPlaying());
    EXPECT_TRUE(Source("BattleMusic").IsPlaying());

    manager_->SetIsMusicOn(false);
    // With music off this only changes the selection: the count stays at the 1 from Load.
    manager_->PlayMusic("HubMusic");
    EXPECT_FALSE(Source("BattleMusic").IsPlaying());
    EXPECT_EQ(manager_->CurrentMusic(), &Source("HubMusic"));
    EXPECT_EQ(PlayCount("HubMusic"), 1) << "only the start played it";
}

TEST_F(AudioManagerTest, SoundSwitchGatesEffectsAndNothingMissedIsReplayed) {
    Load();

    manager_->PlaySound("BuyUpgradeSound");
    EXPECT_TRUE(Source("BuyUpgradeSound").IsPlaying());

    manager_->SetIsSoundOn(false);
    manager_->PlaySound("WheelSpinSound");
    EXPECT_EQ(PlayCount("WheelSpinSound"), 0);

    // The request made while sound was off is dropped, not queued, so switching on leaves the
    // count at 0.
    manager_->SetIsSoundOn(true);
    EXPECT_EQ(PlayCount("WheelSpinSound"), 0);
    EXPECT_FALSE(Source("WheelSpinSound").IsPlaying());
}

TEST_F(AudioManagerTest, SwitchingSoundEitherWayCutsOffPlayingEffectsButNotTheMusic) {
    Load();
    // The first pass sets the switch to the value it already has, which pins that even an
    // unchanged setting cuts off effects; the second pass really turns it off.
    for (const bool isSoundOn : {true, false}) {
        manager_->SetIsSoundOn(true);
        manager_->PlaySound("BuyUpgradeSound");
        manager_->PlaySound("WheelSpinSound");

        manager_->SetIsSoundOn(isSoundOn);

        EXPECT_FALSE(Source("BuyUpgradeSound").IsPlaying()) << isSoundOn;
        EXPECT_FALSE(Source("WheelSpinSound").IsPlaying()) << isSoundOn;
        EXPECT_TRUE(Source("HubMusic").IsPlaying()) << isSoundOn;
    }
}

TEST_F(AudioManagerTest, UnknownNamesAreLoggedAsSceneErrorsAndPlayNothing) {
    Load();
    const struct {
        const char* call;
        std::function<void(AudioManager&)> play;
        const char* message;
    } cases[] = {
            {"PlaySound", [](AudioManager& m) { m.PlaySound("buyupgradesound"); },
             "AudioManager :: No sound named 'buyupgradesound' is set in the scene."},
            {"PlayMusic", [](AudioManager& m) { m.PlayMusic("MenuMusic"); },
             "AudioManager :: No music track named 'MenuMusic' is set in the scene."},
    };
    for (const auto& c : cases) {
        c.play(*manager_);
        ExpectErrorLog(c.message);
    }
    EXPECT_EQ(PlayCount("BuyUpgradeSound"), 0);
    // An unknown track still ends the old one: HubMusic stops and no track stays selected.
    EXPECT_EQ(manager_->CurrentMusic(), nullptr);
    EXPECT_FALSE(Source("HubMusic").IsPlaying());
}

TEST(AudioManagerSetupTest, AManagerWithoutMusicLogsTheSceneErrorAtStart) {
    engine::HeadlessWorld world;
    world.LoadStartupScene("Startup", [](engine::Scene& scene) {
        scene.CreateRoot("Audio").AddComponent<AudioManager>();
    });

    world.Step();

    ExpectErrorLog("AudioManager :: No music track is set in the scene.");
}

}  // namespace
}  // namespace tankyard
