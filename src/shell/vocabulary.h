#pragma once

// The engine's names that the game uses unqualified. Its functions keep their `engine::`.

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {
class Body;
class BoxCollider;
class Button;
class Camera;
class FrameAnimator;
class Label;
class Renderer;
class Skeleton;
class SoundSource;
class Sprite;
enum class Ease;
}  // namespace engine

namespace tamsel {

using engine::Body;
using engine::BoxCollider;
using engine::Button;
using engine::Camera;
using engine::Color;
using engine::Component;
using engine::Ease;
using engine::Fields;
using engine::FrameAnimator;
using engine::Label;
using engine::Node;
using engine::NodeRef;
using engine::Ref;
using engine::Renderer;
using engine::Skeleton;
using engine::SoundClip;
using engine::SoundSource;
using engine::Sprite;
using engine::Template;
using engine::Vec2;
using engine::Vec3;

}  // namespace tamsel
