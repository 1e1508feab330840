#pragma once

// The rows of a tournament ranking list. TournamentRankingViewCell is a
// player's row: place (with a gradient and a glow for the top three in a
// final), picture, name (drawn as plain text, never as markup), matches,
// score and balance, and a tie marker; its colours come from the row
// template. TournamentQualificationZoneCellView is the marker row that
// explains the qualification rule. Both can detach their visible content
// for the rank-up animation. Recycled by the list; frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace tournaments {

class ITournamentRankCell {
 public:
  virtual ~ITournamentRankCell() = default;
  // The row's visible content, and the row's own rectangle.
  virtual ui::RectTransform* GetInnerContentTransform() = 0;
  virtual ui::RectTransform* GetRectTransform() = 0;
  // Moves the visible content under `content`, in the row's place and size
  // and drawn on top, so that it can move freely; the row itself becomes
  // its parent's child number 1.
  virtual void RemoveCellFromContainer(ui::RectTransform& content) = 0;
};

// The detaching shared by both rows.
void DetachInnerContent(ui::RectTransform* inner, ui::RectTransform* row, ui::RectTransform& content);

class TournamentRankingViewCell : public ui::RecyclingListCell, public ITournamentRankCell {
 public:
  struct RankInfo {
    int32_t Rank = 0;
    bool Disqualified = false;
    bool IsPlayer = false;
    bool Highlight = false;
  };

  // ---- Template fields ----
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Image> _profilePicture;
  engine::Weak<ui::Text> _placeLabel;
  engine::Weak<ui::Text> _nameLabel;
  engine::Weak<ui::Text> _matchesLabel;
  engine::Weak<ui::Text> _scoreLabel;
  engine::Weak<ui::Text> _balanceLabel;
  engine::Weak<ui::Image> _background;
  engine::Color _highlightBackgroundColor;
  engine::Color _normalBackgroundColor;
  engine::Color _playerBackgroundColor;
  engine::Color _highlightQualifiedBackgroundColor;
  engine::Color _highlightDisqualifiedBackgroundColor;
  engine::Color _normalDisqualifiedBackgroundColor;
  engine::Color _playerDisqualifiedBackgroundColor;
  engine::Weak<framework::widgets::CustomRotatedGradient> _placeBackground;
  engine::Gradient _firstPlaceBackgroundColor;
  engine::Gradient _secondPlaceBackgroundColor;
  engine::Gradient _thirdPlaceBackgroundColor;
  engine::Gradient _normalPlaceBackgroundColor;
  engine::Color _topPlacesTextColor;
  engine::Color _normalPlaceTextColor;
  engine::Color _disqualifiedTextColor;
  engine::Color _playerTextColor;
  engine::Weak<engine::GameObject> _topPlacesGlow;
  engine::Weak<ui::Button> _tieButton;

  // Both actions emptied, so that a recycled row keeps no old handler.
  void Reset();
  const std::string& EntryId() const { return _entryId; }
  void SetEntryId(std::string id) { _entryId = std::move(id); }
  void SetName(const std::string& name);
  void SetScore(int32_t score);
  // "+N" from 1 up, else "N".
  void SetBalance(int32_t balance);
  void SetTotalMatches(int32_t matches);
  // Shown only with a sprite.
  void SetPicture(std::optional<engine::Sprite> sprite);
  // A final's look: the top three with their gradients, text colour and glow.
  void SetFinalRank(const RankInfo& info);
  // A qualifying round's look: the player's, the disqualification zone's or
  // the plain colours.
  void SetQualificationRank(const RankInfo& info);
  void SetTied(bool tied);
  void SetOnClicked(std::function<void()> action) { _onClicked = std::move(action); }
  void SetOnTiedClicked(std::function<void()> action) { _onTiedClicked = std::move(action); }
  void Clicked();
  void TiedClicked();

  static bool IsTopPlace(int32_t rank) { return rank < 4; }
  const engine::Gradient& GetRankBackgroundColor(int32_t rank) const;
  engine::Color GetRankTextColor(int32_t rank) const {
    return IsTopPlace(rank) ? _topPlacesTextColor : _normalPlaceTextColor;
  }

  // ---- ITournamentRankCell ----
  ui::RectTransform* GetInnerContentTransform() override;
  ui::RectTransform* GetRectTransform() override { return ui::RectTransform::Of(GetGameObject()); }
  void RemoveCellFromContainer(ui::RectTransform& content) override;

 protected:
  void Awake() override;

 private:
  void SetTextColors(engine::Color place, engine::Color others);

  // Frame-loop state.
  std::string _entryId;
  std::function<void()> _onClicked;
  std::function<void()> _onTiedClicked;
};

class TournamentQualificationZoneCellView : public ui::RecyclingListCell, public ITournamentRankCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _background;
  engine::Weak<ui::Text> _cellDescription;

  // "tournaments_qualification_description" (percentage "N%", minimum matches).
  void Setup(metagame::IMetagameLocalization& texts, float percentage, int32_t min_matches);
  // "tournaments_qualification_generic_description" (minimum matches).
  void Setup(metagame::IMetagameLocalization& texts, int32_t min_matches);

  // ---- ITournamentRankCell ----
  ui::RectTransform* GetInnerContentTransform() override;
  ui::RectTransform* GetRectTransform() override { return ui::RectTransform::Of(GetGameObject()); }
  void RemoveCellFromContainer(ui::RectTransform& content) override;
};

}  // namespace tournaments
