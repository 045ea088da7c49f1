#pragma once

#include <string>

#include "shell/data.h"

// Figures in the scenery. None has a tip or stands in the heroine's way.

namespace tamsel {

/// A creature that picks one of its clips "0", "1" and so on at each of their events.
class sceneActorAction final : public Component {
public:
    int m_actionCount = 1;

    void initLinkData(Ref<sceneActorAction> curlink) { m_linkActor = curlink; }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    std::string m_curAction = "0";
    Ref<sceneActorAction> m_linkActor;
    Ref<Skeleton> m_skeleton;
};

/// Freezes its object's puppet while the background actors are paused.
class actionTimeScale final : public Component {
public:
    void step() override;
};

/// A frog that shuts its mouth while the heroine is near.
class qingwa final : public Component {
public:
    std::string closeName = "close", closeidleName = "closeidle";
    std::string openName = "open", openidleName = "openidle";
    float m_fightDist = 0.3f;

    void fields(Fields& field) override;
    void step() override;

private:
    enum class State { open, shut };

    State m_state = State::open;
};

/// The queen, who fidgets. After a fit of anger ("fennu") she goes back to fidgeting.
class nvwang final : public Component {
public:
    std::string m_actionName;

    void start() override;
    void step() override;

private:
    Ref<Skeleton> m_skeleton;
};

/// Marks the wise man.
class zhizhe final : public Component {};

}  // namespace tamsel
