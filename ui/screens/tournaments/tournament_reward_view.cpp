/*
 * Shows a tournament placement and its bag on template objects that are held weakly, so a missing
 * label, image or bag model just skips its own step. The bag lookup given to Setup has to be in
 * place before SetRank, which asks it for the art of that place; colours arrive separately through
 * SetCustomization and can be applied again at any time.
 */
#include "ui/screens/tournaments/tournament_reward_view.h"

#include <utility>

#include "assets/items/bag_assets_factory.h"
#include "ui/screens/shared/button_binding.h"

namespace tournaments {

void TournamentRewardView::Awake() { shared::BindPress(_claimButton.Get(), this, &TournamentRewardView::ClickedClaim); }

void TournamentRewardView::SetRank(int32_t rank, const std::string& rankText) {
  if (ui::Text* text = _rank.Get()) text->SetText(rankText);
  const std::optional<assets::TournamentBagAssets> bag = _getBagAssets ? _getBagAssets(rank) : std::nullopt;
  // Without a lookup, or with no bag for this rank, the place text is already updated while the
  // picture and model stay as they were.
  if (!bag) return;
  if (ui::Image* image = _bagImage.Get(); image && bag->bag) image->SetSprite(bag->bag->bagSprite);
  if (framework::widgets::UITournamentBagBuilder* builder = _bag.Get()) builder->Setup(*bag);
}

void TournamentRewardView::SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& customization) {
  if (!customization) return;
  if (ui::Image* glow = _glow.Get()) {
    const engine::Color color = customization->RewardGlowColor();
    // Only the tint changes: a reward colour of (1, 0.5, 0, 1) on a glow with alpha 0.3 gives (1,
    // 0.5, 0, 0.3).
    glow->SetColor({color.r, color.g, color.b, glow->Color().a});
  }
  PaintLabels(customization->RewardLabelsColor());
}

void TournamentRewardView::PaintLabels(engine::Color color) {
  for (const auto& label : _toPaintLabels) {
    if (ui::Text* text = label.Get()) text->SetColor(color);
  }
}

void TournamentRewardView::AnimateBag() {
  if (framework::widgets::UITournamentBagBuilder* builder = _bag.Get()) builder->Animate();
}

void TournamentRewardView::TransitionEnter(Action onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, false, 0.0, std::move(onComplete));
}

void TournamentRewardView::TransitionExit(Action onComplete) {
  // The enter effect is reused with its flag flipped, so the template has no separate exit effect
  // to fill.
  framework::effects::PlayOrComplete(_transitionEnter, true, 0.0, std::move(onComplete));
}

}  // namespace tournaments
