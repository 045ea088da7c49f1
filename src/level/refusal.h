#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// The little "no" where a finger pressed on scenery that cannot slide: it shakes its head and fades.
class RefusalMark final : public Component {
public:
    void start() override;
};

}  // namespace tamsel
