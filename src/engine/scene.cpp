/*
 * Brings nodes into the live tree and takes them out again. What arrives as a copy is attached,
 * listed by tag and with the scheduler, and woken only when all of it is in place. What leaves is
 * first doomed and later deleted in one sweep by `deleteDoomed`, which clears the indexes before
 * the nodes go. The free functions at the end work on the current world's scene and never return
 * its root from a search.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {
namespace {

bool findable(const Node& node) { return node.active() && !node.doomed(); }
bool older(const Node* a, const Node* b) { return a->serial() < b->serial(); }

}  // namespace

Scene::Scene() : m_root(new Node) { m_root->m_scene = this; }

Node& Scene::makeNode(std::string_view name, Node& parent) {
    Node& node = parent.adopt(std::unique_ptr<Node>(new Node));
    node.m_scene = this;
    node.m_active = parent.m_active;
    node.setName(name);
    // A node made under a doomed parent shares its fate.
    if (parent.doomed()) node.doom();
    return node;
}

std::unique_ptr<Node> Scene::copyOf(const Node& original) {
    detail::CloneScope scope;
    original.visit(true, [&](const Node& node) {
        scope.announce(node);
        for (const auto& component : node.components()) scope.announce(*component);
    });
    return original.copyTree();
}

// Works from the top down, because a node's activity depends on its parent's being up to date.
// Components are only collected here, parents before children, so that no `wake` runs while part
// of the copy is still outside the scene.
void Scene::enter(Node& node, std::vector<Component*>& sleepers) {
    node.m_scene = this;
    node.m_active = node.m_activeSelf && node.m_parent->m_active;
    listTag(node);
    for (const auto& component : node.m_components) {
        m_scheduler.enter(*component);
        sleepers.push_back(component.get());
    }
    for (const auto& child : node.m_children) enter(*child, sleepers);
}

Node& Scene::instantiate(const Node& original) {
    Node& copy = m_root->adopt(copyOf(original));
    std::vector<Component*> sleepers;
    enter(copy, sleepers);
    for (Component* component : sleepers) m_scheduler.wake(*component);
    return copy;
}

// Only top-level nodes are asked whether they survive; what hangs below them is not looked at
// here. The old nodes are gone before the new ones are copied in, so no new component wakes beside
// them. Forgetting the reports lets an error be logged afresh in the new scene.
void Scene::replaceWith(const Node& contents) {
    for (const auto& node : m_root->m_children)
        if (!node->m_survives) node->doom();
    deleteDoomed();
    m_scheduler.forgetReports();

    const std::unique_ptr<Node> copy = copyOf(contents);
    std::vector<Component*> sleepers;
    for (auto& child : copy->m_children) enter(m_root->adopt(std::move(child)), sleepers);
    for (Component* component : sleepers) m_scheduler.wake(*component);
}

void Scene::clear() {
    for (const auto& node : m_root->m_children) node->doom();
    deleteDoomed();
}

void Scene::deleteDoomed() {
    if (m_doomed.empty()) return;
    for (std::size_t index = 0; index < m_doomed.size(); ++index) {  // By index: it may grow.
        const Node& node = *m_doomed[index];
        for (std::size_t each = 0; each < node.m_components.size(); ++each)
            m_scheduler.guarded(node, [&] { node.m_components[each]->destroyed(); });
    }
    // Only now, because a handler above may still change a doomed node's tag.
    for (const NodeRef& node : m_doomed) unlistTag(*node);
    // The scheduler holds bare pointers and asks each component whether it is doomed, so this must
    // come while the components still exist.
    m_scheduler.forgetDoomed();
    for (const NodeRef& node : m_doomed)
        if (node) node->detach();
    m_doomed.clear();
}

void Scene::listTag(Node& node) {
    if (node.hasTag(kUntagged)) return;
    std::vector<Node*>& nodes = m_tagged[node.tag()];
    // Keeps the list in order of serial even when an old node is tagged late: 5 joining 3 and 7
    // goes between them.
    nodes.insert(std::upper_bound(nodes.begin(), nodes.end(), &node, older), &node);
}

void Scene::unlistTag(const Node& node) {
    if (!node.hasTag(kUntagged)) std::erase(m_tagged[node.tag()], &node);
}

// This is the live list, which changes as nodes are tagged or deleted. An unknown tag gets a
// shared empty list, so asking adds no entry.
const std::vector<Node*>& Scene::tagged(std::string_view tag) const {
    static const std::vector<Node*> kNone;
    const auto found = m_tagged.find(tag);
    return found == m_tagged.end() ? kNone : found->second;
}

Node& makeNode(std::string_view name, const NodeRef& parent) {
    Scene& scene = World::current().scene();
    return scene.makeNode(name, parent ? *parent : scene.root());
}

// Among nodes of the same name the one with the lowest serial wins, wherever it stands in the
// tree. That takes a walk through the tree each time, where a search by tag uses an index.
NodeRef findByName(std::string_view name) {
    const Node& root = World::current().scene().root();
    Node* oldest = nullptr;
    root.visit(false, [&](Node& node) {
        if (node.name() == name && &node != &root && (!oldest || older(&node, oldest))) oldest = &node;
    });
    return oldest;
}

NodeRef findByTag(std::string_view tag) {
    for (Node* node : World::current().scene().tagged(tag))
        if (findable(*node)) return node;
    return {};
}

// Returns references of its own, so the caller may retag or doom nodes while going through them.
std::vector<NodeRef> findAllByTag(std::string_view tag) {
    std::vector<NodeRef> found;
    for (Node* node : World::current().scene().tagged(tag))
        if (findable(*node)) found.emplace_back(node);
    return found;
}

}  // namespace engine
