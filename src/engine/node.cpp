/*
 * Keeps the tree of nodes, in which a node owns its children and components and points back at its
 * parent. Ownership moves through adopt and detach, and a component added within a scene is also
 * entered with the scheduler. Destruction only marks: doom flags the whole subtree and tells the
 * scene, and from then on searches, counts and copies pass over the marked children. Whether a
 * node is active is stored in it and spread downwards on a change.
 */
#include "engine/node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene.h"
#include "engine/world.h"

namespace engine {

Node::~Node() = default;

// Copies the node's own values only. Parent, scene, children and components are not carried over;
// copyTree rebuilds the last two.
Node::Node(const Node& original)
    : Object(original),
      m_activeSelf(original.m_activeSelf),
      m_localPosition(original.m_localPosition),
      m_localRotation(original.m_localRotation),
      m_localScale(original.m_localScale),
      m_layer(original.m_layer),
      m_name(original.m_name),
      m_tag(original.m_tag) {}

void Node::setTag(std::string_view tag) {
    if (m_tag == tag) return;
    // The scene lists nodes by tag, so the node must leave the list while it still has the old tag
    // and join again under the new one.
    if (m_scene) m_scene->unlistTag(*this);
    m_tag = tag;
    if (m_scene) m_scene->listTag(*this);
}

std::string Node::path() const { return parent() ? m_parent->path() + "/" + m_name : m_name; }

void Node::setActive(bool active) {
    m_activeSelf = active;
    spreadActive();
}

void Node::spreadActive() {
    const bool active = m_activeSelf && (!m_parent || m_parent->m_active);
    // If nothing changed here, nothing changes below, since a child depends only on its own flag
    // and this state.
    if (active == m_active) return;
    m_active = active;
    if (!active && m_scene)
        for (const auto& component : m_components) component->cancelWaits();
    for (const auto& child : m_children) child->spreadActive();
}

// The scene's root stays hidden: a node directly under it reports no parent, and its path starts
// with its own name.
NodeRef Node::parent() const { return m_scene && m_parent == &m_scene->root() ? nullptr : m_parent; }

std::vector<NodeRef> Node::children() const {
    std::vector<NodeRef> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        if (!child->doomed()) children.emplace_back(*child);
    return children;
}

int Node::childCount() const {
    return static_cast<int>(
        std::count_if(m_children.begin(), m_children.end(), [](const auto& child) { return !child->doomed(); }));
}

NodeRef Node::find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The first living child with the name decides. If "a/b" meets two children called a and the
    // first has no b, the result is empty.
    for (const auto& child : m_children)
        if (child->m_name == name && !child->doomed())
            return slash == std::string_view::npos ? NodeRef(*child) : child->find(path.substr(slash + 1));
    return {};
}

Node& Node::at(std::string_view childPath) const {
    if (Node* found = find(childPath).get()) return *found;
    throw Error(fmt::format("{} has no child \"{}\"", path(), childPath));
}

Component& Node::attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->m_node = this;
    component->m_type = &type;
    // On a node already doomed the marking has passed, so a late component takes the mark here.
    component->m_doomed = doomed();
    return *m_components.emplace_back(std::move(component));
}

Component& Node::add(const ComponentType& type) {
    Component& component = attach(type.make(), type);
    if (m_scene) {
        m_scene->scheduler().enter(component);
        m_scene->scheduler().wake(component);
    }
    return component;
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->m_parent = this;
    return *m_children.emplace_back(std::move(child));
}

// The node must have a parent. The caller owns the result.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = m_parent->m_children;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& node) { return node.get() == this; });
    // Moved out before the erase, which would otherwise destroy this very node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

std::unique_ptr<Node> Node::copyTree() const {
    std::unique_ptr<Node> copy(new Node(*this));
    copy->m_components.reserve(m_components.size());
    for (const auto& component : m_components) copy->attach(component->type().copy(*component), component->type());
    copy->m_children.reserve(m_children.size());
    for (const auto& child : m_children)
        if (!child->doomed()) copy->adopt(child->copyTree());
    return copy;
}

Node& Node::clone() const { return World::current().scene().instantiate(*this); }

void Node::doom() {
    // Ends a repeated call, so that a node destroyed both directly and through an ancestor is
    // sentenced once.
    if (doomed()) return;
    m_doomed = true;
    m_scene->sentence(*this);
    for (const auto& component : m_components) component->m_doomed = true;
    for (const auto& child : m_children) child->doom();
}

void Node::destroy() { doom(); }

void Node::destroyAfter(float seconds) {
    World::current().waits().add(*this, seconds, [this] { destroy(); });
}

void Node::surviveSceneChanges() {
    // Leaves the parent first, because a parent's doom spreads to its children.
    setParent({});
    m_survives = true;
}

}  // namespace engine
