#pragma once

// The views of a deck. DeckView holds one card per item slot (seven item
// cards, Character to Workout, and the string card) and reports taps by
// slot, in the deck-home layout (copies and upgrade progress) or the
// profile layout. DeckTabItem is one numbered tab of the deck tab bar,
// showing its index + 1; only an unselected tab can be tapped.
// DeckStatsView tints the deck stats panel with a tour's colours. Their
// parts are set in the view templates. Frame-loop only.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "gameplay_data/item_config.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/item_card_view.h"

namespace team {

class DeckView : public engine::Component {
 public:
  using ItemType = gameplay_data::ItemType;
  using TapAction = std::function<void(ItemType)>;
  using Rarity = economy::ItemCardView::Rarity;
  using Attributes = economy::ItemCardView::Attributes;
  using SpritePromise = economy::ItemCardView::SpritePromise;
  // The item slots, Character (0) to Workout (6); String (7) is the string card.
  static constexpr size_t kItemSlots = 7;

  // ---- Template fields ----
  std::array<engine::Weak<economy::ItemCardView>, kItemSlots> _itemCards;
  engine::Weak<economy::ConsumableCardView> _stringCard;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;
  // Optional: when set it replaces the enter effect.
  engine::Weak<ui::ClipPlayer> _popUpAnimation;

  // The slot's item card; null for String or any other value.
  economy::ItemCardView* GetItemCardByType(ItemType type) const;
  void SetupDeckHomeCard(bool enabled, ItemType type, SpritePromise art, const Attributes& attributes, Rarity rarity,
                         int32_t level, int32_t copiesOwned, int32_t copiesForUpgrade, bool isMaxLevel,
                         const std::string& cardName, TapAction onTap);
  void SetupProfileCard(bool enabled, ItemType type, SpritePromise art, const Attributes& attributes, Rarity rarity,
                        int32_t level, bool isMaxLevel, TapAction onTap);
  void SetupConsumableDeckHomeCard(bool enabled, const std::string& name, int32_t count, bool isConsumable,
                                   SpritePromise art, SpritePromise background, TapAction onTap);
  void SetupConsumableProfileCard(bool enabled, const std::string& name, int32_t count, bool isConsumable,
                                  SpritePromise art, SpritePromise background, TapAction onTap);
  // Each type's card moves last among its siblings, in list order.
  void SetDeckOrder(std::span<const ItemType> order);
  // The slot's card (the string card for String); null for no card.
  engine::Transform* GetCardTransform(ItemType type) const;
  ui::Image* GetCardHighLightImage(ItemType type) const;
  // The animation when the template has one (the delay ignored), else the
  // enter effect after `delay`.
  void PlayPopUpAnimation(double delay);
  // The profile screens call it when cards are copied into a deck slot: nothing to show.
  void CopyCardsAnimation() {}

 private:
  engine::GameObject* CardObject(ItemType type) const;
};

class DeckTabItem : public engine::Component {
 public:
  using ClickAction = std::function<void(int32_t)>;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _selectedContainer;
  engine::Weak<ui::Text> _selectedIndexLabel;
  engine::Weak<engine::GameObject> _unselectedContainer;
  engine::Weak<ui::Text> _unselectedIndexLabel;
  engine::Weak<framework::widgets::AnimatedButton> _unselectedButton;

  void Setup(int32_t index, ClickAction onClick);
  void SetSelected(bool selected);
  bool IsSelected() const { return _selected; }
  int32_t Index() const { return _index; }
  void OnTabSelected();

 protected:
  void Awake() override;

 private:
  int32_t _index = 0;
  ClickAction _onClick;
  bool _selected = false;
};

class DeckStatsView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _topLeftBackground;
  engine::Weak<ui::Image> _topBackground;
  engine::Weak<ui::Image> _mainBackground;

  void SetColors(engine::Color main, engine::Color dark, engine::Color light);
};

}  // namespace team
