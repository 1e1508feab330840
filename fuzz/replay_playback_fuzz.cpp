// A replay file played back, not only parsed: what parses goes through the replay room on the local router and
// loop-back and the spectator's match host, as `duelpitch --replay` plays it, for at most a few seconds of fixed
// frames. It ends at the recorded end, fails with a reason, or runs out of frames; nothing it holds may crash the
// room or the host.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/matches/headless_replay.h"
#include "core/format_error.h"
#include "match/networking/replay.h"

namespace {

// Four seconds of play: the seed is a few seconds long, and every run plays one mutation of it.
constexpr int kMaxFrames = 4 * 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<networking::Replay> replay;
  try {
    replay = networking::ReplaySerializer::Parse(std::span<const uint8_t>(data, size), std::nullopt);
  } catch (const core::FormatError&) {
    return 0;
  }
  if (!replay) return 0;
  matches::HeadlessReplay playback(std::make_shared<const networking::Replay>(std::move(*replay)));
  playback.Start();
  for (int frame = 0; frame < kMaxFrames && !playback.Finished(); ++frame) playback.Step(1.0f / 60.0f);
  return 0;
}
