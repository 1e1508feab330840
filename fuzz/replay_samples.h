#pragma once

// A replay file as a match server records one: the first frames of a scripted headless match, then the end. The
// seed of the replay playback harness. Fuzz support only.

#include <cstdint>
#include <vector>

#include "app/matches/headless_replay_test_support.h"
#include "match/networking/replay.h"

namespace fuzz {

// `frames` fixed frames of a scripted match (short: the harness plays every mutation of it back).
inline std::vector<uint8_t> RecordedReplay(int32_t frames) {
  return networking::ReplaySerializer::Serialize(matches::testing::RecordMatch(frames).replay);
}

}  // namespace fuzz
