/*
 * Helpers that the boards and tunes share: they place templates relative to a parent, read numbers
 * off buttons, convert screen points, and make the sound, shake and lock changes around a win or a
 * failed attempt. They keep no state of their own and act through the singletons.
 */
#include "puzzles/pieces.h"

#include <string>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/log.h"
#include "level/controller.h"
#include "shell/audio.h"
#include "shell/utils.h"

namespace tamsel {

Node& spawnAt(std::string_view path, Vec3 position, Node& parent) {
    return engine::instantiate(Utils::m_instance->load(path), position, parent);
}

Node& placePiece(std::string_view name, Node& parent, Vec2 offset, float depth) {
    // The offset is added to the parent's world position, so the parent's scale or rotation does
    // not alter it.
    return spawnAt("smallgame/" + std::string(name), parent.position() + Vec3(offset, depth), parent);
}

Node& placeBackdrop(Node& parent, Vec2 size) {
    Node& backdrop = placePiece("pintu", parent, {}, 1.f);
    backdrop.setLocalScale({size, 1.f});
    // With its collider off, the sheet cannot be hit in place of the tiles in front of it.
    backdrop.get<BoxCollider>()->setEnabled(false);
    return backdrop;
}

// std::stoi throws when the message does not begin with a number.
int numberOn(const Node& button) { return std::stoi(button.get<Button>()->message); }

Vec2 pointOnBoard(const Node& board, Vec2 screenPoint) { return engine::viewOf(board.layer()).undo(screenPoint); }

void playClick() { audionlogic::m_instance->PlaySceneSound("dianji"); }

void playFanfare() { audionlogic::m_instance->PlaySceneSound("shengli"); }

void reportSolved() {
    game::m_instance->showShake(0.3f);
    game::m_instance->showSmallGameWin(0);
    playFanfare();
}

void resumeAmbience() { audionlogic::m_instance->PlaySound_smallgame("background4"); }

void giveControlsBack() {
    game::m_instance->m_sysAction = false;
    game::m_instance->hideUi(false);
}

void abandonAttempt(std::string_view reason) {
    engine::logError(reason);
    giveControlsBack();
}

}  // namespace tamsel
