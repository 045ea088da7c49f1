#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/fields.h"

namespace engine {

/// One joint of a puppet and the piece of paper pinned to it, relative to its parent.
struct Bone {
    std::string name;
    int parent = -1;
    Vec2 at{};  ///< Pixels.
    float angle = 0.f;
    Vec2 scale{1.f};
    float alpha = 1.f;
    Color color;
    PictureRef picture;
};

/// The keys of one property of one bone.
struct Channel {
    enum class Property { x, y, angle, sx, sy, scale, alpha, picture };

    struct Key {
        float when = 0.f;  ///< A fraction of the clip.
        float value = 0.f, slope = 0.f;
        PictureRef picture;
    };

    std::size_t bone = 0;
    Property property = Property::x;
    std::vector<Key> keys;  ///< In order, and never empty.
};

struct Clip {
    struct Event {
        float seconds;
        std::string text;
    };

    std::string name;
    float length = 1.f;
    bool loop = false, linear = false;
    std::vector<Channel> channels;
    std::vector<Event> events;  ///< In order.
};

struct Rig {
    std::string path;
    float scale = 1.f;
    std::vector<Bone> bones;  ///< Back to front.
    std::map<std::string, Clip, std::less<>> clips;
};

class Canvas;

/// Draws the rig as `clip` poses it at `seconds`, or at rest when there is no clip.
void drawRig(const Rig& rig, const Clip* clip, float seconds, Canvas& canvas);

/// Reads the rig file at `path`. `documentAt` supplies that file and those that it uses.
Rig readRig(const std::string& path, const std::function<const Json&(const std::string&)>& documentAt);

}  // namespace engine
