/*
 * Drives the audio logic and judges it by how often a named clip was played and whether a source
 * is still playing. The fixture defines the music table before it starts the services, so each
 * test begins with that table in place. The switches and level numbers live in Utils, where the
 * tests set them directly.
 */
#include "shell/audio.h"

#include "earlier_run.h"

namespace tamsel {
namespace {

class Audio : public testing::Test {
protected:
    void SetUp() override {
        stage.define("ctext/bjmusic.json", R"([{"map0": 1, "map1": -1}])");
        stage.startServices();
    }
    static audionlogic& audio() { return *audionlogic::m_instance; }

    Stage stage;
};

TEST_F(Audio, AnEffectIsDroppedWhileThePoolIsBusy) {
    // No tick passes between the nine requests, so the last finds all eight places taken. The
    // count of 9 after the wait, not 10, shows that the dropped request was not kept for later.
    for (int request = 0; request < 9; ++request) audio().PlaySound(12);
    EXPECT_EQ(stage.timesPlayed("sound/12"), 8);
    stage.wait(5.f);
    audio().PlaySound(12);
    EXPECT_EQ(stage.timesPlayed("sound/12"), 9);
}

TEST_F(Audio, ADedicatedSourceKeepsWhatItPlays) {
    audio().PlaySound_walk(11);
    audio().PlaySound_walk(9);
    EXPECT_EQ(stage.timesPlayed("sound/9"), 0);
    audio().StopSound();
    EXPECT_TRUE(audio().m_audio_sound_walk->isPlaying());
    audio().StopSound_walk();
    audio().PlaySound_walk(9);
    EXPECT_EQ(stage.timesPlayed("sound/9"), 1);
}

TEST_F(Audio, TheSwitchesSilenceTheirOwnKind) {
    utils().m_musicEnabled = false;
    audio().PlayMusic(16);
    audio().PlaySound(12);
    EXPECT_EQ(stage.timesPlayed("sound/16"), 0);

    utils().m_musicEnabled = true;
    utils().m_soundEnabled = false;
    // Music 16 was asked for while music was off, and reSetMusic starts it now.
    audio().reSetMusic();
    audio().PlaySound(12);
    audio().PlaySound_water(53);
    EXPECT_EQ(stage.timesPlayed("sound/16"), 1);
    EXPECT_EQ(stage.timesPlayed("sound/12"), 1);
    EXPECT_EQ(stage.timesPlayed("sound/53"), 0);
}

TEST_F(Audio, MinusOneKeepsTheMusicAndAMissingOneStopsIt) {
    utils().m_cruPlayLevel = 0;
    audio().PlaySceneMusic();
    utils().m_mapId = 1;
    audio().PlaySceneMusic();
    EXPECT_EQ(stage.timesPlayed("music/1"), 1);
    EXPECT_TRUE(audio().m_audio_music->isPlaying());

    audio().PlaySceneMusic("unwritten");
    EXPECT_FALSE(audio().m_audio_music->isPlaying());
    EXPECT_TRUE(stage.claimLog("music/unwritten"));
}

TEST_F(Audio, SceneryRepeatsItsSoundOnlyOnScreen) {
    stage.spawn(R"({"autoPlaySoundStartTime": {"m_clip": "sound/12", "m_delayTime": 1, "m_offsetTime": 3}})");
    stage.spawn(R"({"autoPlaySound": {"m_clip": "sound/13"}})");
    stage.spawn(R"({"at": [19.2, 0], "autoPlaySound": {"m_clip": "sound/14"}})");
    stage.define("drip.rig.json", R"({"bones": [], "clips": {"idle": {"length": 1, "events": [[0.25, "drip"]]}}})");
    stage.spawn(
        R"({"Skeleton": {"rig": "drip"}, "actionEndPlaySound": {"skeletonAnimation": ".", "s_soundName": "qizi"}})");
    // Sound 12 fits plays at 1 s and 4 s, with the next due at 7 s. The 1 s clip passes its event
    // at 0.25, 1.25 and so on up to 6.25, which makes seven.
    stage.wait(6.5f);
    EXPECT_EQ(stage.timesPlayed("sound/12"), 2);
    EXPECT_EQ(stage.timesPlayed("sound/13"), 3);
    EXPECT_EQ(stage.timesPlayed("sound/14"), 0);
    EXPECT_EQ(stage.timesPlayed("sceneSoundEff/qizi"), 7);
}

}  // namespace
}  // namespace tamsel
