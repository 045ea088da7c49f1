#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/probe_index.h"
#include "engine/scheduler.h"

namespace engine {

/// The tree of live nodes, and the indexes over it.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() = default;

    /// The parent of the top-level nodes. The game never sees it.
    Node& root() const { return *m_root; }
    Scheduler& scheduler() { return m_scheduler; }
    ProbeIndex& probes() { return m_probes; }

    Node& makeNode(std::string_view name, Node& parent);
    /// Puts a woken copy of `original` at the top of the scene.
    Node& instantiate(const Node& original);
    /// Deletes all but the survivors, and puts copies of `contents`' children at the top of the scene.
    void replaceWith(const Node& contents);
    /// Deletes everything.
    void clear();

    /// Notes a node for `deleteDoomed`.
    void sentence(Node& node) { m_doomed.emplace_back(node); }
    void deleteDoomed();

    void listTag(Node& node);
    void unlistTag(const Node& node);
    /// In creation order, active or not.
    const std::vector<Node*>& tagged(std::string_view tag) const;

private:
    static std::unique_ptr<Node> copyOf(const Node& original);
    void enter(Node& node, std::vector<Component*>& sleepers);

    std::unique_ptr<Node> m_root;
    Scheduler m_scheduler;
    ProbeIndex m_probes;
    std::map<std::string, std::vector<Node*>, std::less<>> m_tagged;
    std::vector<NodeRef> m_doomed;
};

}  // namespace engine
