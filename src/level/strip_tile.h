#pragma once

#include <vector>

#include "shell/data.h"

namespace tamsel {

/// A tile of a strip's ring. It keeps its neighbour attached on the side that the strip moves away from.
class linkMap final : public Component {
public:
    static constexpr engine::StepOrder kStepOrder = engine::StepOrder::tiles;

    bool m_lightMoveup = false;  ///< A light beam rests on the tile in this tick.

    /// The tile's name is its place among the `tilelenth` tiles of the ring, each of which has its linkMap by now.
    void init(int tilelenth);
    void initPos();
    /// Half its width.
    float getBoxWorldPointX() const { return m_halfWidth; }
    void changeCurPos(float x) { node().setX(x); }
    /// Flashes the floor, as a note sounds on it.
    void showRoadEff();
    /// Shakes the floor's note, as it sounds where the tune wants another.
    void showWrongNote();

    void start() override;
    void step() override;

private:
    void setUpFloor();
    void resetRoadSprite(float time);
    void wrap();
    void closeGaps();
    bool neverWraps() const;
    void attach(dragDir motion);
    void attachPrevious();
    void attachNext();
    float previousX() const;
    float nextX() const;

    Ref<linkMap> m_prevLinkTarget, m_lastLinkTarget;  ///< The previous tile and the next.
    float m_prevDistance = 0.f, m_lastDistance = 0.f;
    bool m_isFirstOne = false, m_isEndOne = false;
    bool changepos = false;  ///< It has placed a neighbour, and may again once it is in view.
    float m_halfWidth = 0.f;
    Vec3 m_startPos{};
    int m_roadSpriteId = 0;
};

/// On a strip: names the strips that follow it.
class dragLinkMaps final : public Component {
public:
    std::vector<NodeRef> m_linkMapList;

    void fields(Fields& field) override;
};

}  // namespace tamsel
