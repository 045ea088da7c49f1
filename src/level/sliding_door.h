#pragma once

#include "heroine/tip_offer.h"
#include "shell/data.h"

namespace tamsel {

/// A door that slides along its strip from stop to stop, one for each use, and turns back at either end.
class mapMove final : public Component {
public:
    int m_doorsMaxCount = 2;        ///< Stops.
    WalkDir m_dir = WalkDir::left;  ///< Of the next slide.
    float m_dist = 2.f * data::Tile_W;

    void initLinkData(Ref<mapMove> source) { m_link = source; }
    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void arrive();
    void showStop(int stop);
    void updataLinkData();

    TipOffer m_tip;
    Ref<mapMove> m_link;
    int m_curCount = 0;  ///< The current stop.
};

}  // namespace tamsel
