#pragma once

// The string card and its companions. ConsumableCardView shows a string's
// icon (flat, or in perspective over a racket), a background, a name, its
// copies as "x{0:N0}" (or the infinity sign for an unlimited string the
// player owns) and the equipped, equipped-with-none and recommended tags;
// one setup mode per screen, each from the same reset. ConsumableAttributeView
// is one attribute chip of a string, coloured by its tier, with a tooltip.
// CurrencyCardView is a coin or gem reward card. None holds player state;
// picture callbacks end with the card. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace economy {

class ConsumableCardView : public engine::Component {
 public:
  using SpritePromise = assets::SpritePromisePtr;
  // Why 40: the profile card's name band covers the icon's lower part.
  static constexpr float kProfileIconLift = 40.0f;

  // ---- Template fields ----
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Image> _cardHighlightImage;
  engine::Weak<ui::Image> _stringRegularImage;
  engine::Weak<ui::Image> _stringPerspectiveImage;
  engine::Weak<ui::Image> _racketImage;
  engine::Weak<ui::Image> _cardBackground;
  engine::Weak<framework::widgets::CircularLoaderView> _loaderView;
  std::optional<engine::Sprite> _cardBlueBackground;
  std::optional<engine::Sprite> _cardGreenBackground;
  engine::Weak<engine::GameObject> _defaultBorder;
  engine::Weak<engine::GameObject> _borderWithBottom;
  engine::Weak<ui::Text> _topLabel;
  engine::Weak<ui::Text> _bottomLabel;
  engine::Weak<framework::widgets::CustomRotatedGradient> _topTextGradient;
  engine::Gradient _topTextDefaultColor;
  engine::Weak<ui::Text> _quantityTopLabel;
  engine::Weak<engine::GameObject> _quantityTopHolder;
  engine::Weak<ui::Text> _quantityBottomLabel;
  engine::Weak<engine::GameObject> _quantityBottomHolder;
  engine::Weak<engine::GameObject> _infinityTopHolder;
  engine::Weak<engine::GameObject> _infinityBottomHolder;
  engine::Weak<engine::GameObject> _quantityTopGeralHolder;
  engine::Weak<engine::GameObject> _quantityBottomGeralHolder;
  engine::Weak<ui::Image> _equippedTag;
  engine::Weak<ui::Image> _equippedZeroTag;
  engine::Weak<ui::Image> _recommendedTag;
  engine::Color _equippedDefaultColor = engine::Color::White();
  engine::Color _equippedZeroColor = engine::Color::Red();
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // ---- Modes (an absent background takes the default one named) ----
  void SetupDeckInternalCard(SpritePromise itemSprite, SpritePromise customBackground, bool isEquipped,
                             const std::string& itemName, int32_t copiesOwned, bool isConsumable);
  // The background (a plain sprite) is not shown.
  void SetupDeckPopupCard(SpritePromise itemSprite, std::optional<engine::Sprite> customBackground, bool isEquipped,
                          int32_t copiesOwned, bool isConsumable);
  void SetupDeckPopupInfoCard(SpritePromise itemSprite);
  // copiesEarned is not shown.
  void SetupBagOpeningCard(SpritePromise itemSprite, SpritePromise customBackground, int32_t copiesEarned);
  void SetupSummaryCard(SpritePromise itemSprite, SpritePromise customBackground, const std::string& itemName,
                        int32_t copiesEarned);
  void SetupDeckHomeCard(SpritePromise itemSprite, SpritePromise customBackground, const std::string& itemName,
                         int32_t copiesOwned, bool isConsumable);
  void SetupProfileCard(SpritePromise itemSprite, SpritePromise customBackground, const std::string& itemName,
                        int32_t copiesOwned, bool isConsumable);
  void SetupMatchLogCard(SpritePromise itemSprite, SpritePromise customBackground);
  void SetupShopCard(SpritePromise itemSprite, SpritePromise customBackground, const std::string& itemName,
                     int32_t quantity, bool changeBackground);
  void SetupShopInnerCard(SpritePromise itemSprite, SpritePromise customBackground);
  void SetupMatchMakingCard(SpritePromise itemSprite, SpritePromise customBackground, const std::string& itemName,
                            int32_t copiesOwned, bool isConsumable, bool isEquipped, bool recommended);
  void SetupTournamentBagCard(SpritePromise itemSprite, const std::string& itemName, int32_t quantity);

  // ---- Other operations ----
  void SetImageWrapper();
  void SetupClickCallback(std::function<void()> action);
  // Tags, then the count: the infinity sign for an unlimited string owned,
  // else the count coloured for (quantity, isEquipped).
  void UpdateState(bool isEquipped, bool isConsumable, int32_t quantity, bool recommended);
  void SetupEquipped(int32_t quantity, bool isConsumable);
  void SetupRecommended();
  void SetupNotEquipped();
  void SetQuantity(int32_t quantity, bool equipped);
  void SetInfinity();
  void SetTopText(const std::string& text, const engine::Gradient* gradient = nullptr);
  void SetBottomText(const std::string& text);
  void SetRegularImage(SpritePromise promise);
  void SetPerspectiveImage(SpritePromise promise);
  void SetBackground(SpritePromise promise);
  void SetBorderBottom(bool atTop);
  void TransitionEnter(double delay, std::function<void()> action);

  ui::Image* CardHighlight() const { return _cardHighlightImage.Get(); }
  ui::Image* ActiveTag() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetupBase();
  void SetBackgroundOrDefault(SpritePromise promise, const std::optional<engine::Sprite>& fallback);
  void SetCountColor(engine::Color color);

  std::function<void()> _buttonCallback;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _stringRegularImageWrapper;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _stringPerspectiveImageWrapper;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _cardBackgroundWrapper;
  // The flat icon's anchored position before the profile mode first lifted it; only that mode moves it.
  std::optional<engine::Vector2> _regularIconTemplatePosition;
  engine::Subscription tap_;
};

class ConsumableAttributeView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Button> _attributeButton;
  engine::Weak<ui::Text> _attributeName;
  engine::Weak<ui::Text> _attributeTier;
  engine::Weak<ui::Image> _attributeIcon;
  // Template of the tooltip (a TooltipAttributeView on its root).
  std::string _tooltipTemplate;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<framework::widgets::CustomRotatedGradient> CardBorderRotatedGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> CardBackgroundRotatedGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> CardSpeedlineRotatedGradient;
  engine::Gradient Tier1BorderRotatedGradient, Tier1BackgroundRotatedGradient, Tier1SpeedlineRotatedGradient;
  engine::Gradient Tier2BorderRotatedGradient, Tier2BackgroundRotatedGradient, Tier2SpeedlineRotatedGradient;
  engine::Gradient Tier3BorderRotatedGradient, Tier3BackgroundRotatedGradient, Tier3SpeedlineRotatedGradient;

  // Name (upper case), icon, "attribute_tier" and, for tiers 1 to 3, the
  // tier's three gradients; the chip then ignores taps until SetupTooltip.
  void SetupAttribute(const assets::ItemAttributeData& attribute, bool displayName, bool displayTier);
  void SetupTooltip(engine::GameObject* holder);
  // Opens the tooltip anchored right, only once a holder is set.
  void ShowTooltip();
  // Does nothing; the action is not called.
  void TransitionEnter(double /*delay*/, const std::function<void()>& /*action*/) {}

 protected:
  void Awake() override;
  void OnDestroy() override { tap_.Reset(); }

 private:
  std::optional<assets::ItemAttributeData> _attribute;
  engine::Weak<engine::GameObject> _tooltipHolder;
  engine::Subscription tap_;
};

class CurrencyCardView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Image> _cardHighlightImage;
  engine::Weak<ui::Text> _currencyQuantity;
  engine::Weak<ui::Image> _currencyIcon;
  engine::Weak<ui::Image> _currencyImage;
  std::optional<engine::Sprite> _coinSprite;
  std::optional<engine::Sprite> _gemSprite;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  void SetupTournamentBagCurrency(std::optional<engine::Sprite> image, const std::string& quantity,
                                  bool isSoftCurrency);
  // Only kept: the card has no tap listener of its own.
  void SetupClickCallback(std::function<void()> action);
  void TransitionEnter(double delay, std::function<void()> action);

  ui::Image* CardHighlight() const { return _cardHighlightImage.Get(); }

 private:
  std::function<void()> _buttonCallback;
};

}  // namespace economy
