/*
 * Fills the rows of a ranking list and lifts their visible content out for the rank-up animation.
 * The list sets texts, picture and handlers one by one, then picks one of two looks, a final's or
 * a qualifying round's, which sets the place, the text colours and the backgrounds together. Rows
 * are reused, so each look also sets what the other one may have left behind. Presses go through
 * handlers stored in the row, and both row types share one routine for detaching. Template
 * references are weak, and a part that is gone is skipped.
 */
#include "ui/screens/tournaments/tournament_ranking_view_cell.h"

#include <string>

#include "assets/items/attribute_displayers.h"
#include "platform/engine/culture_info.h"
#include "ui/screens/shared/button_binding.h"

namespace tournaments {

namespace {

void SetLabel(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* view = label.Get()) view->SetText(text);
}

void SetLabelColor(const engine::Weak<ui::Text>& label, engine::Color color) {
  if (ui::Text* view = label.Get()) view->SetColor(color);
}

}  // namespace

// Does nothing when either rectangle is null, so a row without a background simply stays as it is.
void DetachInnerContent(ui::RectTransform* inner, ui::RectTransform* row, ui::RectTransform& content) {
  if (!inner || !row) return;
  inner->SetPivot({0.5f, 0.5f});
  // Both anchors meet in the parent's top left corner, so the content no longer stretches with its
  // parent. That is what makes the size delta below equal to the real size.
  inner->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // The world position isn't kept, since size and position are set explicitly right after.
  inner->GetTransform().SetParent(&content.GetTransform(), false);
  inner->SetSizeDelta(row->Size());
  // The numbers are copied unchanged, which gives the same place as long as the row is anchored
  // and pivoted like the content above.
  inner->SetAnchoredPosition(row->AnchoredPosition());
  inner->GetTransform().SetAsLastSibling();
  // The content has already left the row, so reordering the row doesn't change what was just put
  // on top.
  row->GetTransform().SetSiblingIndex(1);
}

// The buttons are bound once to the row's own methods. Refilling a row replaces the stored
// handlers and leaves these bindings alone.
void TournamentRankingViewCell::Awake() {
  shared::BindPress(_button.Get(), this, &TournamentRankingViewCell::Clicked);
  shared::BindPress(_tieButton.Get(), this, &TournamentRankingViewCell::TiedClicked);
}

void TournamentRankingViewCell::Reset() {
  _onClicked = nullptr;
  _onTiedClicked = nullptr;
}

void TournamentRankingViewCell::SetName(const std::string& name) {
  if (ui::Text* label = _nameLabel.Get()) {
    // Turned off before the text is set, so that tags in a player's name are shown as typed.
    label->SetSupportRichText(false);
    label->SetText(name);
  }
}

void TournamentRankingViewCell::SetScore(int32_t score) { SetLabel(_scoreLabel, std::to_string(score)); }

void TournamentRankingViewCell::SetBalance(int32_t balance) {
  // 5 becomes "+5", 0 stays "0" and -3 stays "-3", the minus coming from the number itself.
  SetLabel(_balanceLabel, (balance >= 1 ? "+" : "") + std::to_string(balance));
}

void TournamentRankingViewCell::SetTotalMatches(int32_t matches) { SetLabel(_matchesLabel, std::to_string(matches)); }

void TournamentRankingViewCell::SetPicture(std::optional<engine::Sprite> sprite) {
  ui::Image* picture = _profilePicture.Get();
  if (!picture) return;
  // Without a sprite the whole object is hidden, and the old sprite is cleared as well, so a
  // reused row can't show the last player's picture. The check must come before the move below.
  picture->GetGameObject().SetActive(sprite.has_value());
  picture->SetSprite(std::move(sprite));
}

const engine::Gradient& TournamentRankingViewCell::GetRankBackgroundColor(int32_t rank) const {
  switch (rank) {
    case 1:
      return _firstPlaceBackgroundColor;
    case 2:
      return _secondPlaceBackgroundColor;
    case 3:
      return _thirdPlaceBackgroundColor;
    default:
      return _normalPlaceBackgroundColor;
  }
}

// The place label has its own colour because in a final it follows the rank while the other labels
// follow the player.
void TournamentRankingViewCell::SetTextColors(engine::Color place, engine::Color others) {
  SetLabelColor(_placeLabel, place);
  SetLabelColor(_nameLabel, others);
  SetLabelColor(_scoreLabel, others);
  SetLabelColor(_balanceLabel, others);
  engine::Color matches = others;
  // The matches count is drawn fainter than its neighbours: an alpha of 1 becomes 0.8.
  matches.a *= 0.8f;
  SetLabelColor(_matchesLabel, matches);
}

// The disqualified flag isn't read here, as a final has no such zone.
void TournamentRankingViewCell::SetFinalRank(const RankInfo& info) {
  SetLabel(_placeLabel, std::to_string(info.Rank));
  if (auto* gradient = _placeBackground.Get()) gradient->SetGradient(GetRankBackgroundColor(info.Rank));
  if (engine::GameObject* glow = _topPlacesGlow.Get()) glow->SetActive(IsTopPlace(info.Rank));
  SetTextColors(GetRankTextColor(info.Rank), info.IsPlayer ? _playerTextColor : _normalPlaceTextColor);
  if (ui::Image* background = _background.Get()) {
    // The highlight is tested first, so a highlighted player's row gets the highlight colour and
    // not the player's.
    background->SetColor(info.Highlight  ? _highlightBackgroundColor
                         : info.IsPlayer ? _playerBackgroundColor
                                         : _normalBackgroundColor);
  }
}

void TournamentRankingViewCell::SetQualificationRank(const RankInfo& info) {
  SetLabel(_placeLabel, std::to_string(info.Rank));
  // Top places aren't singled out here, so the gradient is plain whatever the rank, and the glow
  // is switched off in case the row last showed a final.
  if (auto* gradient = _placeBackground.Get()) gradient->SetGradient(_normalPlaceBackgroundColor);
  if (engine::GameObject* glow = _topPlacesGlow.Get()) glow->SetActive(false);
  // Being the player outranks being disqualified: the player's row keeps its text colour in the
  // zone, and only its background tells the difference.
  const engine::Color text = info.IsPlayer       ? _playerTextColor
                             : info.Disqualified ? _disqualifiedTextColor
                                                 : _normalPlaceTextColor;
  SetTextColors(text, text);
  ui::Image* background = _background.Get();
  if (!background) return;
  if (info.Disqualified) {
    background->SetColor(info.Highlight  ? _highlightDisqualifiedBackgroundColor
                         : info.IsPlayer ? _playerDisqualifiedBackgroundColor
                                         : _normalDisqualifiedBackgroundColor);
  } else {
    background->SetColor(info.Highlight  ? _highlightQualifiedBackgroundColor
                         : info.IsPlayer ? _playerBackgroundColor
                                         : _normalBackgroundColor);
  }
}

void TournamentRankingViewCell::SetTied(bool tied) {
  // Hides the button itself, so a row that isn't tied can't be pressed there either.
  if (ui::Button* tie = _tieButton.Get()) tie->GetGameObject().SetActive(tied);
}

void TournamentRankingViewCell::Clicked() {
  // The handler is copied before the call because it may refill the list and reset this very row,
  // which would destroy the function while it runs.
  const std::function<void()> action = _onClicked;
  if (action) action();
}

void TournamentRankingViewCell::TiedClicked() {
  // Copied for the same reason as in Clicked.
  const std::function<void()> action = _onTiedClicked;
  if (action) action();
}

// The background's object is the root of everything visible in the row, so moving it moves the
// labels too. Null when the background is gone.
ui::RectTransform* TournamentRankingViewCell::GetInnerContentTransform() {
  ui::Image* background = _background.Get();
  return background ? ui::RectTransform::Of(background->GetGameObject()) : nullptr;
}

void TournamentRankingViewCell::RemoveCellFromContainer(ui::RectTransform& content) {
  DetachInnerContent(GetInnerContentTransform(), GetRectTransform(), content);
}

void TournamentQualificationZoneCellView::Setup(metagame::IMetagameLocalization& texts, float percentage,
                                                int32_t min_matches) {
  // Formatted with the invariant culture, so 0.4 reads "40%" whatever the device's language.
  const std::string share = assets::PercentageText(percentage, engine::CultureInfo::Invariant());
  SetLabel(_cellDescription, texts.GetLocalizedString("tournaments_qualification_description", {share, min_matches}));
}

// For callers that have no percentage to show; the text then names the minimum number of matches
// alone.
void TournamentQualificationZoneCellView::Setup(metagame::IMetagameLocalization& texts, int32_t min_matches) {
  SetLabel(_cellDescription, texts.GetLocalizedString("tournaments_qualification_generic_description", {min_matches}));
}

ui::RectTransform* TournamentQualificationZoneCellView::GetInnerContentTransform() {
  ui::Image* background = _background.Get();
  return background ? ui::RectTransform::Of(background->GetGameObject()) : nullptr;
}

void TournamentQualificationZoneCellView::RemoveCellFromContainer(ui::RectTransform& content) {
  DetachInnerContent(GetInnerContentTransform(), GetRectTransform(), content);
}

}  // namespace tournaments
