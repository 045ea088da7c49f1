/*
 * Follows the gifts from the locked button to the files written in the pictures folder. Most steps
 * go through the menu as a player would take them, while the refusal test calls the message center
 * directly to control the order of answers. Saving finishes some ticks after the tap, so the
 * scripts wait before they look at files or stored ids.
 */
#include "shell/gifts.h"

#include "earlier_run.h"

namespace tamsel {
namespace {

// A file that cannot be read gives an empty string, so a caller cannot tell it from an empty file.
std::string savedGift(const Stage& stage, std::string_view name) {
    return engine::readFile(fmt::format("{}/pictures/{}", stage.dataDir(), name)).value_or("");
}

TEST(Gifts, StayLockedUntilEveryLevelIsWon) {
    Stage stage;
    // Levels count from 0 to 31, so 31 means that the last one is reached but not won; 32 means
    // that all are won.
    launchToMenu(stage, 31);
    EXPECT_EQ(spriteOf(named("btn_gift")), 0);
    stage.play(R"(tap "btn_gift"
        expect shown "giftTipLayer"
        tap "btn_gift_tip_exit"
        swipe 0 1 left
        until shown "debug8" within 1)");
}

TEST(Gifts, AreSavedAsValidFilesAndRemembered) {
    Stage stage;
    launchToMenu(stage, 32);
    stage.play(R"(tap "btn_gift"
        tap "btn_save_sticker"
        tap "btn_save_picture"
        wait 0.1
        expect text "Saved with"
        expect saved simple_gift_got_id 1
        expect saved detail_gift_got_id 1)");
    EXPECT_GT(engine::imageCodec().decodeGif(savedGift(stage, "qulb1.gif")).size(), 10u);
    const std::string png = savedGift(stage, "qulb1.png");
    ASSERT_TRUE(png.starts_with("\x89PNG"));
    // A PNG header holds width and height as big-endian numbers from byte 16: 7 * 256 + 128 = 1920
    // and 4 * 256 + 56 = 1080. The length 8 is given because the literal contains zero bytes,
    // which would otherwise end the string at once.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x07\x80\0\0\x04\x38", 8)) << "1920 by 1080";

    stage.play("start app\n until scene level\n wait 0.5\n tap \"btn_gift\"");
    EXPECT_EQ(spriteOf(named("btn_gift")), 4);
    // With the one saved before the new start, this makes five stickers, and the next loop makes
    // four pictures. After the last the save button is gone.
    for (int left = 0; left < 4; ++left) stage.play("tap \"btn_save_sticker\"\n wait 0.1");
    for (int left = 0; left < 3; ++left) stage.play("tap \"btn_save_picture\"\n wait 0.1");
    stage.play(R"(expect not shown "btn_save_sticker"
        tap "btn_gift_exit"
        swipe 0 1 left
        until shown "debug8" within 1)");
    EXPECT_EQ(spriteOf(named("btn_gift")), 2);
}

TEST(Gifts, AFailedWriteKeepsTheButton) {
    Stage stage;
    writeDataFile(stage, "/pictures", "a file where the folder should be");
    launchToMenu(stage, 32);
    stage.play("tap \"btn_gift\"\n tap \"btn_save_sticker\"\n until text \"could not be saved\" within 1");
    EXPECT_TRUE(stage.claimLog("qulb1.gif"));
    EXPECT_TRUE(named("sticker").at("btn_save_sticker").active());
    EXPECT_FALSE(Utils::getSimpleGiftGotArray());
}

TEST(Gifts, ARefusalForgetsTheWaitingGift) {
    Stage stage;
    launchToMenu(stage, 32);
    stage.play("tap \"btn_gift\"\n wait 0.1");
    giftMessageCenter& center = giftClassCenter::getInstance().getGiftMessageCenter();
    center.clickGifDownload(2);
    // The refusal must come before the next tick, while the gift still waits for permission.
    center.permissionMessageResp("0");
    stage.tick(2);  // the desktop's own grant arrives now
    EXPECT_EQ(savedGift(stage, "qulb2.gif"), "");
}

TEST(Gifts, AStickerShowsEachFrameForThreeTicksAndItsLastForSix) {
    Stage stage;
    stage.startServices();
    Node& sticker = stage.spawn(R"({"Sprite": {}, "LoadingGif": {"rawImage": "."}})");
    sticker.get<LoadingGif>()->setId(1);
    const int frames = static_cast<int>(engine::imageCodec().decodeGif(sticker.get<LoadingGif>()->getBytes()).size());
    const auto shown = [&] { return sticker.get<Sprite>()->picture(); };
    stage.tick(3);
    const engine::PictureRef first = shown();
    // With F frames a round lasts 3F + 3 ticks. Tick 3F + 3 therefore still shows the last frame,
    // where an even 3 ticks each would already be back at the first.
    stage.tick(3 * frames);
    EXPECT_NE(shown(), first);
    stage.tick(3);
    EXPECT_EQ(shown(), first);
}

}  // namespace
}  // namespace tamsel
