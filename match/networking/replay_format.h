#pragma once

// The fixed values of the replay file (FORMAT.md, "Replay files"). DO NOT
// CHANGE any value here: stored replays and the match servers that write
// them depend on them.

#include <cstddef>
#include <cstdint>

namespace networking::replay_format {

// A version text with this character has no gameplay-version field after it.
inline constexpr char kVersionWithoutGameplayVersionMark = '.';

// The smallest stored sizes of one entry, to bound a count before anything is
// allocated: a text is at least its uint16 count.
inline constexpr size_t kMinTextBytes = 2;
inline constexpr size_t kMinItemBytes = kMinTextBytes + 2;  // id, level (int16)
inline constexpr size_t kMinFloatBytes = 4;
inline constexpr size_t kMinInputBytes = 4 + 2;         // tick, type (int16)
inline constexpr size_t kMinHistoryEntryBytes = 4 + 4;  // tick, the input message's int32 count
// id, player id, team, name, trophies, max trophies, picture, item count, skin,
// 8 physics floats, left-handed, 8 stroke floats, 2 scoring floats, 4 curve
// types, 7 floats, 4 ints, counter count, two sequence counts, 3 floats.
inline constexpr size_t kMinProfileBytes = 2 + kMinTextBytes + 2 + kMinTextBytes + 4 + 4 + kMinTextBytes + 2 +
                                           kMinTextBytes + 8 * 4 + 1 + 8 * 4 + 2 * 4 + 4 * 2 + 7 * 4 + 4 * 4 + 4 + 4 +
                                           4 + 3 * 4;

}  // namespace networking::replay_format
