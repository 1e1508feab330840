/*
 * Fills the cells of the reward track list and runs their animations. The cells are recycled by
 * the list, so the Setup methods write visibility, colours, texts and sprites both ways instead of
 * relying on what an earlier row left behind. TrackPrizeCellView handles the level part and the
 * delayed ripple, while its two TrackPrizeSubCellView draw one prize each and hold the claim
 * action of the row they show now. A ripple starts hidden in the sub-cell's Setup and appears when
 * the timer of the parent cell calls PlayAnimations.
 */
#include "ui/screens/progression/reward_track_cells.h"

#include <utility>

#include "platform/engine/world.h"
#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

namespace {

using economy::SetColor;
using economy::SetText;
using economy::SetVisible;

// Why 0.9: the big pictures (bags, items) would touch the cell's edges.
constexpr float kBigSpriteScale = 0.9f;
// Why 0.6: a claimed prize stays legible behind its check mark.
constexpr float kClaimedAlpha = 0.6f;

}  // namespace

void TrackTitleCellView::Setup(bool locked, engine::Color background, engine::Color division_bar) {
  SetVisible(_lockBar, locked);
  SetColor(_backgroundImage, background);
  SetColor(_divisionBar, division_bar);
}

void TrackBottomCellView::Setup(engine::Color background, engine::Color division_bar) {
  SetColor(_backgroundImage, background);
  SetColor(_divisionBar, division_bar);
}

// Reads the picture's size and position before Setup moves that same rectangle; read later, they
// could be the values of a reference from another prize kind.
void TrackPrizeSubCellView::Awake() {
  shared::BindPress(_button.Get(), this, &TrackPrizeSubCellView::Clicked);
  _imageWrapper =
      std::make_unique<assets::SpritePromiseImageWrapper>(_prizeImage.Get(), economy::LoaderLink(_loaderView));
  if (ui::Image* image = _prizeImage.Get()) {
    const ui::RectTransform* rect = ui::RectTransform::Of(image->GetGameObject());
    if (rect) {
      _ownSize = rect->SizeDelta();
      _ownPosition = rect->AnchoredPosition();
    }
  }
}

void TrackPrizeSubCellView::Clicked() {
  // A copy: the claim rebuilds the list, which may set this cell up again.
  const std::function<void()> claim = _claim;
  // Calling an empty std::function throws, and Setup accepts an empty claim, hence the test.
  if (claim) claim();
}

// Rewrites the whole sub-cell for a new prize. The claim is replaced first, so a press can no
// longer run the action of the row shown before.
void TrackPrizeSubCellView::Setup(const TrackPrizeData& data, bool premium, std::function<void()> claim) {
  _claim = std::move(claim);
  const bool claimed = data.State == RewardTrackPrizeState::Claimed;
  ui::Image* image = _prizeImage.Get();
  if (ui::RectTransform* rect = image ? ui::RectTransform::Of(image->GetGameObject()) : nullptr) {
    const ui::RectTransform* reference = nullptr;
    switch (data.Type) {
      case TrackPrizeType::Chest:
        reference = _chestReference.Get();
        break;
      case TrackPrizeType::Skin:
        reference = _skinReference.Get();
        break;
      case TrackPrizeType::SoftCurrency:
        reference = _softCurrencyReference.Get();
        break;
      // These two kinds have no reference rectangle and take the stored one below, as does a kind
      // whose reference is not assigned.
      case TrackPrizeType::Item:
      case TrackPrizeType::HardCurrency:
        break;
    }
    if (reference) {
      rect->SetSizeDelta(reference->SizeDelta());
      rect->SetAnchoredPosition(reference->AnchoredPosition());
    } else if (_ownSize && _ownPosition) {
      // Undoes the placement of an earlier prize: a cell that showed a Chest and now shows an Item
      // gets its first rectangle back.
      rect->SetSizeDelta(*_ownSize);
      rect->SetAnchoredPosition(*_ownPosition);
    }
  }
  if (_imageWrapper) {
    if (data.Sprite) {
      _imageWrapper->SetSprite(data.Sprite);
    } else {
      // With no picture to show, the wrapper gets an empty promise and the image itself is
      // emptied, so the previous prize's sprite does not stay in a reused cell.
      _imageWrapper->SetSprite(assets::AssetPromisePtr<assets::SpriteAsset>{});
      if (image) image->SetSprite(std::nullopt);
    }
  }
  // Scales the holder rather than the image, which leaves the size set above untouched: a picture
  // 200 wide in the holder shows as 180 when HasBigSprite is set. The else value of 1 resets a
  // reused cell.
  if (ui::RectTransform* holder = _prizeImageHolder.Get()) {
    const float scale = data.HasBigSprite ? kBigSpriteScale : 1.0f;
    holder->GetTransform().SetLocalScale({scale, scale, 1.0f});
  }
  SetVisible(_rerollsHolder, data.MaxNumberOfRerolls > 0);
  SetText(_rerollsLabel, services::FormatLocalizedText("{0:N0}", {data.MaxNumberOfRerolls}));
  SetText(_title, data.Title);
  SetText(_subtitle, data.Subtitle);
  SetVisible(_subtitle, !data.Subtitle.empty());
  if (ui::Image* icon = _currencyIcon.Get()) icon->SetSprite(data.Currency);
  SetVisible(_currencyIcon, data.Currency.has_value());
  // The glow marks the pro side until its prize is claimed, so a Locked or Ready pro prize glows
  // too.
  SetVisible(_backgroundGlow, premium && !claimed);
  SetVisible(_claimedCheck, claimed);
  // Hides a ripple left from the previous row; PlayAnimations shows the holder again.
  if (ui::RectTransform* holder = _rippleHolder.Get()) holder->GetGameObject().SetActive(false);
  if (image) image->SetColor({1.0f, 1.0f, 1.0f, claimed ? kClaimedAlpha : 1.0f});
}

// Without a holder the width is 0, which makes the offset computed by the parent cell 0 as well.
float TrackPrizeSubCellView::RippleHolderWidth() const {
  const ui::RectTransform* holder = _rippleHolder.Get();
  return holder ? holder->SizeDelta().x : 0.0f;
}

void TrackPrizeSubCellView::PlayAnimations(float offset) {
  if (ui::RectTransform* ripple = _ripple.Get()) ripple->SetAnchoredPosition({offset, 0.0f});
  if (ui::RectTransform* holder = _rippleHolder.Get()) holder->GetGameObject().SetActive(true);
  if (ui::SequenceDirector* animation = _animation.Get()) animation->Play();
  if (ui::SequenceDirector* ripple = _rippleAnimation.Get()) ripple->Play();
}

// Falls back to the sub-cell's own position when there is no picture, so callers get a usable
// point either way.
engine::Vector3 TrackPrizeSubCellView::PrizeImagePosition() const {
  const ui::Image* image = _prizeImage.Get();
  return image ? image->GetGameObject().GetTransform().Position() : GetGameObject().GetTransform().Position();
}

// A bonus milestone hides the level label and leaves its old text in place; an empty tier_badge
// clears the badge of the former row.
void TrackPrizeCellView::SetupLevel(int32_t number, std::optional<engine::Sprite> tier_badge, bool lock_bar,
                                    engine::Color background, engine::Color division_bar) {
  const bool bonus = number == 0;
  SetVisible(_bonusMilestoneIcon, bonus);
  SetVisible(_levelLabel, !bonus);
  if (!bonus) SetText(_levelLabel, services::FormatLocalizedText("{0}", {number}));
  if (ui::Image* badge = _tierBadge.Get()) badge->SetSprite(std::move(tier_badge));
  SetLockBar(lock_bar);
  SetColor(_backgroundImage, background);
  SetColor(_divisionBar, division_bar);
}

void TrackPrizeCellView::SetLockBar(bool shown) { SetVisible(_lockBar, shown); }

// Kills the earlier timer first, because a recycled cell may still have one pending for the row it
// showed before.
void TrackPrizeCellView::StartDelayedAnimation(int32_t data_index, RewardTrackPrizeState premium,
                                               RewardTrackPrizeState free) {
  _delayed.Kill();
  const engine::Weak<TrackPrizeCellView> self(this);
  _delayed = ui::DelayedCall(GetWorld(), kRippleDelaySeconds, [self, data_index, premium, free] {
               TrackPrizeCellView* cell = self.Get();
               // The wait may outlast the cell, its visibility or its row. After recycling,
               // DataIndex differs from the captured index and the old row's states must not play
               // here.
               if (!cell || !cell->Active() || cell->DataIndex() != data_index) return;
               const bool pro_ripples = premium == RewardTrackPrizeState::Unlocked;
               const bool free_ripples = free == RewardTrackPrizeState::Unlocked;
               // With both sides claimable and holders 120 wide, the free ripple gets +60 and the
               // pro ripple -60; a single one plays at 0.
               const bool both = pro_ripples && free_ripples;
               // Both claimable: the ripples lean towards each other (the free side is left).
               if (TrackPrizeSubCellView* side = cell->_free.Get(); side && free_ripples) {
                 side->PlayAnimations(both ? side->RippleHolderWidth() / 2 : 0.0f);
               }
               if (TrackPrizeSubCellView* side = cell->_premium.Get(); side && pro_ripples) {
                 side->PlayAnimations(both ? -side->RippleHolderWidth() / 2 : 0.0f);
               }
             }).SetLink(GetGameObject());
}

// Shows the bar on this row before the animation starts. The caller takes it off the row above.
void TrackPrizeCellView::PlayUnlock() {
  SetLockBar(true);
  if (ui::SequenceDirector* animation = _unlockAnimation.Get()) animation->Play();
}

}  // namespace progression
