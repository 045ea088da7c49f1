#pragma once

#include "check/content_check.h"

namespace tamsel {

/// Every caption names a row that exists, and the texts of the screens fit their labels in every language.
void textsFitTheirLabels(Inspection& inspection);

}  // namespace tamsel
