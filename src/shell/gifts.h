#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/vocabulary.h"

// The gallery for a player who has won every level: stickers and pictures to save as files.

namespace tamsel {

/// Plays a sticker's GIF file on a sprite, at a rate of its own.
class LoadingGif final : public Component {
public:
    void setId(int stickerId);
    /// Empty until the file has been read.
    const std::string& getBytes() const { return bt; }

    void fields(Fields& field) override;
    void step() override;

private:
    Ref<Sprite> rawImage;
    std::vector<engine::PictureRef> gifTextures;
    std::size_t index = 0;  ///< Of the next frame.
    float timer = 0.f;      ///< Seconds since the last change of frame.
    int id = -1;
    std::string bt;
};

/// One gift of the gallery, with the button that saves it.
class GiftItem : public Component {
public:
    void setId(int giftId);
    void refreshItem();
    /// Writes the file. The gift counts as saved only when that worked.
    void downloadData();
    void flushData();
    void onDownLoadBtnClick(Node& button);

    void fields(Fields& field) override;
    void wake() override;

protected:
    GiftItem() = default;

    int id = -1;

private:
    virtual bool isPicture() const = 0;
    virtual void showGift() = 0;
    /// Empty when the gift cannot be read.
    virtual std::string fileBytes() const = 0;

    NodeRef downLoadBtn;
    std::string saveFileNamePre = "qulb";
};

/// An animated sticker.
class gameSimpleGiftItem final : public GiftItem {
public:
    void fields(Fields& field) override;

private:
    bool isPicture() const override { return false; }
    void showGift() override { img->setId(id); }
    std::string fileBytes() const override { return img->getBytes(); }

    Ref<LoadingGif> img;
};

/// A picture, shown as a small preview.
class gameDetailGiftItem final : public GiftItem {
public:
    void fields(Fields& field) override;
    void start() override { node().setLocalScale(Vec3(1.f)); }

private:
    bool isPicture() const override { return true; }
    void showGift() override;
    std::string fileBytes() const override;

    Ref<Sprite> contentImg;
};

/// The gallery's layer, which fills itself with the gifts.
class gameGiftLayer final : public Component {
public:
    void onCloseClick(Node& button);

    void fields(Fields& field) override;
    void start() override;

private:
    NodeRef simpleContent, detailContent;
    Ref<Button> m_closeButton;
};

/// Holds the one gift that waits for the host's permission to be written.
class giftMessageCenter final : public Component {
public:
    void registerSimpleItem(int id, GiftItem& item) { simpleTbl[id] = item; }
    void registerDetailItem(int id, GiftItem& item) { detailTbl[id] = item; }
    void clickGifDownload(int id) { await(id, false); }
    void clickPngDownload(int id) { await(id, true); }

    static void requestPermission();
    /// "1" is granted and "0" refused.
    void permissionMessageResp(std::string_view permission);
    void downloadItem();
    /// Forgets the waiting gift.
    void resumeData();

    void start() override;
    bool receive(std::string_view method, const std::string& text) override;

private:
    void await(int id, bool picture);

    int curOptionId = -1;
    bool isPng = false;
    std::map<int, Ref<GiftItem>> simpleTbl, detailTbl;
};

/// Where the items find the message centre that started last.
class giftClassCenter {
public:
    static giftClassCenter& getInstance();

    giftMessageCenter& getGiftMessageCenter() const { return *msg; }
    void registerGiftMsgCenter(giftMessageCenter& center) { msg = center; }

private:
    Ref<giftMessageCenter> msg;
};

}  // namespace tamsel
