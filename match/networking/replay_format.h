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

// What a match server records at most (server/rooms/replay_recorder.h stores no file past these). Why 200,000
// entries: both seats sending 30 transmissions a second for the longest match (20 minutes) make 72,000; more is a
// client flooding the room. Why 16 MiB of data: a few hundred kilobytes is a whole match.
inline constexpr size_t kMaxRecordedEntries = 200'000;
inline constexpr size_t kMaxRecordedDataBytes = 16 * 1024 * 1024;
// One recorded transmission beside its data: its input record (tick, type) and its history entry (tick, the input
// message's count, the entry's type, seat, reliable flag and the data's uint16 count).
inline constexpr size_t kRecordedEntryBytes = (4 + 2) + (4 + 4 + 4 + 1 + 1 + 2);
// The descriptor: the header's five texts and two profiles with their items, every text at most
// wire::kMaxStringBytes16 (32,767 bytes); 4 MiB holds them all at that length with a hundred items of short ids.
inline constexpr size_t kMaxDescriptorBytes = 4 * 1024 * 1024;
// The match end entry closing a file: its records, two teams' scores and forfeits, with room.
inline constexpr size_t kMaxMatchEndBytes = 256;
// The largest replay file: a reader refuses a larger one before holding it.
inline constexpr size_t kMaxFileBytes =
    kMaxDescriptorBytes + kMaxRecordedEntries * kRecordedEntryBytes + kMaxRecordedDataBytes + kMaxMatchEndBytes;

}  // namespace networking::replay_format
