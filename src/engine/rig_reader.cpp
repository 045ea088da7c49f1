/*
 * Builds a rig from JSON in two stages. First the document is laid over those it names in "use",
 * then the reader turns the result into bones, clips and keys, with names resolved to indexes and
 * pictures loaded. Likeness between clips is worked out in the second stage, so a clip can be like
 * one that came from a used rig. Bad input ends in `fail`, and the code after such a call relies
 * on it not returning.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/json.h"
#include "engine/rig.h"

namespace engine {
namespace {

constexpr int kLongestChain = 16;  ///< Of `use` and of `like`; a longer one is taken for a circle.
constexpr float kShortestClip = 0.01f;

Json::iterator boneNamed(Json& bones, const Json& name) {
    return std::find_if(bones.begin(), bones.end(), [&](const Json& bone) { return bone.at("name") == name; });
}

// A bone with a known name overrides only the members it gives and keeps its place in the drawing
// order. With "after" it moves to just behind the named bone: of a, b, c, a new c with "after":
// "a" gives a, c, b. A new bone without "after" goes last, in front of the others.
void mergeBone(Json& bones, Json bone, const Value& place) {
    if (!place.member("name")) place.fail("a bone needs a name");
    if (const auto known = boneNamed(bones, bone["name"]); known != bones.end()) {
        if (!bone.contains("after")) return known->update(bone);
        known->update(bone);
        bone = *known;
        // Erased before "after" is looked up, because erasing invalidates iterators into the
        // array. It also means that a bone placed after itself finds no such bone and is refused.
        bones.erase(known);
    }
    auto position = bones.end();
    if (bone.contains("after")) {
        position = boneNamed(bones, bone["after"]);
        if (position == bones.end()) place.fail("\"after\" names no earlier bone");
        ++position;
        // This only directs the merge; `readBones` takes no such field.
        bone.erase("after");
    }
    bones.insert(position, std::move(bone));
}

/// The rig's document with those that it uses merged in.
Json merged(const std::string& path, const std::function<const Json&(const std::string&)>& documentAt, int depth) {
    // A copy, because members are erased from it below while the supplied document is const.
    Json own = documentAt(path);
    const Value place(own, path + ".rig.json");
    Json all{{"bones", Json::array()}, {"clips", Json::object()}};
    if (const std::optional<Value> use = place.member("use")) {
        if (depth > kLongestChain) use->fail("the rig uses itself");
        all = merged(use->text(), documentAt, depth + 1);
    }
    if (const std::optional<Value> bones = place.member("bones")) {
        std::size_t index = 0;
        for (const Value& bone : bones->items()) mergeBone(all["bones"], own["bones"][index++], bone);
    }
    // A merge patch replaces arrays whole, so bones left in here would wipe out those just merged
    // by name. What remains is patched member by member, and a null removes what was inherited:
    // "clips": {"walk": null} drops that clip.
    own.erase("use");
    own.erase("bones");
    all.merge_patch(own);
    return all;
}

// The clip laid over the one it is like, which is resolved first in the same way. Keys merge by
// channel: a channel given in both is taken whole from the clip itself, and one set to null is
// dropped. The clip asked for has depth 0, so up to 16 steps of "like" pass.
Json withLikeness(const Json& clips, const std::string& name, const Value& place, int depth) {
    // `contains` has to come first, since indexing a const document with an absent key is
    // undefined.
    if (!clips.contains(name) || !clips[name].is_object()) place.fail(fmt::format("there is no clip \"{}\"", name));
    if (depth > kLongestChain) place.fail("the clip is like itself");
    Json clip = clips[name];
    if (!clip.contains("like") || !clip["like"].is_string()) return clip;
    Json all = withLikeness(clips, clip["like"].get<std::string>(), place, depth + 1);
    clip.erase("like");
    all.merge_patch(clip);
    return all;
}

/// Slopes that come to rest at the ends and at every turning point, and flow through the keys between.
void smooth(std::vector<Channel::Key>& keys) {
    for (std::size_t index = 1; index + 1 < keys.size(); ++index) {
        const auto rate = [](const Channel::Key& a, const Channel::Key& b) {
            // Two keys at one instant are a jump. A rate of 0 avoids dividing by 0 and leaves the
            // keys on both sides of it at rest.
            return b.when > a.when ? (b.value - a.value) / (b.when - a.when) : 0.f;
        };
        const float before = rate(keys[index - 1], keys[index]), after = rate(keys[index], keys[index + 1]);
        // The harmonic mean stays near the gentler side: rates of 1 and 3 give 6 / 4 = 1.5. Rates
        // of opposite sign, or a flat side, leave the slope at 0, and the test also keeps the
        // divisor from being 0.
        if (before * after > 0.f) keys[index].slope = 2.f * before * after / (before + after);
    }
}

float fraction(const Value& value) {
    if (value.number() < 0.f || value.number() > 1.f) value.fail("expected a fraction of the clip, from 0 to 1");
    return value.number();
}

std::vector<Value> pairOf(const Value& value) {
    std::vector<Value> pair = value.items();
    if (pair.size() != 2) value.fail("expected [fraction of the clip, value]");
    return pair;
}

// Good for one rig only, because `read` moves its result out.
class RigReader {
public:
    // The order matters: `picture` needs "art" when bones and clips are read, and channels look up
    // their bones by name. "bones" is taken without a test because `merged` puts an array there
    // even when no document has one.
    Rig read(const std::string& path, const Json& document) {
        m_rig.path = path;
        Fields field(Value(document, path + ".rig.json"));
        field("art", m_art);
        field("scale", m_rig.scale);
        readBones(field.take("bones")->items());
        if (const std::optional<Value> clips = field.take("clips"))
            for (const auto& [name, place] : clips->members()) {
                const Json clip = withLikeness(document["clips"], name, place, 0);
                m_rig.clips[name] = readClip(name, Value(clip, fmt::format("{}.rig.json: clips: {}", path, name)));
            }
        field.finish();
        return std::move(m_rig);
    }

private:
    /// A rig without "art" is only a base for others, whose folders hold its pictures.
    PictureRef picture(const Value& name) const {
        if (name.isNull() || name.text().empty()) return nullptr;
        // A name with a slash is a full path, any other lies in the art folder: with "art" as
        // "rigs/cat", "tail" loads "rigs/cat/tail".
        const bool whole = name.text().find('/') != std::string::npos;
        if (!whole && m_art.empty()) return nullptr;
        const std::string path = whole ? name.text() : m_art + "/" + name.text();
        PictureRef found = loadPicture(path);
        if (!found) name.fail(fmt::format("there is no picture \"{}\"", path));
        return found;
    }

    std::size_t boneIndex(std::string_view name, const Value& place) const {
        const auto& bones = m_rig.bones;
        const auto found =
            std::find_if(bones.begin(), bones.end(), [name](const Bone& bone) { return bone.name == name; });
        if (found == bones.end()) place.fail(fmt::format("there is no bone \"{}\"", name));
        return static_cast<std::size_t>(found - bones.begin());
    }

    void readBones(const std::vector<Value>& bones) {
        // All names go in first, so that a bone can hang from one that stands later in the list.
        // `mergeBone` has already refused bones without a name.
        for (const Value& bone : bones) m_rig.bones.emplace_back().name = bone.member("name")->text();
        for (std::size_t index = 0; index < bones.size(); ++index) {
            Bone& bone = m_rig.bones[index];
            Fields field(bones[index]);
            field("name", bone.name);
            field("at", bone.at);
            field("angle", bone.angle);
            field("scale", bone.scale);
            field("alpha", bone.alpha);
            field("color", bone.color);
            if (const auto name = field.take("picture")) bone.picture = picture(*name);
            if (const auto name = field.take("parent"); name && !name->isNull())
                bone.parent = static_cast<int>(boneIndex(name->text(), *name));
            field.finish();
            // Checked after each bone, while later ones still have no parent. The bone that closes
            // a circle is thus caught at once, and the walk up from any bone comes to an end.
            for (int above = bone.parent; above >= 0; above = m_rig.bones[static_cast<std::size_t>(above)].parent)
                if (above == static_cast<int>(index)) bones[index].fail("the bone hangs from itself");
        }
    }

    Channel readChannel(std::string_view name, const Value& keys) const {
        // The last dot divides, so bone names may hold dots: "arm.left.x" is x of "arm.left".
        // Without a dot, npos + 1 wraps to 0 and the whole name is tried as a property before the
        // check refuses it.
        const std::size_t dot = name.rfind('.');
        const auto property = enumFromName<Channel::Property>(name.substr(dot + 1));
        if (dot == std::string_view::npos || !property)
            keys.fail("expected BONE.x, y, angle, sx, sy, scale, alpha or picture");
        Channel channel{boneIndex(name.substr(0, dot), keys), *property, {}};
        const bool pictures = *property == Channel::Property::picture;
        // A lone value is a single key, which holds for the whole clip.
        const std::vector<Value> items = keys.isList() ? keys.items() : std::vector{keys};
        if (items.empty()) keys.fail("expected at least one key");
        // Evenly spread pictures each last one span; numbers lie at the spans' ends.
        const float spans = static_cast<float>(pictures ? items.size() : std::max<std::size_t>(items.size() - 1, 1));
        for (const Value& item : items) {
            // A bare item is placed by its index among all items, even when its neighbours are
            // pairs that give their own times.
            const float when =
                item.isList() ? fraction(pairOf(item)[0]) : static_cast<float>(channel.keys.size()) / spans;
            const Value value = item.isList() ? pairOf(item)[1] : item;
            // Equal times are allowed and make a jump, since the later key wins from that instant
            // on. Going back is refused because `apply` stops its search at the first key past the
            // time.
            if (!channel.keys.empty() && when < channel.keys.back().when) item.fail("the keys are out of order");
            channel.keys.push_back({when, pictures ? 0.f : value.number(), 0.f, pictures ? picture(value) : nullptr});
        }
        smooth(channel.keys);
        return channel;
    }

    Clip readClip(const std::string& name, const Value& description) const {
        Clip clip;
        clip.name = name;
        Fields field(description);
        field("length", clip.length);
        field("loop", clip.loop);
        field("linear", clip.linear);
        // `drawRig` divides by the length.
        if (clip.length < kShortestClip) description.fail("the clip is too short");
        if (const auto keys = field.take("keys"))
            for (const auto& [channel, value] : keys->members()) clip.channels.push_back(readChannel(channel, value));
        if (const auto events = field.take("events"))
            for (const Value& event : events->items())
                clip.events.push_back({fraction(pairOf(event)[0]) * clip.length, pairOf(event)[1].text()});
        // Unlike keys, events may be written in any order. The stable sort keeps those of the same
        // moment as they were written.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
        field.finish();
        return clip;
    }

    Rig m_rig;
    std::string m_art;
};

}  // namespace

Rig readRig(const std::string& path, const std::function<const Json&(const std::string&)>& documentAt) {
    return RigReader().read(path, merged(path, documentAt, 0));
}

}  // namespace engine
