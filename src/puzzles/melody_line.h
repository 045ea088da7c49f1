#pragma once

#include <vector>

#include "shell/vocabulary.h"

namespace engine {
class Polyline;
}

namespace tamsel {

/// A line that grows point by point.
class DrawLine final : public Component {
public:
    Ref<engine::Polyline> line;

    void addPoint(Vec2 curPointPos);
    void fields(Fields& field) override;
};

/// One attempt at the melody line: the highest note of each column sounds, from left to right, while a line joins them.
/// It lives on that line.
class MelodyLine final : public Component {
public:
    /// Begins an attempt. The caller has locked input.
    static void initMode_note_23_3();

    void destroyed() override { restoreAmbienceLoop(); }

private:
    void play(const std::vector<NodeRef>& notes, float columnWidth);
    void delayPlaySoundEff(float time, int soundit);
    void showLine(float time, Vec2 pos);
    void showLineEff(float time, const NodeRef& curPoint);
    void changeImageId(float time, const NodeRef& curPoint, int id);
    void finish(bool allRight);
    void restoreAmbienceLoop() const;

    bool m_ambienceLooped = true;
};

}  // namespace tamsel
