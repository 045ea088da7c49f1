/*
 * Poses a rig at one moment of a clip and draws it. Each bone starts from its rest values, the
 * clip's channels change these, and the bones are then placed and drawn in list order, with a
 * parent placed before its child. The poses are built anew in each call, so nothing carries over
 * from one frame to the next.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas.h"
#include "engine/rig.h"

namespace engine {
namespace {

struct Pose {
    Vec2 at;
    float angle;
    Vec2 scale;
    float alpha;
    const PictureRef* picture;
    std::optional<Affine> place;  ///< In the puppet's space, once the parents are worked in.
};

// Slopes are per whole clip, hence the factor `span`. From 0 to 1 with no slopes, t = 0.25 gives
// 0.0625 * 2.5 = 0.156.
float hermite(const Channel::Key& a, const Channel::Key& b, float t) {
    const float span = b.when - a.when, rest = 1.f - t;
    return std::lerp(a.value, b.value, t * t * (3.f - 2.f * t)) + span * t * rest * (a.slope * rest - b.slope * t);
}

// Before the first key that key's value holds, and after the last key the last one's. A key
// exactly at `when` counts as passed, so between two keys `next` is strictly later than `last` and
// the division is never by 0.
void apply(const Channel& channel, float when, bool linear, Pose& pose) {
    const auto& keys = channel.keys;
    const auto next =
        std::find_if(keys.begin(), keys.end(), [when](const Channel::Key& key) { return key.when > when; });
    const Channel::Key& last = next == keys.begin() ? *next : *std::prev(next);
    float value = last.value;
    if (next != keys.begin() && next != keys.end()) {
        const float t = (when - last.when) / (next->when - last.when);
        value = linear ? std::lerp(last.value, next->value, t) : hermite(last, *next, t);
    }
    switch (channel.property) {
        case Channel::Property::x: pose.at.x += value; break;
        case Channel::Property::y: pose.at.y += value; break;
        case Channel::Property::angle: pose.angle += value; break;
        case Channel::Property::sx: pose.scale.x *= value; break;
        case Channel::Property::sy: pose.scale.y *= value; break;
        case Channel::Property::scale: pose.scale *= value; break;
        // Replaces the rest value, where the cases above add to it or multiply it.
        case Channel::Property::alpha: pose.alpha = value; break;
        case Channel::Property::picture:
            if (next != keys.begin()) pose.picture = &last.picture;
            break;
    }
}

// A parent may stand later in the list than its child, so it is placed on demand. `place` also
// marks a pose as done: without that test the parent's alpha would be multiplied in again at each
// visit.
const Pose& placed(const Rig& rig, std::vector<Pose>& poses, std::size_t bone) {
    Pose& pose = poses[bone];
    if (pose.place) return pose;
    Affine outer = Affine::of({}, {}, Vec2(rig.scale));
    if (const int parent = rig.bones[bone].parent; parent >= 0) {
        const Pose& above = placed(rig, poses, static_cast<std::size_t>(parent));
        outer = *above.place;
        pose.alpha *= above.alpha;
    }
    pose.place = outer * Affine::of(pose.at / kPixelsPerUnit, {0.f, 0.f, pose.angle}, pose.scale);
    return pose;
}

}  // namespace

void drawRig(const Rig& rig, const Clip* clip, float seconds, Canvas& canvas) {
    std::vector<Pose> poses;
    poses.reserve(rig.bones.size());
    for (const Bone& bone : rig.bones)
        poses.push_back({bone.at, bone.angle, bone.scale, bone.alpha, &bone.picture, {}});
    if (clip)
        for (const Channel& channel : clip->channels)
            apply(channel, seconds / clip->length, clip->linear, poses[channel.bone]);
    for (std::size_t bone = 0; bone < poses.size(); ++bone) {
        const Pose& pose = placed(rig, poses, bone);
        canvas.picture(*pose.picture, *pose.place, rig.bones[bone].color * kWhite.withAlpha(pose.alpha));
    }
}

}  // namespace engine
