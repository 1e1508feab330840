#pragma once

// The scorecard tab of a tournament player profile: one round card per round of the local player's signed
// tournament, each filled from the viewed player's score card: the played rounds tagged from that player's rank in
// the local player's brackets (the last one current), the rounds ahead as "soon" with only matches to play. A score
// card shorter than the brackets shows empty cards for the rounds it lacks. The list scrolls only when its content is
// taller than the visible area by more than _scrollSizeTolerance. Frame-loop only.

#include <string>
#include <vector>

#include "metagame/caches/tournament_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_bracket.h"
#include "metagame/models/tournament_round.h"
#include "metagame/models/tournament_score_card.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/view.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/tournaments/i_tournament_profile_tab.h"
#include "ui/screens/tournaments/tournament_scorecard_view.h"

namespace tournaments {

class TournamentScorecardHolderView : public framework::RegularView {
 public:
  static constexpr float _scrollSizeTolerance = 20.0f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _cellsHolder;
  // The builder of a round card.
  std::string _cellTemplate;
  engine::Weak<ui::ScrollRect> _scrollRect;
  engine::Weak<ui::RectTransform> _referenceSize;

  // REQUIRES: outlives the view.
  void SetTexts(metagame::IMetagameLocalization& texts) { _texts = &texts; }
  void ClearCells();
  void AddCell(const metagame::TournamentRound& round);
  void UpdateCells(const std::vector<metagame::TournamentRoundScoreCard>& rounds,
                   const std::vector<metagame::TournamentRound>& tournamentRounds,
                   const std::vector<const metagame::TournamentBracket*>& tournamentBrackets,
                   const std::string& playerId);
  void UpdateScroller();
  const std::vector<engine::Weak<TournamentScorecardView>>& Cells() const { return cells; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine EnableScrollingAtEndOfFrame();

  metagame::IMetagameLocalization* _texts = nullptr;
  std::vector<engine::Weak<TournamentScorecardView>> cells;
};

class TournamentScorecardHolderViewController final
    : public main_hub::TabBarItemViewController<TournamentScorecardHolderView>,
      public main_hub::ITabBarItem,
      public ITournamentScorecardTab {
 public:
  // Builds the view (throws as the screen base does). REQUIRES: the cache and the texts outlive the tab.
  TournamentScorecardHolderViewController(engine::World& world, const std::string& viewTemplate,
                                          const metagame::ITournamentCacheReadonly& eventsCache,
                                          metagame::IMetagameLocalization& texts);

  std::string GetName() override { return _texts.GetLocalizedString("tournaments_scorecard", {}); }
  // The round cards of the signed tournament for the viewed player (none without a signed tournament).
  void SetupTabItemView(const std::string& playerId) override;
  void TransitionEntered() override;
  void Present() override {}
  void Dismiss() override {}
  void UpdateRounds(const std::vector<metagame::TournamentRoundScoreCard>& rounds) override;

 private:
  const metagame::ITournamentCacheReadonly& _eventsCache;
  metagame::IMetagameLocalization& _texts;
  std::string _playerId;
};

}  // namespace tournaments
