#pragma once

// The kick vector of a swipe: the swipe's length chooses how far the ball is
// to fly (range R = length x ModeD_KL) and its duration how long it stays in
// the air (T = time x ModeD_KT); gravity then fixes the launch angle, a speed
// cap limits the result (InputDMode) and the swipe's curve turns the aim.
// InputTest_Calibration clamps the swipe's length and duration first. The bot
// shoots through CalculateShootFromInput, the same ballistics without the
// clamps, the cap rule or the aim turn. Every result is finite: where the
// ballistics have no real answer (no range, no flight time, a vertical speed
// above the cap) the horizontal speed becomes 0 or the cap. Pure functions
// of the tuning store.

#include "match/front_end/input/input_test_calibration.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "platform/engine/vector.h"

namespace tuning {
class CheatsMenu;
}

namespace simulation {

using front_end::InputTest_Calibration;

class ShootUtils {
 public:
  // The intermediate values of one mode-D kick, for the host's debug labels.
  struct KickReadout {
    float originalSpeed = 0.0f;  // v, before the cap
    float horizontal = 0.0f;     // s, after the cap
    float vertical = 0.0f;       // vy, after the cap
    float range = 0.0f;          // R
    float flightTime = 0.0f;     // T
  };

  // The mode-D kick of an already clamped length and duration along
  // `direction` turned by the swipe's `curve` (degrees); `h` receives the
  // vertical speed, `readout` (when given) the kick's intermediate values.
  // Units per second.
  static engine::Vector3 CalculateKickVectorD(const tuning::CheatsMenu& cheats, float length, float time,
                                              engine::Vector3 direction, float curve, float& h,
                                              KickReadout* readout = nullptr);
  // The bot's shot: unclamped, launch angle at most 0.8 rad, no aim turn.
  static engine::Vector3 CalculateShootFromInput(const tuning::CheatsMenu& cheats, const KickInfo& info);
  // True when the swipe's direction along the player's attack axis (+z for
  // player 0, -z for player 1) is below MinDotToAllowKick.
  static bool IsSwipingBackwards(const tuning::CheatsMenu& cheats, const KickInfo& info, bool isPlayer0);
};

}  // namespace simulation
