/*
 * Shows a level's opening card and a chapter's picture with its continue button. setGameState
 * starts loadChapterLayer, which keeps the card in commonLayer, fades it after a reading pause and
 * only then starts play and releases the input lock. showChapterAction brings in the picture and
 * the button, whose press fades to black and hands over to loadgamePlayEnd.
 */
#include "cutscenes/ids.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "shell/current_level.h"
#include "shell/texts.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr float kReadingSeconds = 3.f;

void fillChapterCard(Node& card) {
    const int number = currentLevel();
    const cText& texts = *cText::m_instance;
    setText(card.at("chapter/mess/bar/text"), levelNumber(number));
    // For a level beyond the texts, title and info keep what the template holds. Both lines come
    // from one table, the info shifted from the title by m_fonid_levelchapterInfo.
    if (number < texts.levelCount()) {
        setText(card.at("title/mess/bar/text"), texts.getChapterDataText(number));
        setText(card.at("info/mess/bar/text"), texts.getChapterDataText(number + cText::m_fonid_levelchapterInfo));
    }
    setSprite(card.at("ticon"), Utils::m_instance->m_curPlayLevelPage);
    setSprite(card.at("bicon"), levelEmblem(number));
}

}  // namespace

void game::loadChapterLayer() {
    Node& card = engine::instantiate(Utils::m_instance->load("layer/gameinfo"), layer_window->position(), layer_window);
    commonLayer = card;
    fillChapterCard(card);
    // changeColorA reads commonLayer, so that has to be set first. Texts and icons are clear at
    // 3.5 s and the backdrop at 3.6 s, so the callback that puts the card away comes last.
    engine::tweenValue(*this, 1.f, 0.f, 0.5f, [this](float alpha) { changeColorA(alpha); }).delay(kReadingSeconds);
    engine::tweenAlpha(*card.at("gameInfoBack").get<Sprite>(), 0.f, 0.6f).delay(kReadingSeconds).then(this, [this] {
        commonLayer->setActive(false);
        setGameState(GameState::game_play, 0.f);
        m_sysAction = false;
        if (inSubScene(0, 0)) Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_0);
    });
}

void game::changeColorA(float newValue) {
    for (const char* path : {"chapter/mess/bar/text", "title/mess/bar/text", "info/mess/bar/text", "ticon", "bicon",
                             "title/icon", "chapter/icon"})
        commonLayer->at(path).get<Renderer>()->color.a = newValue;
}

void game::showChapterAction() {
    constexpr Vec3 kBackdropPlace{0.f, 0.f, -2.f}, kButtonPlace{data::kHalfScreenW - data::Tile_W, -4.4f, -3.f};
    hideUi(true);
    fadeToLevelColour();
    const auto make = [this](const std::string& path, Vec3 place) -> Node& {
        return engine::instantiate(Utils::m_instance->load(path), layer_window->position() + place, layer_window);
    };

    const int chapter = currentLevel() / data::kLevelsPerChapter;
    for (const auto& picture :
         make("layer/actionback" + std::to_string(chapter), kBackdropPlace).getAllInChildren<Renderer>()) {
        // The template's own colour is the target, so a picture meant to be partly transparent
        // ends that way. The fade runs from 0.8 s to 1.6 s, well before the button grows at 3 s.
        const Color shown = picture->color;
        picture->color.a = 0.f;
        engine::tweenColor(*picture, shown, kFadeSeconds).delay(kFadeSeconds);
    }

    Node& button = make("layer/btn_chapterAction", kButtonPlace);
    button.setLocalScale(Vec3(0.f));
    engine::tween(button).scale(Vec3(1.f), 0.4f).delay(kReadingSeconds).ease(Ease::outBack);
    buttonOf(button).onPress.connect(this, [this](Node& /*button*/) { event_chaptionContinue(); });
}

void game::event_chaptionContinue() {
    // Once the win has been counted, further presses do nothing.
    if (m_advancing) return;
    stopGameMusicEff();
    layer_black->setZ(layer_black->z() - 4.f);  // In front of the card and its button.
    showColorBack(true, {}, 0.f);
    loadgamePlayEnd(kFadeSeconds);
}

}  // namespace tamsel
