#pragma once

// What the tournament profile hub asks of its tabs. ITournamentProfileTab is
// every tab of the hub, in slot order: its button's label, the viewed
// player handed over when the hub adds it, and the end of the hub's enter
// effect. ITournamentScorecardTab is the hub's first tab, which also takes
// the viewed player's score card when it arrives. Frame-loop only.

#include <string>
#include <vector>

#include "metagame/models/tournament_score_card.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"

namespace tournaments {

class ITournamentProfileTab : public virtual main_hub::ITabBarItemViewController {
 public:
  virtual std::string GetName() = 0;
  virtual void SetupTabItemView(const std::string& playerId) = 0;
  virtual void TransitionEntered() = 0;
};

class ITournamentScorecardTab : public virtual ITournamentProfileTab {
 public:
  virtual void UpdateRounds(const std::vector<metagame::TournamentRoundScoreCard>& rounds) = 0;
};

}  // namespace tournaments
