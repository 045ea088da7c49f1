/*
 * Fills the gallery with gifts and saves one as a file when its button is pressed. gameGiftLayer
 * creates the items, and setId shows each gift and registers it with giftMessageCenter, which must
 * have started by then. A click leaves the id and kind there and asks the host for permission; the
 * answer comes back through receive and, if granted, leads to the item's downloadData. That writes
 * the file, shows a tip and, on success, records the id and hides the button.
 */
#include "shell/gifts.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/fields.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/runtime.h"
#include "shell/host_bridge.h"
#include "shell/menu.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

// Applies to every sticker, whatever delays its file gives: at best 20 frames a second.
constexpr float kFrameSeconds = 0.05f;
constexpr int kRefused = 0, kGranted = 1;

giftMessageCenter& messageCenter() { return giftClassCenter::getInstance().getGiftMessageCenter(); }

void makeItems(std::string_view path, std::span<const int> ids, Node& content) {
    const Template item = engine::loadTemplate(path);
    for (const int id : ids) engine::instantiate(item, content.position(), content).get<GiftItem>()->setId(id);
}

}  // namespace

void LoadingGif::fields(Fields& field) { field("rawImage", rawImage); }

void LoadingGif::setId(int stickerId) {
    if (stickerId == id) return;
    id = stickerId;
    const std::string file = fmt::format("emoj/emoj_{}.gif", id);
    // The raw bytes are kept beside the decoded frames because saving writes them out unchanged.
    // An unreadable file leaves them empty, and savePNGAndGif then refuses them.
    bt = engine::loadFile(file).value_or("");
    gifTextures = engine::imageCodec().decodeGif(bt);
    index = 0;
    if (gifTextures.empty()) engine::logWarning(fmt::format("the sticker \"{}\" cannot be read", file));
}

// Changes the frame at most once a step and drops the time left over: with steps of 0.03 s the
// change comes at 0.06 s and counting restarts from 0. Without frames, `index` stays 0 and no
// picture is set.
void LoadingGif::step() {
    timer += engine::frameTime();
    if (timer < kFrameSeconds) return;
    timer = 0.f;
    if (index < gifTextures.size())
        rawImage->setPicture(gifTextures[index++]);
    else
        index = 0;  // the last frame stays for two beats
}

void GiftItem::fields(Fields& field) {
    field("downLoadBtn", downLoadBtn);
    field("saveFileNamePre", saveFileNamePre);
}

void GiftItem::wake() { buttonOf(*downLoadBtn).onPress.connect(this, &GiftItem::onDownLoadBtnClick); }

// Registers even when the id is unchanged. A second item with the same id and kind takes the first
// one's place in the table.
void GiftItem::setId(int giftId) {
    if (giftId != id) {
        id = giftId;
        refreshItem();
    }
    if (isPicture())
        messageCenter().registerDetailItem(id, *this);
    else
        messageCenter().registerSimpleItem(id, *this);
}

void GiftItem::refreshItem() {
    showGift();
    // Without a stored list nothing counts as saved, so the button shows.
    const auto saved = isPicture() ? Utils::getDetailGiftGotArray() : Utils::getSimpleGiftGotArray();
    downLoadBtn->setActive(!saved || std::find(saved->begin(), saved->end(), id) == saved->end());
}

void GiftItem::onDownLoadBtnClick(Node& /*button*/) {
    if (isPicture())
        messageCenter().clickPngDownload(id);
    else
        messageCenter().clickGifDownload(id);
}

void GiftItem::downloadData() {
    // With the default prefix, picture 3 becomes "qulb3.png" and sticker 3 "qulb3.gif".
    const std::string fileName = fmt::format("{}{}.{}", saveFileNamePre, id, isPicture() ? "png" : "gif");
    const bool written = Utils::savePNGAndGif(fileName, fileBytes());
    Iap::showNamedTip(written ? "gift_saved" : "gift_not_saved");
    if (written) flushData();
}

void GiftItem::flushData() {
    if (isPicture())
        Utils::flushDetailGiftGotId(id);
    else
        Utils::flushSimpleGiftGotId(id);
    downLoadBtn->setActive(false);
}

void gameSimpleGiftItem::fields(Fields& field) {
    GiftItem::fields(field);
    field("img", img);
}

void gameDetailGiftItem::fields(Fields& field) {
    GiftItem::fields(field);
    field("contentImg", contentImg);
}

void gameDetailGiftItem::showGift() { contentImg->setPicture(engine::loadPicture(fmt::format("giftbg/{}", id))); }

std::string gameDetailGiftItem::fileBytes() const {
    // The saved picture is not the preview: gift 3 shows "giftbg/3" but saves "giftbg/bg_3",
    // encoded as PNG. If loading or encoding fails, the bytes are empty and no file is written.
    const engine::PictureRef picture = engine::loadPicture(fmt::format("giftbg/bg_{}", id));
    return picture ? engine::imageCodec().encodePng(*picture).value_or("") : "";
}

void gameGiftLayer::fields(Fields& field) {
    field("simpleContent", simpleContent);
    field("detailContent", detailContent);
    field("m_closeButton", m_closeButton);
}

void gameGiftLayer::start() {
    m_closeButton->onPress.connect(this, &gameGiftLayer::onCloseClick);
    makeItems("prefab/giftImgSimpleItem", Utils::getSimpleIds(), *simpleContent);
    makeItems("prefab/giftImgDetailItem", Utils::getDetailIds(), *detailContent);
}

void gameGiftLayer::onCloseClick(Node& /*button*/) {
    node().setActive(false);
    playButtonSound();
    engine::findByName("manager")->get<level>()->giftGalleryClosed();
}

void giftMessageCenter::start() { giftClassCenter::getInstance().registerGiftMsgCenter(*this); }

// A click made before the answer replaces the gift that was waiting. Both values are set ahead of
// the request because downloadItem reads them when the answer arrives.
void giftMessageCenter::await(int id, bool picture) {
    curOptionId = id;
    isPng = picture;
    requestPermission();
}

void giftMessageCenter::requestPermission() { engine::host().request("requestSDCardPermission", {}); }

bool giftMessageCenter::receive(std::string_view method, const std::string& text) {
    if (method != "permissionMessageResp") return false;
    permissionMessageResp(text);
    return true;
}

void giftMessageCenter::permissionMessageResp(std::string_view permission) {
    // A number other than 0 or 1 leaves the gift waiting.
    const int answer = toInt(permission);
    if (answer == kGranted) {
        engine::logInfo("成功获取到权限");
        downloadItem();
    } else if (answer == kRefused) {
        engine::logInfo("没有获取到权限");
        resumeData();
    }
}

void giftMessageCenter::downloadItem() {
    const std::map<int, Ref<GiftItem>>& items = isPng ? detailTbl : simpleTbl;
    const auto waiting = items.find(curOptionId);
    // The lookup has to come first, since this resets the id and the kind it depends on. `items`
    // and `waiting` refer to the table itself and stay valid.
    resumeData();
    if (waiting != items.end() && waiting->second) waiting->second->downloadData();
}

void giftMessageCenter::resumeData() {
    curOptionId = -1;
    isPng = false;
}

giftClassCenter& giftClassCenter::getInstance() { return engine::service<giftClassCenter>(); }

}  // namespace tamsel
