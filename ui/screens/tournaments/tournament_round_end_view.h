#pragma once

// TournamentRoundEndView is the full-screen result of a tournament round:
// the bracket's title and league icon, exactly one of three state objects
// (qualified, disqualified, final), the bracket's final ranking with the
// player's own row highlighted, and a continue button. A tapped row raises
// PlayerSelected with its entry; the continue button raises ContinueClicked.
// A view without an enter effect completes its transitions at once.
// Frame-loop only.

#include <functional>
#include <optional>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_bracket.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/tournaments/tournament_ranking.h"
#include "ui/screens/tournaments/tournament_ranking_scroll_view.h"
#include "ui/screens/tournaments/tournament_round_end_state.h"

namespace tournaments {

class TournamentRoundEndView : public framework::MainCanvasView {
 public:
  using RoundEndState = tournaments::RoundEndState;
  using Action = std::function<void()>;
  using LeagueSpriteLookup = std::function<std::optional<engine::Sprite>(const std::string& leagueType)>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _leagueName;
  engine::Weak<ui::Image> _leagueIcon;
  engine::Weak<engine::GameObject> _qualified;
  engine::Weak<engine::GameObject> _disqualified;
  engine::Weak<engine::GameObject> _final;
  engine::Weak<TournamentRankingScrollView> _rankingScroll;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _continueButton;

  engine::Event<const metagame::TournamentPlayerEntry&> PlayerSelected;
  engine::Event<> ContinueClicked;

  // REQUIRES: `texts` outlives the view.
  void Setup(LeagueSpriteLookup getLeagueSprite, GetPicture getPicture, Action onTiedClicked,
             metagame::IMetagameLocalization& texts);
  void SetState(RoundEndState state);
  RoundEndState State() const { return _state; }
  void SetLeague(const std::string& leagueType);
  void SetTitle(const std::string& title);
  void SetRanking(TournamentRanking ranking);
  void AnimateScrollToPlayer();
  void TransitionEnter(double delay, Action onComplete);
  void TransitionExit(double delay, Action onComplete);
  void ClickedContinue() { ContinueClicked.Raise(); }
  void SelectedPlayer(const metagame::TournamentPlayerEntry& entry) { PlayerSelected.Raise(entry); }

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  LeagueSpriteLookup _getLeagueSprite;
  RoundEndState _state = RoundEndState::Qualified;
  engine::Subscription _cellClicks;
};

}  // namespace tournaments
