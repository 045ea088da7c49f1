#pragma once

#include <string>
#include <string_view>

#include "shell/data.h"

namespace tamsel {

/// A lamp of the colour-light mode. Its colour decides which doors it opens.
class changeModeLight final : public Component {
public:
    int m_id = 0;       ///< Shared with its twin.
    int m_colorId = 0;  ///< 0 red, 1 yellow, 2 blue.
    std::string m_doorTag = "null";

    void changeData(int colorid, std::string_view linkdoor);

    void fields(Fields& field) override;
};

/// A beam that falls from its source until a floor stops it, and lights the eye of the tile that it lands on.
class scaleLight final : public Component {
public:
    void showLight();

    void start() override;
    void step() override;

private:
    void lightLogic();

    NodeRef layer_light, layer_lighticon;  ///< The beam's end and its body.
    bool isshowLight = false;
    Vec3 m_pos{};  ///< Where the end is going.
    float m_lightStartPosY = 0.f;
};

/// A numbered light of a row that has to be put in order.
class lightstate final : public Component {
public:
    int m_id = 0;

    /// Switches the glow of its whole group.
    void show(bool show);

    void fields(Fields& field) override;
};

/// A glow that settles on the floor under it.
class lightEffRoad final : public Component {
public:
    void start() override;
};

}  // namespace tamsel
