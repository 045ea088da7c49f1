#pragma once

namespace tamsel {

/// Brings down the tower row of an escape stage just won, and locks input until it has landed.
/// Logs an error and returns false when the level has no such row.
bool toppleTowerRow(int stage);

}  // namespace tamsel
