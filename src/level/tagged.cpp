#include "level/tagged.h"

#include "mechanisms/interaction.h"

namespace tamsel {

void deactivateTagged(std::string_view tag) {
    for (const NodeRef& node : engine::findAllByTag(tag)) node->setActive(false);
}

void showDoors(std::string_view tag, bool show) {
    for (const auto& tagged : engine::componentsByTag<commonJiaoHuSwitch>(tag)) tagged->show(show);
}

}  // namespace tamsel
