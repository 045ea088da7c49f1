/*
 * Looks up a node's companions by tag, keeping untagged nodes from grouping together.
 */
#include "mechanisms/groups.h"

namespace tamsel {

std::vector<NodeRef> groupOf(const NodeRef& member) {
    if (!member) return {};
    if (member->hasTag(engine::kUntagged)) return {member};
    return engine::findAllByTag(member->tag());
}

}  // namespace tamsel
