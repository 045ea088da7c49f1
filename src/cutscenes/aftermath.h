#pragma once

namespace tamsel {

/// Makes the change to the level that the story of a cut-scene calls for. A missing object is logged and passed over.
void applyAftermath(int cinemaId);

}  // namespace tamsel
