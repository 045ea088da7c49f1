/*
 * Tests an object's numbered tag, and hides or shows the objects that share a tag.
 */
#include "level/tagged.h"

#include "mechanisms/interaction.h"

namespace tamsel {

bool hasNumberedTag(const Node& node, std::string_view stem, int first, int last) {
    const std::string& tag = node.tag();
    // With the stem "npc", "npc2" passes on 2 and "npc12" is too long. A letter yields a number
    // above 9.
    if (tag.size() != stem.size() + 1 || !tag.starts_with(stem)) return false;
    const int digit = tag.back() - '0';
    return digit >= first && digit <= last;
}

void deactivateTagged(std::string_view tag) {
    for (const NodeRef& node : engine::findAllByTag(tag)) node->setActive(false);
}

void showDoors(std::string_view tag, bool show) {
    for (const auto& tagged : engine::componentsByTag<commonJiaoHuSwitch>(tag)) tagged->show(show);
}

}  // namespace tamsel
