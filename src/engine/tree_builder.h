#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.h"

namespace engine {

class AssetStore;

/// Turns the description of a template into a dormant tree of nodes. The format is in docs/content.md.
class TreeBuilder {
public:
    TreeBuilder(AssetStore& assets, std::string path) : m_assets(assets), m_path(std::move(path)) {}

    std::unique_ptr<Node> build(const Json& description);

private:
    /// Overrides for the descendant at a path.
    struct Edit {
        std::string path;
        Json changes;
    };

    /// A description with its templates merged in.
    struct Draft {
        Json json = Json::object();
        std::vector<Edit> edits;
    };

    /// A component that gets its fields once every node exists for them to name.
    struct Unfilled {
        Component* component;
        Json fields;
        std::string place;
    };

    Draft draft(const Json& description, Json variables, const std::string& place, int depth);
    static void merge(Draft& base, const Json& changes, const std::string& place);
    void fill(Node& node, Draft draft, Json variables, const std::string& place, int depth);
    void addComponents(Node& node, Json& description, const std::string& place);
    void addChildren(Node& node, const Json& children, std::vector<Edit> edits, const Json& variables,
                     const std::string& place, int depth);

    AssetStore& m_assets;
    std::string m_path;
    std::deque<Unfilled> m_unfilled;
    int m_nodeCount = 0;
};

}  // namespace engine
