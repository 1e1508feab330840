#pragma once

// The tournament ranking lists, data sources of a recycling list.
// TournamentRankingScrollView is the ranking: one row per entry and the
// marker row, the player's row found by id, the tie marker around it, a
// click per row and avatars that are dropped when their row shows another
// entry by the time they arrive. TournamentRankingScrollUpView only plays
// the rank-up animation over the ranking as it was before the climb: after
// 0.4 s the player's row slides to its new place in 1 s (out-expo) while
// the rows between slide down one place, and the completion runs 1 s later;
// with fewer than two rows shown it only waits and completes. Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "ui/screens/tournaments/tournament_ranking.h"
#include "ui/screens/tournaments/tournament_ranking_view_cell.h"

namespace tournaments {

// Fetches the picture at a URL and hands it to the callback.
using GetPicture = std::function<void(const std::string& url, std::function<void(const engine::Sprite&)> on_picture)>;

// What both lists share: the recycling list they feed, the row and marker
// templates, the cell size and the ranking shown.
class TournamentRankingListBase : public engine::Component, public ui::IRecyclingListDelegate {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RecyclingList> _scroller;
  engine::Weak<ui::CanvasGroup> _canvasGroup;
  // The builders of a player row and of the marker row.
  std::string rowTemplate;
  std::string markerTemplate;
  int32_t _cellSize = 120;

  const TournamentRanking& Ranking() const { return _ranking; }
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  // The canvas group's alpha 1 or 0.
  void SetVisible(bool visible);

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList&) override { return _ranking.CellCount(); }
  float CellSize(ui::RecyclingList&, int) override { return static_cast<float>(_cellSize); }

 protected:
  void Awake() override;
  // The marker row set up with the ranking's share and minimum matches.
  ui::RecyclingListCell* MarkerCell(ui::RecyclingList& list);

  // Frame-loop state.
  metagame::IMetagameLocalization* _texts = nullptr;
  GetPicture _getPicture;
  TournamentRanking _ranking;
};

class TournamentRankingScrollView : public TournamentRankingListBase {
 public:
  static constexpr float kScrollSeconds = 0.75f;

  // REQUIRES: `texts` outlives the list.
  void Setup(metagame::IMetagameLocalization& texts, GetPicture get_picture, std::function<void()> on_tied_clicked);
  // Stored; while the list is active the player's row is found again and
  // the list reloads.
  void SetRanking(TournamentRanking ranking);
  int32_t PlayerIndex() const { return _playerIndex; }
  bool HighlightPlayerCell = false;
  engine::Event<const metagame::TournamentPlayerEntry&> CellClicked;
  // Nothing without the player's row; else its row at PlayerIndex / Size of
  // the viewport, eased out over 0.75 s or at once.
  void ScrollToPlayer(bool animated) { JumpToPlayer(animated); }
  void JumpToPlayer(bool animated);
  // The first row, eased out over 0.75 s whatever the argument.
  void ScrollToTop(bool animated);

  // ---- IRecyclingListDelegate ----
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override;

 private:
  // Frame-loop state.
  std::function<void()> _onTiedClicked;
  int32_t _playerIndex = -1;
};

class TournamentRankingScrollUpView : public TournamentRankingListBase {
 public:
  static constexpr float kStartSeconds = 0.4f;
  static constexpr float kSwapSeconds = 1.0f;

  // ---- Template fields ----
  // The scroll area under the list.
  engine::Weak<ui::ScrollRect> _scrollRect;

  // REQUIRES: `texts` outlives the list.
  void Setup(metagame::IMetagameLocalization& texts, GetPicture get_picture);
  // The player's list index in the current ranking.
  void SetPlayerNewPosition(int32_t index) { _playerNewIndex = index; }
  // Stored; while active the player's old and new data indices are taken
  // and the list reloads.
  void SetRanking(TournamentRanking ranking);
  // The new position's row centred, at once.
  void ScrollToPlayer() { JumpToPlayer(); }
  void JumpToPlayer();
  // See the header.
  void PlayRankingUpAnimation(std::function<void()> on_complete);

  int32_t PlayerOldPosition() const { return _playerOldPosition; }
  int32_t PlayerNewPosition() const { return _playerNewPosition; }

  // ---- IRecyclingListDelegate ----
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override;

 private:
  engine::Routine SwapRoutine(std::function<void()> on_complete);
  // A row set up for the animation list (no highlight, tie or click).
  void SetupRow(TournamentRankingViewCell& row, int data_index);
  ITournamentRankCell* Mapped(int32_t data_index) const;

  // Frame-loop state.
  std::map<int32_t, engine::Weak<ui::RecyclingListCell>> _cellMap;
  int32_t _playerNewIndex = 0;
  int32_t _playerNewPosition = 0;
  int32_t _playerOldPosition = 0;
};

}  // namespace tournaments
