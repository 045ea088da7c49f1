#pragma once

#include <vector>

#include "shell/vocabulary.h"

// Objects that act together share a tag: a lever and its twin, both ends of a teleporter, every panel of a door.
// An untagged object is a group of its own.

namespace tamsel {

/// The active objects that carry `member`'s tag, in creation order. None when `member` is empty.
std::vector<NodeRef> groupOf(const NodeRef& member);

/// The T of each of `nodes`. Those that are gone or have none are passed over.
template <class T>
std::vector<Ref<T>> componentsOf(const std::vector<NodeRef>& nodes) {
    std::vector<Ref<T>> found;
    for (const NodeRef& node : nodes)
        if (const Ref<T> component = node ? node->get<T>() : Ref<T>{}) found.push_back(component);
    return found;
}

/// The T of each member of the group: `for (const auto& lever : groupOf<switchlogic>(node())) ...`
template <class T>
std::vector<Ref<T>> groupOf(const NodeRef& member) {
    return componentsOf<T>(groupOf(member));
}

}  // namespace tamsel
