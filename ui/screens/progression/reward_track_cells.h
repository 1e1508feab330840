#pragma once

// The rows of the reward track list. TrackTitleCellView heads the list,
// TrackBottomCellView closes it, and a TrackPrizeCellView shows one level:
// its number (or the bonus icon) with the tier badge and two
// TrackPrizeSubCellView, the pro prize and the free prize, each a button
// that runs its claim action. A sub-cell draws a TrackPrizeCellView::PrizeData:
// the picture (through a loader while it downloads) placed on the reference
// rectangle of its kind, title, subtitle, rerolls and claimed check mark,
// and plays its ripple when claimable. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/asset_promise.h"
#include "assets/items/asset_promise_usecase.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sequence_director.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/screens/progression/reward_track_data.h"

namespace progression {

class TrackTitleCellView : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _lockBar;
  engine::Weak<ui::Image> _backgroundImage;
  engine::Weak<ui::Image> _divisionBar;

  void Setup(bool locked, engine::Color background, engine::Color division_bar);
};

class TrackBottomCellView : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _backgroundImage;
  engine::Weak<ui::Image> _divisionBar;

  void Setup(engine::Color background, engine::Color division_bar);
};

enum class TrackPrizeType : int32_t { Chest = 0, Skin = 1, Item = 2, HardCurrency = 3, SoftCurrency = 4 };

// What a prize sub-cell shows.
struct TrackPrizeData {
  // Null: no picture.
  assets::AssetPromisePtr<assets::SpriteAsset> Sprite;
  std::optional<engine::Sprite> Currency;
  std::string Title;
  std::string Subtitle;
  RewardTrackPrizeState State = RewardTrackPrizeState::Locked;
  bool HasBigSprite = false;
  int32_t MaxNumberOfRerolls = 0;
  TrackPrizeType Type = TrackPrizeType::Chest;
};

class TrackPrizeSubCellView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _prizeImage;
  engine::Weak<framework::widgets::CircularLoaderView> _loaderView;
  engine::Weak<ui::RectTransform> _prizeImageHolder;
  engine::Weak<engine::GameObject> _backgroundGlow;
  engine::Weak<ui::SequenceDirector> _animation;
  engine::Weak<engine::GameObject> _rerollsHolder;
  engine::Weak<ui::Text> _rerollsLabel;
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Text> _subtitle;
  engine::Weak<ui::Image> _currencyIcon;
  engine::Weak<engine::GameObject> _claimedCheck;
  engine::Weak<ui::RectTransform> _rippleHolder;
  engine::Weak<ui::RectTransform> _ripple;
  engine::Weak<ui::SequenceDirector> _rippleAnimation;
  // Where the picture of a skin, a bag and coins goes.
  engine::Weak<ui::RectTransform> _skinReference;
  engine::Weak<ui::RectTransform> _chestReference;
  engine::Weak<ui::RectTransform> _softCurrencyReference;
  engine::Weak<ui::Button> _button;

  // Shows `data`; a press runs `claim` (may be empty).
  void Setup(const TrackPrizeData& data, bool premium, std::function<void()> claim);
  // The ripple: shifted by `offset` (list units, along x) from the centre.
  void PlayAnimations(float offset);
  float RippleHolderWidth() const;
  // World position of the picture, where claimed currencies fly from.
  engine::Vector3 PrizeImagePosition() const;

 protected:
  void Awake() override;

 private:
  void Clicked();

  // Frame-loop state.
  std::unique_ptr<assets::SpritePromiseImageWrapper> _imageWrapper;
  std::function<void()> _claim;
  // The picture's own rectangle, for the kinds without a reference.
  std::optional<engine::Vector2> _ownSize;
  std::optional<engine::Vector2> _ownPosition;
};

class TrackPrizeCellView : public ui::RecyclingListCell {
 public:
  using PrizeData = TrackPrizeData;
  // Why 1 s: the ripples start once the list has settled after a load.
  static constexpr float kRippleDelaySeconds = 1.0f;

  // ---- Template fields ----
  engine::Weak<TrackPrizeSubCellView> _premium;
  engine::Weak<TrackPrizeSubCellView> _free;
  engine::Weak<ui::Text> _levelLabel;
  engine::Weak<ui::Image> _tierBadge;
  engine::Weak<engine::GameObject> _bonusMilestoneIcon;
  engine::Weak<ui::Image> _backgroundImage;
  engine::Weak<ui::Image> _divisionBar;
  engine::Weak<engine::GameObject> _lockBar;
  engine::Weak<ui::SequenceDirector> _unlockAnimation;

  // The level part: the bonus icon for `number` 0, else the number; the
  // tier badge; the lock bar; the colours.
  void SetupLevel(int32_t number, std::optional<engine::Sprite> tier_badge, bool lock_bar, engine::Color background,
                  engine::Color division_bar);
  void SetLockBar(bool shown);
  // After kRippleDelaySeconds, while the cell still shows `data_index`,
  // each side in `premium` / `free` state Unlocked ripples (towards each
  // other when both do). A later call or StopDelayedAnimation cancels it.
  void StartDelayedAnimation(int32_t data_index, RewardTrackPrizeState premium, RewardTrackPrizeState free);
  void StopDelayedAnimation() { _delayed.Kill(); }
  // The lock bar shown and the unlock animation played.
  void PlayUnlock();

 protected:
  void OnDestroy() override { _delayed.Kill(); }

 private:
  // Frame-loop state.
  ui::Tween _delayed;
};

}  // namespace progression
