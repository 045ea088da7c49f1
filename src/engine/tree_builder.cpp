/*
 * Builds a tree of nodes from JSON in two passes. On the way down, draft merges a description over
 * the templates it uses, fill resolves variables and shorthands and sets up the node, and
 * addChildren hands edits on and calls both again for each child. Components are created in this
 * pass, but their fields wait in m_unfilled until build reads them with the whole tree in place.
 * Errors carry the place in the content. Neither m_unfilled nor m_nodeCount is reset, so a builder
 * serves one build.
 */
#include "engine/tree_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/asset_store.h"
#include "engine/shorthand.h"

namespace engine {
namespace {

constexpr int kDeepestTree = 48;
constexpr int kMostNodes = 20'000;
constexpr std::size_t kLargestVariable = 4'000;  ///< In JSON values. Variables made of variables can double each time.
// The keys that are not components. addComponents looks up any other key as a component type.
constexpr std::array kNodeKeys{"name", "tag", "layer", "active", "at", "scale", "rotation", "children"};

// Created on first use, so a registration that runs during static initialization finds it ready.
// The map's order makes shorthands expand in the order of their keys.
auto& shorthands() {
    static std::map<std::string, Shorthand> byKey;
    return byKey;
}

[[noreturn]] void fail(std::string_view place, std::string_view reason) {
    throw Error(fmt::format("{}: {}", place, reason));
}

/// The name in a text of the form "$name".
std::optional<std::string> variableIn(const Json& value) {
    const auto* text = value.get_ptr<const std::string*>();
    // The whole text must be the variable, and a letter must follow the sign: "$5" and "a $b" stay
    // plain text.
    if (!text || text->size() < 2 || (*text)[0] != '$' || !std::isalpha(static_cast<unsigned char>((*text)[1])))
        return std::nullopt;
    return text->substr(1);
}

/// Replaces the variables that are known. A nested node that sets one itself keeps it for later.
void substitute(Json& value, const Json& variables) {
    if (const auto name = variableIn(value)) {
        if (variables.contains(*name)) value = variables[*name];
    } else if (value.is_object() && value.contains("vars") && value["vars"].is_object()) {
        // Names that the nested node sets are held back from its members, but not from its "vars",
        // where the values still come from outside. With size 2 outside, "vars": {"size": "$size"}
        // gives the nested node 2.
        Json outer = variables;
        for (const auto& own : value["vars"].items()) outer.erase(own.key());
        for (auto& member : value.items()) substitute(member.value(), member.key() == "vars" ? variables : outer);
    } else if (value.is_structured()) {
        for (Json& member : value) substitute(member, variables);
    }
}

void requireNoVariables(const Json& value, std::string_view place) {
    if (const auto name = variableIn(value)) fail(place, fmt::format("nothing sets the variable \"{}\"", *name));
    if (value.is_structured())
        for (const Json& member : value) requireNoVariables(member, place);
}

// Counts containers as well as what they hold: {"a": [1, 2]} is 4.
std::size_t countValues(const Json& value) {
    std::size_t count = 1;
    if (value.is_structured())
        for (const Json& member : value) count += countValues(member);
    return count;
}

/// Adds the node's "defaults" and "vars" to those from above.
void declare(const Json& description, Json& variables, const std::string& place) {
    // "vars" replace what came from above, while "defaults" only fill gaps, and see the "vars"
    // because they are read second. Each value is resolved before it is stored, so an entry can
    // use those before it, and substitute need not look into what it inserts.
    const auto set = [&](const char* key, bool overrides) {
        if (!description.contains(key)) return;
        if (!description[key].is_object()) fail(place, fmt::format("{}: expected an object", key));
        for (const auto& entry : description[key].items()) {
            if (!overrides && variables.contains(entry.key())) continue;
            Json value = entry.value();
            substitute(value, variables);
            if (countValues(value) > kLargestVariable)
                fail(place, fmt::format("the variable \"{}\" is too large", entry.key()));
            variables[entry.key()] = std::move(value);
        }
    };
    set("vars", true);
    set("defaults", false);
}

void expandShorthands(Json& description, const std::string& place) {
    // An expansion may add a key that a later shorthand in this order then expands.
    for (const auto& [key, expand] : shorthands()) {
        try {
            if (description.contains(key)) expand(description);
        } catch (const std::exception& error) {
            fail(place, fmt::format("{}: {}", key, error.what()));
        }
    }
}

// Needed before the node is filled, so only the variables from above are known here. A name that
// is no string counts as empty.
std::string nameOf(const Json& description, const Json& variables) {
    Json name = description.value("name", Json(""));
    substitute(name, variables);
    return name.is_string() ? name.get<std::string>() : "";
}

void readProperties(Node& node, const Value& description) {
    const auto get = [&](const char* key, auto value) {
        if (const std::optional<Value> given = description.member(key)) read(*given, value);
        return value;
    };
    node.setName(get("name", std::string()));
    node.setTag(get("tag", node.tag()));
    // The default comes from the parent, so a child must be adopted before it is filled.
    node.setLayer(get("layer", node.parent() ? node.parent()->layer() : 0));
    node.setActive(get("active", true));
    const std::optional<Value> rotation = description.member("rotation");
    // A single number turns about the z axis.
    const Vec3 angles = rotation && !rotation->isList() ? Vec3(0.f, 0.f, rotation->number()) : get("rotation", Vec3{});
    const Vec3 position = get("at", Vec3{}), scale = get("scale", Vec3(1.f));
    // The setters know nothing of the content, so their errors are thrown again with the place.
    try {
        node.setLocalPosition(position);
        node.setLocalScale(scale);
        node.setLocalRotation(angles);
    } catch (const Error& error) {
        description.fail(error.what());
    }
}

}  // namespace

// Registering a key again replaces its expansion.
void registerShorthand(std::string_view key, Shorthand expand) { shorthands()[std::string(key)] = std::move(expand); }

std::unique_ptr<Node> TreeBuilder::build(const Json& description) {
    const std::string place = m_path + ".json";
    Draft whole = draft(description, Json::object(), place, 0);
    // The last part of the path is the default name: "ui/button" gives "button".
    if (!whole.json.contains("name")) whole.json["name"] = m_path.substr(m_path.rfind('/') + 1);
    std::unique_ptr<Node> root(new Node);
    fill(*root, std::move(whole), Json::object(), place, 0);

    for (const Unfilled& each : m_unfilled) {
        // Runs after the whole tree is made, so a field can refer to a node that comes later in
        // the description. "enabled" is read here because it belongs to every component.
        Fields field(Value(each.fields, each.place, &each.component->node()));
        field("enabled", each.component->m_enabled);
        each.component->fields(field);
        field.finish();
    }
    return root;
}

TreeBuilder::Draft TreeBuilder::draft(const Json& description, Json variables, const std::string& place, int depth) {
    if (!description.is_object()) fail(place, "expected a node");
    Draft result;
    if (description.contains("use")) {
        // Declared here on a copy, only to resolve the template's name here and further down the
        // chain. "vars" and "defaults" stay in the draft, and fill declares them again.
        declare(description, variables, place);
        Json use = description["use"];
        substitute(use, variables);
        const Value used(use, place + ": use");
        const std::string& path = used.text();
        // This depth counts templates that use templates. Templates that contain themselves as
        // children are caught in fill.
        if (depth > kDeepestTree) used.fail(fmt::format("the template \"{}\" uses itself", path));
        const Json* base = nullptr;
        try {
            base = m_assets.document(path + ".json");
        } catch (const Error& error) {
            used.fail(error.what());
        }
        if (!base) used.fail(fmt::format("there is no template \"{}\"", path));
        result = draft(*base, std::move(variables), path + ".json", depth + 1);
        if (!result.json.contains("name")) result.json["name"] = path.substr(path.rfind('/') + 1);
    }
    // Merged last, so the description wins over its template, also over the name taken from the
    // path.
    merge(result, description, place);
    return result;
}

void TreeBuilder::merge(Draft& base, const Json& changes, const std::string& place) {
    if (!changes.is_object()) fail(place, "expected a node");
    for (const auto& [key, value] : changes.items()) {
        if (key == "use") continue;
        // Edits add up, those of the template first, so that later ones apply on top.
        if (key == "edit") {
            if (!value.is_object()) fail(place, "edit: expected an object");
            for (const auto& edit : value.items()) base.edits.push_back({edit.key(), edit.value()});
        } else if (value.is_null()) {
            base.json.erase(key);
        } else if (Json& own = base.json[key]; key == "children" && own.is_array() && value.is_array()) {
            own.insert(own.end(), value.begin(), value.end());
        } else if (own.is_object() && value.is_object()) {
            own.update(value);
        } else {
            own = value;
        }
    }
}

void TreeBuilder::fill(Node& node, Draft draft, Json variables, const std::string& place, int depth) {
    if (depth > kDeepestTree)
        fail(m_path + ".json",
             fmt::format("\"{}\" nests without end: a template uses itself", nameOf(draft.json, variables)));
    if (++m_nodeCount > kMostNodes) fail(m_path + ".json", fmt::format("has more than {} nodes", kMostNodes));
    Json& description = draft.json;
    declare(description, variables, place);
    description.erase("vars");
    description.erase("defaults");
    // Children keep their variables, as each may set its own. Only a text such as "$items" is
    // replaced here, by the list it stands for.
    for (auto& member : description.items())
        if (member.key() != "children" || member.value().is_string()) substitute(member.value(), variables);
    expandShorthands(description, place);

    // Taken out before the check for unset variables, because those in the children are resolved
    // later.
    Json children = Json::array();
    if (description.contains("children")) std::swap(children, description["children"]);
    requireNoVariables(description, place);
    readProperties(node, Value(description, place));
    addComponents(node, description, place);
    addChildren(node, children, std::move(draft.edits), variables, place, depth);
}

void TreeBuilder::addComponents(Node& node, Json& description, const std::string& place) {
    for (auto& member : description.items()) {
        const std::string& key = member.key();
        if (std::find(kNodeKeys.begin(), kNodeKeys.end(), key) != kNodeKeys.end() || member.value().is_null()) continue;
        const ComponentType* type = findComponentType(key);
        if (!type) fail(place, fmt::format("unknown component \"{}\"", key));
        // Moves the value out of the description, which is spent after this.
        m_unfilled.push_back({&node.add(*type), std::move(member.value()), fmt::format("{}: {}", place, key)});
    }
}

void TreeBuilder::addChildren(Node& node, const Json& children, std::vector<Edit> edits, const Json& variables,
                              const std::string& place, int depth) {
    if (!children.is_array()) fail(place, "children: expected a list");
    for (const Json& description : children) {
        // The chain of templates starts again at 0 for each child. Nesting is counted by the depth
        // passed to fill.
        Draft child = draft(description, variables, place, 0);
        const std::string name = nameOf(child.json, variables);
        const std::string childPlace = fmt::format("{}{}{}", place, depth == 0 ? ": " : "/", name);
        bool removed = false;
        // The first child with a matching name uses up an edit. For the child "list", an edit of
        // "list/button" goes down as "button", and one of "list" applies here: null removes the
        // child, "use" builds another in its place under the same name unless it gives one, and
        // the rest is merged. Edits handed down follow the child's own, so the outer ones win.
        std::erase_if(edits, [&](const Edit& edit) {
            if (edit.path.starts_with(name + "/"))
                child.edits.push_back({edit.path.substr(name.size() + 1), edit.changes});
            else if (edit.path != name)
                return false;
            else if (edit.changes.is_null())
                removed = true;
            else if (edit.changes.contains("use"))
                (child = draft(edit.changes, variables, childPlace, 0)).json["name"] =
                    edit.changes.value("name", Json(name));
            else
                merge(child, edit.changes, childPlace);
            return true;
        });
        if (!removed)
            fill(node.adopt(std::unique_ptr<Node>(new Node)), std::move(child), variables, childPlace, depth + 1);
    }
    // What is left matched no child.
    if (!edits.empty()) fail(place, fmt::format("edit: there is no child \"{}\"", edits.front().path));
}

}  // namespace engine
