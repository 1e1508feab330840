/*
 * Fills and animates one league's cell in a column of leagues. Both public setups run the shared
 * Setup first, then switch the panels for either the player's own league or another one, and set
 * the cell height that Height and GetCellMedianPosY later read. The player's avatar is separate:
 * it is shown by ActivatePlayerFrame or by an animation, so these must follow SetupOtherLeague,
 * which hides it. Parts are held weakly, and a missing one is skipped.
 */
#include "ui/screens/progression/league_division_cell_view.h"

#include <cmath>
#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/ui/tween_shortcuts.h"
#include "services/localization_format.h"
#include "ui/screens/shared/league_utils.h"

namespace progression {

namespace {

void Show(engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Switches the component's whole game object, so its children appear and disappear with it.
template <typename T>
void ShowComponent(engine::Weak<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
}

// Changes the height only and keeps the current width.
void SetHeight(ui::RectTransform* rect, float height) {
  if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

std::string Percent(int32_t percentage) { return services::FormatLocalizedText("{0}%", {percentage}); }

}  // namespace

void LeagueDivisionCellView::Setup(const metagame::LeagueInfoHolder& info, const LeagueSpriteLookup& sprites,
                                   metagame::IMetagameLocalization& texts) {
  // Stored before anything else because the sprite and color lookups below read it, as does
  // SetupCurrentLeague after this returns.
  _type = info.Type();
  if (ui::Text* name = _leagueName.Get()) {
    name->SetText(
        metagame::LocalizationExtensions::ToUpperLocalized(texts, texts.GetLocalizedString(info.NameKey(), {})));
  }
  // The lookup may be an empty function. The images then keep their present sprites, while name
  // and color are still set.
  if (ui::Image* image = _leagueImage.Get(); image && sprites) {
    image->SetSprite(sprites(shared::LeagueUtils::GetLeagueSpriteName(_type)));
  }
  if (ui::Image* image = _leagueStripsImage.Get(); image && sprites) {
    image->SetSprite(sprites(shared::LeagueUtils::GetLeagueStripsSpriteName(_type)));
  }
  if (ui::Image* image = _backgroundImage.Get()) image->SetColor(shared::LeagueUtils::GetLeagueColor(_type).ToColor());
}

void LeagueDivisionCellView::SetupCurrentLeague(const metagame::LeagueInfoHolder& info,
                                                const LeagueSpriteLookup& sprites, int32_t player_rank,
                                                metagame::IMetagameLocalization& texts) {
  Setup(info, sprites, texts);
  Show(_lockedLeagueContainer, false);
  ShowComponent(_perksCards, true);
  Show(_currentLeagueBG, true);
  Show(_currentPlaceLabel, true);
  Show(_timeToFinishPanel, true);
  if (ui::Text* name = _leagueName.Get()) name->SetColor(shared::LeagueUtils::GetLeagueColor(_type).ToColor());
  if (ui::Text* perks = _perksLabel.Get()) perks->SetColor(engine::Color::Gray());
  SetHeight(_rectTransform.Get(), _currentLeagueHeight);
  if (ui::Text* position = _positionLabel.Get()) {
    // Rank first, then the league's full size: rank 7 in a league of 50 reads "7/50".
    position->SetText(services::FormatLocalizedText("{0}/{1}", {player_rank, info.FullLeagueSize()}));
  }
  const int32_t bonus = info.RewardBonusPercentage();
  if (ui::Text* perks = _perksLabel.Get()) perks->SetText(Percent(bonus));
  ShowComponent(_perksLabel, bonus > 1);
  ShowComponent(_perksCards, bonus > 1);
}

void LeagueDivisionCellView::SetupOtherLeague(const metagame::LeagueInfoHolder& info, const LeagueSpriteLookup& sprites,
                                              metagame::IMetagameLocalization& texts) {
  Setup(info, sprites, texts);
  Show(_lockedLeagueContainer, true);
  Show(_avatarContainer, false);
  Show(_currentLeagueBG, false);
  Show(_currentPlaceLabel, false);
  Show(_timeToFinishPanel, false);
  if (ui::Text* name = _leagueName.Get()) name->SetColor(engine::Color::White());
  if (ui::Text* perks = _perksLabel.Get()) perks->SetColor(engine::Color::White());
  SetHeight(_rectTransform.Get(), _normalHeight);
  // A multiplier of exactly 1.0 means no bonus. The label's text is then left alone, which does
  // not show because the label is hidden below.
  const bool perk = info.RewardMultiplier() > 1.0f;
  if (ui::Text* description = _perksDescriptionLabel.Get()) {
    description->SetText(texts.GetLocalizedString(perk ? "league_perks_per_chest" : "league_perks_none", {}));
  }
  if (perk) {
    if (ui::Text* perks = _perksLabel.Get()) perks->SetText(Percent(info.RewardBonusPercentage()));
  }
  ShowComponent(_perksCards, perk);
  ShowComponent(_perksLabel, perk);
}

// Index 0 has no line down and last_index has no line up, so a single cell (0, 0) draws neither
// and a middle cell draws both.
void LeagueDivisionCellView::SetupConnections(int32_t index, int32_t last_index) {
  Show(_lineDown, index > 0);
  Show(_lineUp, index < last_index);
}

void LeagueDivisionCellView::ActivatePlayerFrame(const PictureCallback& picture_action, const std::string& url) {
  Show(_avatarContainer, true);
  if (!picture_action) return;
  // The picture may arrive after the cell is gone. The callback therefore captures a weak handle
  // and not the cell, and drops the picture if the image no longer exists.
  engine::Weak<ui::Image> image = _playerImage;
  picture_action(url, [image](const engine::Sprite& picture) {
    if (ui::Image* player = image.Get()) player->SetSprite(picture);
  });
}

void LeagueDivisionCellView::DeactivatePlayerFrame() { Show(_avatarContainer, false); }

void LeagueDivisionCellView::SetRemainingTime(const std::string& text) {
  if (ui::Text* clock = _clockLabel.Get()) clock->SetText(text);
}

float LeagueDivisionCellView::GetAvatarPosition() const {
  const engine::GameObject* avatar = _avatarContainer.Get();
  return avatar ? avatar->GetTransform().Position().y : 0.0f;
}

// Turns a world distance into anchored units: 300 at a parent scale of 1.5 gives 200. No parent
// counts as scale 1, and a zero scale returns the distance unchanged to avoid dividing by zero.
float LeagueDivisionCellView::ToAnchored(float world_distance) const {
  // The avatar's parent scales world units into its anchored ones.
  const ui::RectTransform* rect = _avatarRect.Get();
  const engine::Transform* parent = rect ? rect->GetTransform().Parent() : nullptr;
  const float scale = parent ? parent->LossyScale().y : 1.0f;
  return scale != 0.0f ? world_distance / scale : world_distance;
}

void LeagueDivisionCellView::AnimatePlayerUp(float end_position, float delay) {
  Show(_avatarContainer, true);
  ui::RectTransform* rect = _avatarRect.Get();
  if (!rect) return;
  _avatarTween.Kill();
  // The converted distance is itself the anchored end value, so the avatar lands on end_position
  // only if it starts from anchored y 0. From world y 100 to 400 at scale 1.5, it moves to 200.
  _avatarTween =
      ui::TweenAnchoredPositionY(*rect, ToAnchored(end_position - GetAvatarPosition()), _leagueChangeMovementDuration)
          .SetEase(ui::Ease::kOutExpo)
          .SetDelay(delay);
}

void LeagueDivisionCellView::AnimatePlayerDown(float start_position, float delay) {
  Show(_avatarContainer, true);
  ui::RectTransform* rect = _avatarRect.Get();
  if (!rect) return;
  const engine::Vector2 at = rect->AnchoredPosition();
  // Jumps to the start at once, and the delay holds back only the tween, so the avatar waits there
  // before sliding home to anchored y 0. Resting at world y 100 with a start of 400 and scale 2,
  // it begins 150 higher.
  rect->SetAnchoredPosition({at.x, at.y + ToAnchored(start_position - GetAvatarPosition())});
  _avatarTween.Kill();
  _avatarTween = ui::TweenAnchoredPositionY(*rect, 0.0f, _leagueChangeMovementDuration)
                     .SetEase(ui::Ease::kOutExpo)
                     .SetDelay(delay);
}

float LeagueDivisionCellView::Height() const {
  const ui::RectTransform* rect = _rectTransform.Get();
  return rect ? rect->SizeDelta().y : 0.0f;
}

// Takes the anchored y as the cell's top edge and goes down half the height: y -400 with height
// 200 gives -500. Call it after a setup, since that sets the height.
float LeagueDivisionCellView::GetCellMedianPosY() const {
  const ui::RectTransform* rect = _rectTransform.Get();
  return rect ? rect->AnchoredPosition().y - 0.5f * Height() : 0.0f;
}

}  // namespace progression
