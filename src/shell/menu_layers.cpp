/*
 * Carries out what the menu's buttons ask for and runs the layers that open over it, such as
 * options, languages and gifts. routeButtons connects the buttons below a node to event_btnUi,
 * which looks up the button's name in a table of commands and runs the match. openLayer loads a
 * layer and routes its buttons in one go, so a new layer needs only button names that the table
 * knows. m_showPause is set while the options or gifts are open, and the swipe between pages
 * respects it. The choices of music, sound and language live in Utils, from where sprites and
 * captions are set.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/enum_names.h"
#include "engine/label.h"
#include "shell/audio.h"
#include "shell/host_bridge.h"
#include "shell/menu.h"
#include "shell/texts.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr int kMusicOnSprite = 59, kMusicOffSprite = 54, kSoundOnSprite = 71, kSoundOffSprite = 73;
constexpr int kChosenSprite = 21, kNotChosenSprite = 63;
constexpr int kGiftLockedSprite = 0, kGiftsSavedSprite = 2, kGiftsWaitingSprite = 4;
constexpr std::string_view kGiftGallery = "giftContentLayer", kGiftTip = "giftTipLayer";

Utils& utils() { return *Utils::m_instance; }

int musicSprite() { return utils().m_musicEnabled ? kMusicOnSprite : kMusicOffSprite; }

int soundSprite() { return utils().m_soundEnabled ? kSoundOnSprite : kSoundOffSprite; }

// refreshLanguages reads the first maxLanLenth entries of s_language, and this function the ones
// that follow. An id below en, such as the -1 that Utils::loadData can set, counts as en, which
// also keeps the index out of the first run.
std::string wordForLanguage() {
    const int language = std::max(utils().m_curLanguageId, languageConstant::en);
    return std::string(languageConstant::s_language.at(language + languageConstant::maxLanLenth));
}

Link socialLink() { return utils().m_curLanguageId == languageConstant::cn ? Link::social_cn : Link::social; }

// These are the buttons whose presence depends on a link: routeButtons hides one whose link is
// empty and leaves buttons without an entry as they are.
std::optional<Link> linkOfButton(std::string_view name) {
    if (name == "btn_ferrow") return Link::ferrow;
    if (name == "btn_brindle") return Link::brindle;
    if (name == "btn_app") return Link::developer;
    if (name == "btn_share") return Link::share;
    if (name == "btn_uslink") return socialLink();
    return std::nullopt;
}

void visit(Link page) {
    utils().delayGAEvent(engine::enumName(page));
    Utils::openUrl(Iap::link(page));
}

// The flag is flipped first, since both musicSprite and the choice between playing and stopping
// read its new value.
void toggleMusic(Node& button, int music) {
    utils().m_musicEnabled = !utils().m_musicEnabled;
    setSprite(button, musicSprite());
    if (utils().m_musicEnabled)
        audionlogic::m_instance->PlayMusic(music);
    else
        audionlogic::m_instance->StopMusic();
}

void toggleSound(Node& button) {
    utils().m_soundEnabled = !utils().m_soundEnabled;
    setSprite(button, soundSprite());
}

// The button must sit two steps below the root of its layer, as the children of "data" do; at
// another depth the wrong node would be destroyed.
void closeLayerOf(Node& button) {
    button.parent()->parent()->destroy();
    utils().exitOrderLayer();
}

}  // namespace

// Pairs a button's name with its action. The lambdas in the table capture nothing, so they convert
// to this plain function pointer and the table can be constexpr.
struct level::Command {
    enum Feedback { click, silent };

    std::string_view button;
    void (*run)(level& menu, Node& button);
    Feedback feedback = click;
};

// The result points into static tables and so stays valid after the call. Null means that the name
// has no command.
const level::Command* level::findCommand(std::string_view name) {
    static constexpr Command kChooseLanguage{"lan", [](level& menu, Node& button) { menu.chooseLanguage(button); }};
    static constexpr Command kCommands[]{
        {"btn_levelL", [](level& menu, Node&) { menu.turnPage(-1); }, Command::silent},
        {"btn_levelR", [](level& menu, Node&) { menu.turnPage(1); }},
        {"btn_option", [](level& menu, Node&) { menu.openOptions(); }},
        {"btn_option_exit", [](level& menu, Node& button) { menu.closeOptions(button); }},
        {"btn_option_exitGame", [](level&, Node&) { Iap::toExit(); }, Command::silent},
        {"btn_logout", [](level&, Node&) { Iap::toSdkLog_in_out(); }, Command::silent},
        {"btn_music", [](level&, Node& button) { toggleMusic(button, kMenuMusic); }},
        {"btn_sound", [](level&, Node& button) { toggleSound(button); }},
        {"btn_language", [](level& menu, Node&) { menu.openLanguages(); }},
        {"btn_setlanguage_exit", [](level& menu, Node& button) { menu.closeLanguages(button); }},
        {"btn_about", [](level& menu, Node&) { menu.openLayer("layer/about", *menu.layer_tip); }},
        {"btn_ferrow", [](level&, Node&) { ShowModule::toGame_ferrow(0); }},
        {"btn_brindle", [](level&, Node&) { ShowModule::toGame_ferrow(1); }},
        {"btn_app", [](level&, Node&) { visit(Link::developer); }},
        {"btn_uslink", [](level&, Node&) { visit(socialLink()); }},
        {"btn_share", [](level&, Node&) { Iap::share(); }},
        {"btn_reward", [](level& menu, Node&) { menu.openAlbum(); }},
        {"btn_reward_exit", [](level& menu, Node&) { menu.closeAlbum(); }},
        {"btn_reward_arrowL", [](level& menu, Node&) { menu.turnAlbum(-1); }},
        {"btn_reward_arrowR", [](level& menu, Node&) { menu.turnAlbum(1); }},
        {"btn_singleReward_exit", [](level&, Node& button) { closeLayerOf(button); }},
        {"btn_gift", [](level& menu, Node&) { menu.openGifts(); }},
        {"btn_gift_tip_exit", [](level& menu, Node&) { menu.closeGiftTip(); }},
        {"btn_open_level", [](level& menu, Node&) { menu.isTestCross = !menu.isTestCross; }, Command::silent},
    };
    for (const Command& command : kCommands)
        if (command.button == name) return &command;
    // The languages share one command. "lan2" leaves "2", which then has to pass isLanguage;
    // "language" would leave "guage", which is no number, and give null.
    if (!name.starts_with(kChooseLanguage.button)) return nullptr;
    const std::optional<int> language = parseInt(name.substr(kChooseLanguage.button.size()));
    return language && languageConstant::isLanguage(*language) ? &kChooseLanguage : nullptr;
}

// A button without a command does nothing and makes no sound. The same holds for every routed
// button while m_showAction is set, as it is during a slide of the pages.
void level::event_btnUi(Node& button) {
    const Command* command = findCommand(button.name());
    if (m_showAction || !command) return;
    // The command may destroy the layer that holds the button, so the button must not be used
    // after this line.
    command->run(*this, button);
    if (command->feedback == Command::click) playButtonSound();
}

void level::routeButtons(Node& root) {
    // Inactive buttons are included, so that one shown later already works.
    for (const Ref<Button>& button : root.getAllInChildren<Button>(/*includeInactive=*/true)) {
        button->onPress.connect(this, &level::event_btnUi);
        if (const std::optional<Link> link = linkOfButton(button->node().name()))
            button->node().setActive(!Iap::link(*link).empty());
    }
}

// Buttons added to the layer afterwards are not routed; the code that makes them has to connect
// them, as the album does for its tabs and rewards.
Node& level::openLayer(std::string_view path, Node& parent) {
    Node& layer = utils().loadTipLayer(path, parent);
    routeButtons(layer);
    return layer;
}

// closeOptions destroys the layer, so each opening loads it anew and has to set its sprites and
// captions from Utils again.
void level::openOptions() {
    m_showPause = true;
    Node& options = openLayer("layer/option", *layer_tip).at("data");
    setSprite(options.at("btn_music"), musicSprite());
    setSprite(options.at("btn_sound"), soundSprite());
    setText(options.at("btn_language/info/bar/text"), wordForLanguage());
    options.at("btn_language").setActive(Iap::isMultilingual());
    options.at("btn_option_exitGame").setActive(Iap::showPauseExit());
}

void level::closeOptions(Node& button) {
    m_showPause = false;
    closeLayerOf(button);
}

void level::openLanguages() {
    // Kept in a field because refreshLanguages needs the layer again at each choice.
    m_commonLayer = openLayer("layer/setlanguage", *layer_tip);
    refreshLanguages();
}

void level::chooseLanguage(Node& button) {
    const int language = buttonNumber(button);
    // The id later serves as an index into s_language, so an unknown number must not get past this
    // line.
    if (!languageConstant::isLanguage(language)) return;
    utils().m_curLanguageId = language;
    refreshLanguages();
    refreshPageLanguage();  // The menu behind the chooser changes at once, and not only when it closes.
    utils().saveData();
}

void level::refreshLanguages() {
    for (int language = 0; language < languageConstant::maxLanLenth; ++language) {
        Node& entry = m_commonLayer->at(fmt::format("data/list/lan{}", language));
        entry.setActive(true);
        setText(entry.at("name/bar/text"), std::string(languageConstant::s_language.at(language)));
        // While the id is -1, no entry is marked as chosen.
        setSprite(entry.at("Sprite"), language == utils().m_curLanguageId ? kChosenSprite : kNotChosenSprite);
    }
}

void level::closeLanguages(Node& button) {
    closeLayerOf(button);
    refreshPageLanguage();
}

void level::refreshPageLanguage() {
    const std::vector<Ref<Label>> captions = engine::componentsByTag<Label>(data::tag_note);
    // Only the first label found under the tag is changed, and a scene without one is accepted.
    if (!captions.empty()) captions.front()->text = wordForLanguage();
    showPageTexts();
}

// Level ids begin at 0: with 30 levels, m_saveMaxLevel is 29 while the last level is the furthest,
// and 30 once it is passed. isTestCross, which btn_open_level flips, gives the same answer at any
// point.
bool level::levelsCrossed() const { return isTestCross || utils().m_saveMaxLevel >= cText::m_instance->levelCount(); }

// Loads the layer on first use and finds it by name from then on. The lookup relies on the name
// set here, so leaving that out could load a second copy.
Node& level::giftLayer(std::string_view name) {
    if (const NodeRef loaded = layer_gift->find(name)) return *loaded;
    Node& layer = openLayer(fmt::format("layer/{}", name), *layer_gift);
    layer.setName(name);
    return layer;
}

void level::openGifts() {
    m_showPause = true;
    giftLayer(levelsCrossed() ? kGiftGallery : kGiftTip).setActive(true);
    refreshGiftButton();
}

void level::closeGiftTip() {
    // Hidden and not destroyed, so that giftLayer finds it at the next opening.
    giftLayer(kGiftTip).setActive(false);
    m_showPause = false;
}

// Ends the pause that openGifts began. The button is drawn again because checkHasGotAllGift may
// answer differently after a visit to the gallery.
void level::giftGalleryClosed() {
    m_showPause = false;
    refreshGiftButton();
}

// The button has three states: locked until levelsCrossed holds, then waiting until
// checkHasGotAllGift is true, then saved.
void level::refreshGiftButton() {
    const int opened = Utils::checkHasGotAllGift() ? kGiftsSavedSprite : kGiftsWaitingSprite;
    setSprite(*giftBtn, levelsCrossed() ? opened : kGiftLockedSprite);
}

}  // namespace tamsel
