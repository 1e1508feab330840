#pragma once

// SmallRewardView is one reward cell of the piggy-bank summary: the reward's
// icon alone or as a pair, its amount ("{0:N0}", or "x{0:N0}" for the
// formatted kind) and an optional title with its gradient. The icon
// promise goes to all three icon images at once; a late picture reaches no
// destroyed cell. A cell without a title ignores the title setters.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace shop {

class SmallRewardView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _singleRewardIcon;
  engine::Weak<ui::Image> _doubleRewardIconLeft;
  engine::Weak<ui::Image> _doubleRewardIconRight;
  engine::Weak<engine::GameObject> _singleRewardsRoot;
  engine::Weak<engine::GameObject> _doubleRewardsRoot;
  engine::Weak<ui::Text> _rewardAmount;
  // Optional.
  engine::Weak<ui::Text> _title;
  engine::Weak<framework::widgets::CustomRotatedGradient> _gradient;

  void SetRewardIcon(const assets::SpritePromisePtr& icon);
  void SetRewardAmount(int32_t amount);
  void SetFormattedRewardAmount(int32_t amount);
  void SetIsSingleRewardLayout(bool single);
  // An empty title hides it.
  void SetTitle(const std::string& title);
  void SetTitleGradient(const engine::Gradient& gradient);
  void SetShowTitle(bool show);
  void SetRewardAmountColor(engine::Color color);
  // 1 or more: the title's width (its height kept).
  void SetExpandedSize(int32_t width);

 protected:
  void OnDestroy() override;

 private:
  void MakeWrappers();

  std::unique_ptr<assets::SpritePromiseImageWrapper> _single;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _left;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _right;
};

}  // namespace shop
