#pragma once

// IEndReplayMatchController is the end screen of a watched replay as the replay match handler drives it: it takes
// the final scores and forfeit flags by team and is presented over the match screen. The social screens' replay end
// screen implements it. Frame-loop only.

#include <cstdint>

#include "gameplay_data/player_profiles.h"
#include "match/networking/ordered_map.h"
#include "ui/framework/view_controller.h"

namespace match_flow {

class IEndReplayMatchController {
 public:
  virtual ~IEndReplayMatchController() = default;
  virtual void ReplayEndMatch(const networking::OrderedMap<gameplay_data::Team, int32_t>& scores,
                              const networking::OrderedMap<gameplay_data::Team, bool>& forfeited) = 0;
  // The controller itself, to present.
  virtual framework::ViewControllerPtr GetViewController() = 0;
};

}  // namespace match_flow
