/*
 * Checks what is written to the store and what comes back from it, including damaged, torn and
 * unwritable stores. A test either saves through Utils and relaunches, or writes the store by hand
 * before the services start and read it. The level reached takes a separate path: loading leaves
 * it at 0 until the login reports it.
 */
#include <algorithm>
#include <filesystem>

#include "earlier_run.h"
#include "engine/preferences.h"

namespace tamsel {
namespace {

// Starts the services without a scene, so no login runs and Utils holds just what loading gave it.
void relaunch(Stage& stage) {
    stage.restart();
    stage.startServices();
}

TEST(Saving, ProgressComesBackButTheSwitchesDoNot) {
    Stage stage;
    stage.startServices();
    EXPECT_EQ(utils().m_curLanguageId, -1);
    // Index 99 is the last reward that is kept, so the list is tested up to its end.
    utils().m_saveRewardData[1] = utils().m_saveRewardData[99] = true;
    utils().m_saveMaxLevel = 12;
    utils().m_saveLastSceneID = 2;
    utils().m_saveTeachTip = 3;
    utils().m_curLanguageId = 5;
    utils().m_soundEnabled = false;
    const auto rewards = utils().m_saveRewardData;
    utils().saveData();

    relaunch(stage);
    EXPECT_TRUE(engine::preferences().getString("m_saveRewardData").starts_with("False|True|False|"));
    EXPECT_EQ(utils().m_saveRewardData, rewards);
    EXPECT_EQ(utils().m_saveLastSceneID, 2);
    EXPECT_EQ(utils().m_saveTeachTip, 3);
    EXPECT_EQ(utils().m_curLanguageId, 5);
    EXPECT_TRUE(utils().m_soundEnabled);
    EXPECT_EQ(utils().m_saveMaxLevel, 0) << "only the login brings it back";

    stage.play("start app\n until scene level");
    EXPECT_EQ(utils().m_saveMaxLevel, 12);
}

TEST(Saving, DamagedValuesAreReadAsFarAsTheyMakeSense) {
    Stage stage;
    // Rewards keep their places: "maybe" and the empty entry read as false, so the final True
    // lands at index 3. Gift ids drop what is no number, so 4|x||2 becomes 4 and 2. Language 6 is
    // out of range and counts as not chosen.
    leaveSave(stage, R"("m_saveRewardData": "tRUE|maybe||True", "m_curLanguageId": 6, "simple_gift_got_id": "4|x||2")");
    stage.startServices();
    const auto& rewards = utils().m_saveRewardData;
    EXPECT_TRUE(rewards[0] && rewards[3]);
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), true), 2);
    EXPECT_EQ(utils().m_curLanguageId, -1);
    EXPECT_EQ(Utils::getSimpleGiftGotArray(), (std::vector{4, 2}));
    EXPECT_FALSE(Utils::getDetailGiftGotArray());

    // Of 300 stored entries the first 100 are taken. The reference to the rewards is still good,
    // as loadData fills the same Utils.
    Utils::SetBoolArray("m_saveRewardData", std::vector(300, true));
    utils().loadData();
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), true), 100);
}

TEST(Saving, AnUnreadableStoreIsKeptAndTheGameStarts) {
    Stage stage;
    writeDataFile(stage, kStoreFile, "{ torn");
    relaunch(stage);
    // Saving after the failed load must not destroy the torn text, which was put aside under
    // another name.
    utils().saveData();
    EXPECT_TRUE(stage.claimLog("unreadable"));
    EXPECT_EQ(engine::readFile(stage.dataDir() + std::string(kStoreFile) + ".unreadable"), "{ torn");
}

TEST(Saving, ThePlayerIsToldOfAFailedWrite) {
    Stage stage;
    stage.startServices();
    // A folder with something in it at the path of the store makes the write fail.
    std::filesystem::create_directories(stage.dataDir() + std::string(kStoreFile) + "/in the way");
    utils().saveData();
    stage.play("until text \"could not be saved\" within 1");
    EXPECT_TRUE(stage.claimLog(kStoreFile));
}

}  // namespace
}  // namespace tamsel
