#pragma once

// Byte layouts of the match netcode: field encodings, the folded-message frame,
// the state-sync catalogue and the two transmission envelopes. FORMAT.md beside
// this header draws them. DO NOT CHANGE any value here: both clients and the
// relay must agree byte for byte, and a client built from another list cannot
// play against this one.

#include <cstddef>
#include <cstdint>

namespace netcode::format {

// ---- Field encodings (all multi-byte values little-endian) -------------------
// Continuation bit of a variable-length integer group.
inline constexpr uint8_t kBit8th = 128;
inline constexpr int kVarintGroupBits = 7;
// A 64-bit value needs ceil(64 / 7) groups; a longer varint is refused.
inline constexpr size_t kMaxVarintBytes = 10;
// A string's byte count is a 32-bit value in 7-bit groups: ceil(32 / 7).
inline constexpr size_t kMaxStringCountBytes = 5;
static_assert(kMaxVarintBytes * kVarintGroupBits >= 64 && (kMaxVarintBytes - 1) * kVarintGroupBits < 64);
static_assert(kMaxStringCountBytes * kVarintGroupBits >= 32 && (kMaxStringCountBytes - 1) * kVarintGroupBits < 32);
// A variable-length array's count travels as 16 bits' worth; a longer array is
// refused on write rather than cut to its length modulo 65,536.
inline constexpr uint64_t kMaxArrayEntries = 65535;
inline constexpr size_t kFloatBytes = 4;
inline constexpr size_t kVectorBytes = 3 * kFloatBytes;
inline constexpr size_t kIntBytes = 4;
inline constexpr size_t kBoolBytes = 1;
inline constexpr size_t kByteBytes = 1;

// ---- Folded message: one type-index byte, then the fields --------------------
inline constexpr size_t kTypeIndexBytes = 1;
inline constexpr size_t kMaxProtocolTypes = 256;

// ---- The "Kestrum" state-sync catalogue: type index = position ---------------
inline constexpr char kKestrumProtocolName[] = "Kestrum";
enum class SyncIndex : uint8_t {
  kSyncCalibration = 0,
  kSyncFetchedBall = 1,
  kSyncForfeit = 2,
  kSyncGoal = 3,
  kSyncKick = 4,
  kSyncBall = 5,
  kSyncGiveBallControl = 6,
  kSyncLoopback = 7,
  kSyncPlayer = 8,
  kSyncPowerUpSpawn = 9,
  kSyncSpecialPower = 10,
  kSyncStar = 11,
};
inline constexpr size_t kSyncTypeCount = 12;
// Field bytes of the fixed-size messages, without the type index.
inline constexpr size_t kSyncFetchedBallBytes = 2 * kBoolBytes;
inline constexpr size_t kSyncGoalBytes = kByteBytes + kBoolBytes;
inline constexpr size_t kSyncKickBytes = 3 * kVectorBytes + 7 * kFloatBytes + 2 * kBoolBytes;
inline constexpr size_t kSyncBallBytes = 2 * kVectorBytes + 3 * kFloatBytes + 2 * kBoolBytes;
inline constexpr size_t kSyncPlayerBytes = kBoolBytes + 5 * kVectorBytes + 5 * kIntBytes + 5 * kFloatBytes;
inline constexpr size_t kSyncPowerUpSpawnBytes = kIntBytes + kVectorBytes;
inline constexpr size_t kSyncSpecialPowerBytes = kBoolBytes + 2 * kFloatBytes;
inline constexpr size_t kSyncStarBytes = kByteBytes + kVectorBytes;
static_assert(kSyncKickBytes == 66 && kSyncBallBytes == 38 && kSyncPlayerBytes == 101);
static_assert(kSyncPowerUpSpawnBytes == 16 && kSyncSpecialPowerBytes == 9 && kSyncStarBytes == 13);
static_assert(kSyncTypeCount <= kMaxProtocolTypes);

// ---- Match-transport message ids (int16 before each packet body) -------------
inline constexpr int16_t kMsgEndMatch = 4020;
inline constexpr int16_t kMsgLeftMatch = 5010;
inline constexpr int16_t kMsgRequestTransmission = 6052;
inline constexpr int16_t kMsgTransmission = 6053;
// The default transport's count before a byte array.
inline constexpr size_t kTransportByteCountBytes = 4;
// RequestTransmission body: id u8, reliable bool, echo bool, data (count + bytes).
inline constexpr size_t kRequestTransmissionFixedBytes = 1 + 1 + 1 + kTransportByteCountBytes;
// MatchTransmission body: id u8, data (count + bytes), latency int16.
inline constexpr size_t kMatchTransmissionFixedBytes = 1 + kTransportByteCountBytes + 2;

}  // namespace netcode::format
