/*
 * Shows speech and thought bubbles, narrations and system dialogs, and settles how each leads to
 * the next frame. startDialog() places the bubble by its speaker, grows a pointer or dots and then
 * the body, and leaves the advance to a tap. pangbai() may advance on a timer, and a system dialog
 * advances once it has folded. They share the lock m_dialogAction, which keeps taps out while a
 * new speaker's bubble or the panel opens, until paopao() or the tween's end lowers it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "cutscenes/cast.h"
#include "cutscenes/cutscene.h"
#include "cutscenes/events.h"
#include "cutscenes/ids.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/texts.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kNone = -1;  ///< As a row: no text. As a row's picture: no picture.
constexpr std::string_view kTextPath = "mess/bar/text";
constexpr Vec3 kUnseen{0.f, 0.f, 1.f}, kFullSize{1.f};
constexpr float kPopSeconds = 0.3f, kPanelSeconds = 0.4f;
constexpr float kBodyAside = 2.5f, kHighestBody = 3.5f;
// Each factor is multiplied by its index, so the dots lie 0, 0.4 and 1.2 units from the anchor.
// The array's size is also the number of dots.
constexpr std::array toffseth{0.f, 0.4f, 0.6f};

std::string getCinemaText(int textId) { return cText::m_instance->getCinemaDataText(textId); }
int getCinemaTextImage(int textId) { return cText::m_instance->getCinemaDataImageId(textId); }

struct Voice {
    std::string_view tag, sound;
};

constexpr Voice kVoices[] = {
    {"cinemaNpc_shibingj", "pukek1"},     {"cinemaNpc_shibingk", "pukek1"},       {"cinemaNpc_shuwang", "pukek1"},
    {"cinemaNpc_tuzi", "tuzi"},           {"cinemaNpc_zhizhe", "zhizhe"},         {"cinemaNpc_muya", "yazi"},
    {"cinemaNpc_chouxiaoya", "xiaoyazi"}, {"cinemaNpc_shitouguai", "xiaoguaiwu"}, {"cinemaNpc_xiaohua", "xiaoguaiwu"},
    {"cinemaNpc_huoji1", "huojiduihua"},  {"cinemaNpc_huoji2", "huojiduihua"},    {"cinemaNpc_tianer", "tiane"},
    {"cinemaNpc_lieren1", "lieren"},      {"cinemaNpc_lieren2", "lieren"},
};

// The checks on level and row come before the table because the first match wins. The tag
// cinemaNpc_shitouguai stands in the table with xiaoguaiwu, yet gives xiaolaoshu in sub-scene (3,
// 2) and shuguai on level 26. A tag that matches nothing gets duihua1.
std::string_view talkSound(std::string_view tag, int row) {
    const bool pastTheCards = currentLevel() >= 17;
    if (pastTheCards && tag == data::CINEMA_NPC_SHIBINGK) return "duihua1";
    if (pastTheCards && tag == data::SHUWANG) return "shuwang";
    if (tag == script::kHeroineTag && (row == 27 || row == 197)) return "muji";
    if (tag == "cinemaNpc_shitouguai" && inSubScene(3, 2)) return "xiaolaoshu";
    if (tag == "cinemaNpc_shitouguai" && onLevel(26)) return "shuguai";
    for (const Voice& voice : kVoices)
        if (voice.tag == tag) return voice.sound;
    return "duihua1";
}

bool isWordless(int row) { return row == kNone || row == 289 || row == 359 || (row >= 364 && row <= 367); }

float getDialogBodyOffsetH(int m_human) {
    const float height = cast::tagOf(m_human) == cast::kDucklingTag ? cast::bodyH * 0.5f : cast::bodyH;
    const bool stoneStandsTall = inSubScene(7, 1) && m_human == cast::kStoneCreature;
    return stoneStandsTall ? height + 0.25f : height;
}

/// How far a bubble's parts lie from their usual places.
struct Nudge {
    Vec2 anchor{}, body{};
};

// A tag match wins over a row match. At the usual head height of 1.28, row 22 lifts the body by
// 2.56 and row 35 by 1.28.
Nudge nudgeFor(const Node& speaker, int row, float headHeight) {
    if (speaker.hasTag("cinemaNpc_zhangyu")) return {{0.f, 0.5f}, {0.f, 0.5f}};
    if (speaker.hasTag("cinemaNpc_chuanzhang")) return {{-0.25f, 0.2f}, {-0.25f, 0.2f}};
    if (row == 35) return {.body{0.f, headHeight}};
    if (row == 22) return {.body{0.1f, 2.f * headHeight}};
    return {};
}

engine::Tween popIn(Node& part) {
    // Shrunk before it is switched on, so the part does not appear at full size first.
    part.setLocalScale(kUnseen);
    part.setActive(true);
    return engine::tween(part).scale(kFullSize, kPopSeconds).ease(Ease::outBack);
}

Node& thoughtDot(const Node& bubble, std::size_t index) { return bubble.at(fmt::format("qipao{}", index)); }

/// A row that sets the narration box's width or keeps its own time. 0 leaves the width, or sets no timer.
struct Narration {
    int row;
    float width, hiddenAfter, nextFrameAfter;
};

/// The narrowest band holds a word or two on one line; the widest, a long sentence.
constexpr float kPhraseBand = 0.8f, kWidestBand = 3.3f;

constexpr Narration kNarrations[] = {
    {0, kPhraseBand, 0.f, 0.f},    {101, kWidestBand, 5.5f, 4.f}, {102, 1.8f, 5.5f, 4.f}, {103, kPhraseBand, 0.f, 0.f},
    {104, kPhraseBand, 1.5f, 0.f}, {192, kPhraseBand, 1.5f, 0.f}, {193, 2.3f, 6.f, 5.f},  {194, 0.f, 6.f, 5.f},
};

// A row outside the table keeps the box's width, sets no hiding timer and gets the default delay.
// Row 104 gets that delay too: its box hides at 1.5 seconds, and the next frame is timed for 2
// seconds, or 1 on level 8.
Narration narrationOf(int row) {
    Narration found{row, 0.f, 0.f, 0.f};
    for (const Narration& narration : kNarrations)
        if (narration.row == row) found = narration;
    if (found.nextFrameAfter == 0.f) found.nextFrameAfter = onLevel(8) ? 1.f : 2.f;
    return found;
}

// The row's picture number doubles as the number of the sound. On level 8 picture 1 becomes cue 3,
// so the path is pangbai/3 for cn and cn_f and pangbai/3_en for other languages.
void playNarrationCue(int row) {
    const int picture = getCinemaTextImage(row);
    if (picture == kNone) return;
    const int cue = onLevel(8) && picture == 1 ? 3 : picture;
    const int language = Utils::m_instance->m_curLanguageId;
    const bool chinese = language == languageConstant::cn || language == languageConstant::cn_f;
    audionlogic::m_instance->PlaySceneSound(fmt::format("pangbai/{}{}", cue, chinese ? "" : "_en"));
}

constexpr float kTextShare = 0.9f;  ///< Of the band, that its words may fill.

/// The phrase band widens for a language whose phrase is longer than it was written for, up to the widest band.
float bandWidthFor(const Label& label, const Sprite& back, float width) {
    engine::FontMetrics* metrics = engine::fontMetrics();
    // The exact comparison holds because the table and this test use the same constant; other
    // widths are returned as given.
    if (width != kPhraseBand || !metrics || back.size.x <= 0.f) return width;
    float widest = 0.f;
    for (const engine::TextLine& line : engine::breakLines(engine::decodeUtf8(label.text), label.font, 0.f, *metrics))
        widest = std::max(widest, line.width);
    // Words 1.8 units wide on a back 1 unit wide need 1.8 / 0.9 / 1 = 2. A result below the given
    // 0.8 becomes 0.8, and one above 3.3 is cut to 3.3.
    const float needed = widest / engine::kPixelsPerUnit / kTextShare / back.size.x;
    return std::clamp(needed, width, std::max(width, kWidestBand));
}

void fillNarrationBox(const Node& box, const std::string& text, float width) {
    constexpr float kHeight = 1.25f;
    Sprite& back = *box.at("back").get<Sprite>();
    back.color = engine::kWhite.withAlpha(0.f);
    engine::tweenAlpha(back, 1.f, kPanelSeconds);

    Label& label = *box.at(kTextPath).get<Label>();
    // Has to be set before bandWidthFor(), which measures the label's own text.
    label.text = text;
    if (width > 0.f) back.node().setLocalScale({bandWidthFor(label, back, width), kHeight, 1.f});
    label.box.x = back.size.x * back.node().localScale().x * kTextShare;
}

}  // namespace

void cinemaScene::startDialog(int m_human, int curtext, bool istalk, int useDir) {
    const int picture = curtext == kNone ? 0 : getCinemaTextImage(curtext);
    audionlogic::m_instance->PlaySceneSound(talkSound(cast::tagOf(m_human), curtext));
    // The same speaker goes on: the bubble keeps its place and only the contents change.
    if (m_human == m_lastTalkId) {
        showLine(curtext, picture);
        return paopao(kPopSeconds);
    }

    showDialog(false);
    showDialog(true);
    m_lastTalkId = m_human;
    m_dialogAction = true;
    const Vec2 anchor = placeBubble(m_human, curtext, useDir);
    const float leadIn = istalk ? showPointer(anchor) : showThoughtDots(anchor);
    showLine(curtext, picture);
    // This shift of 0.64 towards x = 0 comes after the pointer or the dots are aimed, so their
    // direction is taken from the place before it.
    layer_info->setX(layer_info->x() + cast::bodyH * (anchor.x > 0.f ? -0.5f : 0.5f));
    popIn(*layer_info).delay(leadIn);
    // The lock lasts 0.25 + 0.3 = 0.55 seconds for speech and 0.6 + 0.3 = 0.9 for a thought.
    paopao(leadIn + kPopSeconds);
}

void cinemaScene::showDialog(bool visible) {
    m_showDialog = visible;
    layer_dialog->setActive(visible);
    if (visible) return;
    for (std::size_t dot = 0; dot < toffseth.size(); ++dot) thoughtDot(*layer_dialog, dot).setActive(false);
    layer_dialog->at("talk").setActive(false);
    layer_infoIcon->node().setActive(false);
    layer_mess->setActive(false);
}

void cinemaScene::showLine(int curtext, int picture) {
    const Node& words = layer_info->at(kTextPath);
    const std::string text = isWordless(curtext) ? "" : getCinemaText(curtext);
    words.get<Label>()->text = text;
    words.get<engine::TypewriterEffect>()->initData();
    layer_mess->setActive(!text.empty());

    Node& icon = layer_infoIcon->node();
    const Node& seat = layer_info->at(text.empty() ? "iconAlone" : "iconWithText");
    icon.setLocalPosition(seat.localPosition());
    icon.setLocalScale(seat.localScale());
    if (picture == kNone) return;
    icon.setActive(true);
    layer_infoIcon->setSpriteId(picture);
}

Vec2 cinemaScene::placeBubble(int m_human, int curtext, int useDir) {
    const NodeRef speaker = cast::getWorldNpc(m_human);
    // No speaker on screen is not an error here: the bubble opens near the origin and the line is
    // still shown.
    if (!speaker) {
        layer_info->setXY({});
        return {};
    }
    const Vec2 feet = speaker->position();
    const float head = getDialogBodyOffsetH(m_human);
    // A negative useDir picks the side by position, 0 means left and a positive one right. With
    // -1, a speaker at x = 3 gets the body at 3 - 2.5 = 0.5, towards the middle.
    const bool left = useDir < 0 ? feet.x > 0.f : useDir == 0;
    const float highest = game::m_instance->layer_camera->y() + kHighestBody;  // In the tower the camera climbs.
    const Vec2 body{feet.x + (left ? -kBodyAside : kBodyAside), std::min(feet.y + 2.5f * head, highest)};
    const Nudge nudge = nudgeFor(*speaker, curtext, head);
    // Added after the cap on height, so a nudged body may rise above it.
    layer_info->setXY(body + nudge.body);
    return feet + Vec2(0.f, head) + nudge.anchor;
}

float cinemaScene::showPointer(Vec2 anchor) {
    Node& pointer = layer_dialog->at("talk");
    pointer.setXY(anchor);
    const Vec2 way = Vec2(layer_textPos->position()) - anchor;
    // 0 degrees points straight up and angles grow anticlockwise: a way of (-1, 1) gives atan2(1,
    // 1), which is 45 degrees.
    const float angle = std::atan2(-way.x, way.y) * engine::kDegreesPerRadian;
    if (std::isnan(angle))
        engine::logError("dot有问题");
    else
        pointer.setAngle(angle);
    popIn(pointer).ease(Ease::linear);
    return 0.25f;
}

float cinemaScene::showThoughtDots(Vec2 anchor) {
    constexpr float kDotSeconds = 0.2f;
    const Vec2 way = Vec2(layer_textPos->position()) - anchor;
    // Only the lengths come from the way to the text. The dots rise in any case, and lean right
    // from an anchor left of x = 0, otherwise left.
    const Vec2 rise{anchor.x < 0.f ? std::abs(way.x) : -std::abs(way.x), std::abs(way.y)};
    const float length = std::hypot(way.x, way.y);
    const Vec2 heading = length > 0.f ? rise / length : Vec2{};
    for (std::size_t index = 0; index < toffseth.size(); ++index) {
        const auto place = static_cast<float>(index);
        Node& dot = thoughtDot(*layer_dialog, index);
        dot.setXY(anchor + heading * (place * toffseth[index]));
        popIn(dot).delay(place * kDotSeconds);
    }
    return 3.f * kDotSeconds;
}

void cinemaScene::paopao(float time) {
    after(time, [this] { m_dialogAction = false; });
}

void cinemaScene::pangbai(int textid) {
    const Narration narration = narrationOf(textid);
    fillNarrationBox(*layer_pangBai, getCinemaText(textid), narration.width);
    playNarrationCue(textid);
    m_showPangbai = true;

    const bool opening = CinemaConstant::isOpening(m_curcinemaId);
    const bool sinks = !opening && inSubScene(6, 0);
    layer_pangBai->setXY({opening ? -3.2f : 0.f, layer_pangBai->y() - (sinks ? 0.16f : 0.f)});
    showPangbai(true);

    // The two timers are independent. Row 101, if it is a cue, runs the next frame at 4 seconds
    // while its box stays until 5.5.
    if (narration.hiddenAfter > 0.f) delayShowPangbai(narration.hiddenAfter);
    if (script::narrationIsCue(textid)) cinemaContinue(narration.nextFrameAfter);
}

void cinemaScene::showPangbai(bool show) { layer_pangBai->setActive(show); }

void cinemaScene::delayShowPangbai(float time) {
    after(time, [this] { showPangbai(false); });
}

void cinemaScene::showSystemDialog(int textid) {
    Node& panel = *layer_systemDialog;
    // Without a text row the panel keeps the words it already holds.
    if (textid != kNone) panel.at(kTextPath).get<Label>()->text = getCinemaText(textid);
    m_showSystemDialog = m_dialogAction = true;
    panel.setLocalScale({1.f, 0.f, 1.f});
    panel.setActive(true);
    engine::tween(panel).scaleY(1.f, kPanelSeconds).ease(Ease::outBack).then(this, [this] { m_dialogAction = false; });
}

void cinemaScene::foldSystemDialog() {
    // Cleared before the fold starts, so a second tap finds nothing to fold and the next frame is
    // asked for once.
    m_showSystemDialog = false;
    engine::tween(*layer_systemDialog).scaleY(0.f, kPanelSeconds).ease(Ease::inBack).then(this, [this] {
        cinemaLogic();
    });
}

}  // namespace tamsel
