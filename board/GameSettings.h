#pragma once

// Program-wide game settings. They live for one run and are never saved.
// The settings panel writes them; the board reads Level and RotateOn and sets
// PuzzleMade when it builds a puzzle.
namespace tilora::cfg {
inline int Level = 1;               // 1 easy (25 pieces), 2 medium (100), 3 hard (400)
inline bool RotateOn = false;       // turn some pieces when a puzzle is built
inline int PendingLevel = 1;        // the settings panel's unconfirmed choice
inline bool PendingRotate = false;  // the settings panel's unconfirmed choice
inline bool PuzzleMade = false;     // a puzzle has been built since start
}  // namespace tilora::cfg
