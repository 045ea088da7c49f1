#pragma once

#include <string_view>
#include <vector>

#include "heroine/tip_offer.h"
#include "mechanisms/switch_type.h"
#include "shell/data.h"

namespace tamsel {

/// A lever, lock, cage or button. It acts together with its group, the switches of its tag, on its targets.
class switchlogic final : public Component {
public:
    switchType m_type = switchType::water;
    bool m_isOpen = false;  ///< Which half of the icon pair shows.
    bool m_enableState = false;
    int m_imaId = 0;  ///< The icon pair: sprites 2n and 2n + 1.

    NodeRef otherLinkEff, otherLinkEff_2;  ///< Each stands for every object of its tag.
    float m_moveDistance = 0.f, m_moveDistance_2 = 0.f;
    float m_moveSpeed = 1.f, m_moveSpeed_2 = 0.f;  ///< Units per second; seconds among the mirror heroines.
    int m_moveCount = 3;                           ///< Steps of a staircase.
    bool m_openWaterSwitch = false;                ///< A water switch that fills rather than drains.

    propKeyType m_needPropKeyType = propKeyType::none;
    bool m_needPropEnable = false;
    bool m_keyDoorChangeWorld = false;  ///< Leads to a sub-scene instead of winning the level.
    bool m_keyDoorIsOpen = false;
    int m_targetWorldValue = 0;  ///< A sub-scene, a mini-game or a page of the book, by kind.

    bool m_bottomPointHit = true;  ///< False for a pull-cord, which is reached by her head.

    std::vector<NodeRef> m_dict_linkJgObj;  ///< The targets, once known.

    void OnHitEnter();
    void addLinkJg(const NodeRef& other);
    /// Shows one half of the icon pair and leaves `m_isOpen` alone.
    void changeSprite(bool open);
    void changeSprite();
    void changeOpenState() { m_enableState = !m_enableState; }
    void changeState();
    void dragHideTip();

    void fields(Fields& field) override;
    void wake() override { m_tip.measure(node()); }
    void step() override;

private:
    // switch.cpp: the dispatch, and what the kinds share.
    void hitLogic();
    void toDelayhit(float time, bool releasesLock = true);
    bool passGate();
    bool sendRabbitToDoor() const;
    void showIcon(int id);
    std::vector<Ref<switchlogic>> group() const;
    void flipGroupIcons();
    void toggleGroup();
    void disableGroup();
    const std::vector<NodeRef>& targets();

    // switch_step.cpp: the tip, and the kinds that act in every tick.
    bool heroineIsNear() const;
    bool offersTip() const;
    bool leverOffersTip() const;
    bool isFree() const;
    bool keyDoorIsHalfHidden() const;
    bool isNear(Vec3 point) const;
    bool duckIsNear() const;
    bool isPullCord() const { return m_type == switchType::updown && !m_bottomPointHit; }
    void showIdleLiftButton();
    void showWhoIsAtDuckDoor();
    void showPagesLeft();
    void moveWater();
    void pressPlate();
    void pushGroupTargets(float distance);

    // switch_movers.cpp: platforms, lifts and ladders.
    void turnValve();
    void movePlatforms();
    void movePlatformsAmongMirrors();
    void moveFollowerLimits();
    void callLifts(WalkDir dir);
    void lightLiftButton(bool lit);
    void moveTwoStopLifts();
    void stepStaircase();
    void moveLadders(WalkDir dir);
    void toggleOscillators();
    void squashBlocks();
    void slidePlatforms();
    void shovePlatforms();

    // switch_scenery.cpp: parts of the level that turn, fold and open.
    void swingDoors();
    void reverseStrip();
    void blinkEyes();
    void turnRoads();
    void turnPanels();
    void drawCurtains();

    // switch_locks.cpp: what is opened for good.
    void useKeyDoor();
    void useDuckDoor();
    void openKeyDoor();
    void openKeyDoor_duck();
    void changeWorld();
    void delayChangeWorld(float time);
    void delayHitWin(float time);
    void revealDoors();
    void useCupboard();
    void openCage(std::string_view puppet);
    void freeTurkeys();
    void freeRabbit();
    void freeDuckling();
    void cutJarsDown();
    void openManhole();
    void openKeyBox();
    void hitDelayPig(float time);
    void plantFlower();

    // switch_modes.cpp: modes and set pieces.
    void startNoteBalls();
    void startArrowProgram();
    void openMiniGame();
    void summonMirrorHeroines();
    void weighNotes();
    void sendStripToBack();
    void turnPages(bool left);

    TipOffer m_tip;
    std::vector<Ref<switchlogic>> m_linkSwitch;  ///< The group, kept by the kinds that act in every tick.
    bool enableCurSwitch = false;                ///< The prop has been spent on this group.
    bool isOpen = false;                         ///< Which way the limit of the follower platforms moves next.
};

}  // namespace tamsel
