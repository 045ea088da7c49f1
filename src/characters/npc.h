#pragma once

#include <vector>

#include "characters/character.h"
#include "heroine/tip_offer.h"

namespace tamsel {

/// A talking character or object of one of the kinds of `NpcType`. Those that share a tag share their state.
class npclogic final : public Character {
public:
    NpcType m_type = NpcType::talk;
    std::vector<SoundClip> m_soundClip;  ///< A singer's song for each tune of the level.
    std::vector<propKeyType> m_needPropKeyType;
    std::vector<bool> m_finish;  ///< Which of those props were handed over.
    int m_gameId = 0;            ///< By kind a mini-game, a cut-scene or a page; -1 once spent.
    bool m_loadingShow = true;
    std::vector<int> m_playCinemaId;  ///< A singer's cut-scene for each tune, or -1.
    bool m_cinemaPlayOnce = false;
    TipOffer m_tip;

    npclogic() : Character(WalkDir::right) {}

    void OnHitEnter();
    void show(bool show);
    void hideTip() { m_tip.hide(); }
    void dragHideTip() { m_tip.drop(); }
    void playAnimation(std::string_view name);
    void playOpenDoorAnim(bool open);
    bool isfinish() const;
    bool isGetAllProp() const;
    void PlaySound();
    void enableMuji();
    void showTipOnComplete() { showPropTipAction = false; }

    void fields(Fields& field) override;
    void wake() override { findArt(); }
    void start() override;
    void step() override;

private:
    static constexpr int kSpent = -1;

    void findArt();
    bool hailsFromAfar() const;
    bool wantsBubble() const;
    bool wantsStoryBubble() const;
    bool turnsToHeroine() const;
    /// There a story NPC neither turns to her nor makes her step back.
    static bool storyIsScenery();
    bool hasSongLeft() const;
    void keepAccompaniment() const;
    void showBubble();

    void useSinger();
    /// Whether a cut-scene takes the place of the song.
    bool tellSongStory();
    void useCollector();
    void useMiniGame();
    void useRingPuzzle();
    void useEscapeGame();
    void useStory();
    void useHen();
    void useScaler();
    void useOctopus();
    void useCaptain();
    void useAppleEater();
    /// Whether she brought anything, or nothing is missing.
    bool useDelivery();
    bool deliverPart(std::size_t part, bool& delivered);

    bool carriesRequest(std::size_t index) const;
    /// Every NPC with its tag, itself included.
    std::vector<Ref<npclogic>> group();
    void disableGroup();
    void turnHeroine() const;
    void startSceneHere(int cutscene) const;

    bool showPropTipAction = false;  ///< The wanted prop is on show.
};

}  // namespace tamsel
