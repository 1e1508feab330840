#pragma once

// The bought-strings animation of the string info popup: after a purchase,
// ⌊multiplier × 6⌋ cards fly from the bought pack cell into the owned count,
// the first waiting n × 0.05 s and each next one 0.05 s less; each landing
// adds its share of the copies bought to the count, which shows the sum
// rounded half to even as "x{0}" and bounces while an even number (at least
// two) is still flying; once none is left the count glows, in the first
// frame after the last landing. Counters carry over between purchases in one
// popup: each animates from the last target. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/screens/economy/shop_consumable_inner_view_cell.h"

namespace economy {

class ShopBuyConsumableAnimationCard : public engine::Component {
 public:
  using Landed = std::function<void(ShopBuyConsumableAnimationCard&)>;

  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> _animation;
  engine::Weak<ui::Text> _quantity;
  engine::Weak<ui::Image> _image;
  engine::Weak<framework::widgets::CircularLoaderView> _loader;
  engine::Weak<engine::GameObject> _card;
  engine::Weak<engine::GameObject> _origin;

  // The share of the copies bought that this card adds when it lands.
  float QuantityValue = 0.0f;

  // Card and origin at `start`, the quantity as plain text, the art (with
  // the loader while it downloads), then the animation after `delay`;
  // `landed` when it ends.
  void Play(engine::Vector3 start, double delay, int32_t quantity, assets::SpritePromisePtr art, float share,
            Landed landed);

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<assets::SpritePromiseImageWrapper> _wrapper;
};

class ShopBuyConsumableAnimationManager : public engine::Component {
 public:
  using QuantityUpdated = std::function<void(int32_t shownCount)>;

  static constexpr int32_t c_CardsPerAnimationGroup = 6;
  static constexpr double kCardDelayStep = 0.05;
  // Why 55: the cards leave from the top of the pack cell's card, not its centre.
  static constexpr float kCardStartLift = 55.0f;

  // ---- Template fields ----
  engine::Weak<ui::Text> _lblCardQuantity;
  // The flying card's template (a ShopBuyConsumableAnimationCard) and where its copies go.
  std::string _animationCard;
  engine::Weak<engine::GameObject> _animationCardParent;
  engine::Weak<framework::effects::FxActionPlayer> _animationEquipQuantityBounce;
  engine::Weak<framework::effects::FxActionPlayer> _animationEquipQuantityGlow;
  engine::Weak<framework::effects::FxActionPlayer> _animationGlow;

  // The shown count and the target both become `ownedCopies`.
  void Setup(int32_t ownedCopies);
  // Flies the copies from the last target up to `newOwnedCopies` out of
  // `boughtCell`; `quantityUpdated` hears the shown count after each landing.
  void CardsBuyStart(int32_t newOwnedCopies, float cardMultiplier, const ShopConsumableInnerViewCell& boughtCell,
                     QuantityUpdated quantityUpdated);

  // The nearest integer, halves to the even one.
  static int32_t RoundHalfToEven(float value);

  // ---- Test hooks ----
  bool AnimationRunning() const { return _animationRunning; }
  float CurrentNumberOfCards() const { return _currentNumberOfCards; }
  int32_t CardsInFlight() const { return _currentNumberOfCardsInFlight; }
  int32_t CardsTarget() const { return _currentNumberOfCardsTarget; }

 protected:
  void Update() override;

 private:
  void CreateCard(engine::Vector3 start, double delay, const ShopConsumableInnerViewCell& cell, float share);
  void CardLanded(ShopBuyConsumableAnimationCard& card);

  bool _animationRunning = false;
  float _currentNumberOfCards = 0.0f;
  int32_t _currentNumberOfCardsInFlight = 0;
  int32_t _currentNumberOfCardsTarget = 0;
  QuantityUpdated _onQuantityUpdated;
};

}  // namespace economy
