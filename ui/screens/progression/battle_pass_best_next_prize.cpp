/*
 * Shows one prize with its label and slides the card's holder up and down. Setup lays the card out
 * and places the bag at once, while activation only raises a flag that the next LateUpdate
 * consumes. Both directions go through Slide, which holds the single tween.
 */
#include "ui/screens/progression/battle_pass_best_next_prize.h"

#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/layout.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

void BattlePassBestNextPrize::Awake() {
  shared::BindPress(_button.Get(), this, &BattlePassBestNextPrize::Clicked);
  _imageWrapper =
      std::make_unique<assets::SpritePromiseImageWrapper>(_prizeImage.Get(), economy::LoaderLink(_loaderView));
}

void BattlePassBestNextPrize::Setup(const TrackPrizeData& data, const std::string& label) {
  // The wrapper exists only after Awake, so an earlier Setup still changes the label but skips the
  // picture.
  if (_imageWrapper) _imageWrapper->SetSprite(data.Sprite);
  economy::SetText(_prizeLabel, label);
  OnNextBestPrizeClicked.Clear();
  // The new label may move the spacer: lay the card out before placing the bag on it.
  if (ui::RectTransform* holder = _cardHolder.Get()) ui::layout_rebuilder::ForceRebuildLayoutImmediate(*holder);
  AlignBag();
}

void BattlePassBestNextPrize::LateUpdate() {
  if (std::exchange(_alignBag, false)) AlignBag();
}

void BattlePassBestNextPrize::AlignBag() {
  ui::RectTransform* holder = _bagHolder.Get();
  const ui::RectTransform* spacer = _bagSpacer.Get();
  if (holder && spacer) holder->GetTransform().SetPosition(spacer->GetTransform().Position());
}

void BattlePassBestNextPrize::SlideOut(std::function<void()> completion) {
  if (!IsShown()) {
    _slide.Kill();
    if (completion) completion();
    return;
  }
  const engine::Weak<BattlePassBestNextPrize> self(this);
  Slide(kSlideOutY, [self, completion = std::move(completion)] {
    // The card is hidden before the caller's completion runs, so that completion already finds
    // IsShown() false.
    if (BattlePassBestNextPrize* card = self.Get()) card->GetGameObject().SetActive(false);
    if (completion) completion();
  });
}

void BattlePassBestNextPrize::SlideIn(std::function<void()> completion) {
  GetGameObject().SetActive(true);
  Slide(0.0f, std::move(completion));
}

void BattlePassBestNextPrize::Slide(float y, std::function<void()> completion) {
  // The kill comes before the holder check, so without a holder the earlier slide still stops and
  // the new completion runs at once instead of being lost.
  _slide.Kill();
  ui::RectTransform* holder = _cardHolder.Get();
  if (!holder) {
    if (completion) completion();
    return;
  }
  _slide = ui::TweenAnchoredPositionY(*holder, y, kInOutAnimDuration);
  if (completion) _slide.OnComplete(std::move(completion));
}

}  // namespace progression
