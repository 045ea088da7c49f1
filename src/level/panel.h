#pragma once

#include <vector>

#include "shell/data.h"

namespace tamsel {

/// Scenery that turns over like a card to show its other face.
class changeMap final : public Component {
public:
    std::vector<NodeRef> hildList;  ///< Shown only while the panel is open.

    /// The caller locks input; the end of the turn releases it.
    void toRotate(bool open);
    void toRotateDelayTime(float time) { delayOpen(time); }
    void delayOpen(float time);

    void fields(Fields& field) override;
    void start() override;

private:
    void changeData();
    void finishTurn();

    Vec3 m_curScaleData{1.f};
    int m_turns = 0;  ///< Under way.
    bool m_open = false;
    Ref<Sprite> m_imgObj;
    int imageId = 0;  ///< Of the closed face; the open one is the next.
};

}  // namespace tamsel
