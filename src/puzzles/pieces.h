#pragma once

#include <string_view>

#include "shell/vocabulary.h"

// What all the boards and music modes do alike.

namespace tamsel {

/// Of a board's tiles and cells, from the node that holds them.
inline constexpr float kTileDepth = -3.f;

/// An instance of a template under `parent`, at a world position.
Node& spawnAt(std::string_view path, Vec3 position, Node& parent);

/// An instance of "smallgame/<name>" under `parent`, `offset` from it and `depth` behind it.
Node& placePiece(std::string_view name, Node& parent, Vec2 offset = {}, float depth = 0.f);

/// The plain sheet behind a board of tiles.
Node& placeBackdrop(Node& parent, Vec2 size);

/// The number that a button carries as its message.
int numberOn(const Node& button);

/// The world point under a screen point, as the camera that shows `board` sees it.
Vec2 pointOnBoard(const Node& board, Vec2 screenPoint);

void playClick();
void playFanfare();

/// Announces the win of a board that leaves closing to the host.
void reportSolved();

/// Starts the ambience that plays between two attempts at a tune.
void resumeAmbience();

/// Ends an attempt at a tune: releases the lock and shows the interface.
void giveControlsBack();

/// Logs why a level cannot be played as it was authored, and gives the controls back.
void abandonAttempt(std::string_view reason);

}  // namespace tamsel
