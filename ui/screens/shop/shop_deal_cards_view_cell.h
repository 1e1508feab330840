#pragma once

// The cells of the daily deals section. ShopCardsInfo is one deal as a cell
// shows it; ShopDealCardsViewCell the part both kinds share: the tap target,
// the normal and sold-out looks of the buy button, the veil, the purchase
// loading overlay and the entry effect. ShopItemCardsViewCell is a card for
// sale (its item card, gem price and locked look), ShopGiftCardsViewCell a
// free gift (a bag, cards, gems or coins).
//
// A tap hands the record and the cell to the installed handler, except on a
// sold-out card cell, which drops its handler; a claimed gift keeps
// reporting taps so the shop can answer that it is claimed. A disabled cell
// takes no taps and shows its loading overlay. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "gameplay_data/item_config.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/purchase_loading_modal.h"
#include "ui/screens/economy/item_card_view.h"

namespace shop {

struct ShopCardsInfo {
  std::string packId;
  // None for bag and currency gifts and for an item the catalogue lacks.
  std::optional<std::string> itemId;
  std::string title;
  assets::SpritePromisePtr sprite;
  // Gems asked for the next purchase; 0 for gifts, -1 for an unknown item.
  int32_t price = 0;
  int32_t cardsAvailableToPurchase = 0;
  bool purchaseLimitReached = false;
  int32_t level = 0;
  int32_t maxLevel = 0;
  int32_t copiesOwned = 0;
  // -1 at the last level.
  int32_t copiesForUpgrade = 0;
  std::vector<assets::ItemAttributeData> attributes;
  gameplay_data::ItemRarity cellRarity = gameplay_data::ItemRarity::COMMON;
  gameplay_data::ItemType cellType = gameplay_data::ItemType::Character;
  bool owned = false;
  bool freeGift = false;
  int32_t giftQuantity = 0;
  std::string chestType;
  // A bag gift's tour as shown, else empty.
  std::string tourId;
  int32_t gems = 0;
  int32_t coins = 0;
  std::string minTour;
};

class ShopDealCardsViewCell;
using OnDealCardClicked = std::function<void(const ShopCardsInfo&, ShopDealCardsViewCell*)>;

class ShopDealCardsViewCell : public engine::Component {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Button> _cellButton;
  engine::Weak<engine::GameObject> _enabledButton;
  engine::Weak<engine::GameObject> _disabledButton;
  engine::Weak<engine::GameObject> _disabledOverlay;
  engine::Weak<framework::widgets::PurchaseLoadingModal> _loadingOverlay;
  engine::Weak<framework::effects::FxActionPlayer> _transition;

  // Stores the record and shows the normal buy button.
  virtual void Setup(const ShopCardsInfo& info);
  // Bound to the cell's button in its template: the handler with the record
  // and the cell, unless the cell is sold out.
  virtual void Clicked();
  // The sold-out look; the handler is dropped.
  virtual void SetLimitReached();

  void SetupCallback(OnDealCardClicked callback) { _clickCallback = std::move(callback); }
  void SetDisabled(bool disabled);
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

  bool IsFreeGift() const { return _cellInfo.freeGift; }
  const ShopCardsInfo& CellInfo() const { return _cellInfo; }

 protected:
  void ShowSoldOut();

  ShopCardsInfo _cellInfo;
  OnDealCardClicked _clickCallback;
};

class ShopItemCardsViewCell final : public ShopDealCardsViewCell {
 public:
  // ---- Template fields ----
  engine::Weak<economy::ItemCardView> _itemCardView;
  engine::Weak<ui::Text> _textPrice;
  engine::Weak<engine::GameObject> _lockedCard;
  engine::Weak<engine::GameObject> _lockedButton;
  engine::Weak<ui::Text> _minTourLabel;

  // The price, the item card; the locked look stays as it is.
  void Setup(const ShopCardsInfo& info) override;
  // The locked look with `tourLabel`, over everything else.
  void SetLocked(const std::string& tourLabel);

  const std::string& MinTour() const { return _minTour; }
  bool IsLocked() const { return _locked; }

 private:
  std::string _minTour;
  bool _locked = false;
};

class ShopGiftCardsViewCell final : public ShopDealCardsViewCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _giftSprite;
  engine::Weak<framework::widgets::CircularLoaderView> _loaderView;
  engine::Weak<ui::Text> _giftQuantity;
  engine::Weak<ui::Text> _giftTextTitle;
  engine::Weak<ui::Text> _giftDescription;
  engine::Weak<ui::Text> _giftCurrencyTitle;
  engine::Weak<engine::GameObject> _hardCurrencyIcon;
  engine::Weak<engine::GameObject> _hardCurrencySprite;
  engine::Weak<engine::GameObject> _softCurrencyIcon;
  engine::Weak<engine::GameObject> _softCurrencySprite;
  engine::Weak<engine::GameObject> _itemBackground;
  engine::Weak<engine::GameObject> _nonItemBackground;
  engine::Weak<engine::GameObject> _giftTag;

  void Setup(const ShopCardsInfo& info) override;
  // Every tap reaches the handler, a claimed gift's too.
  void Clicked() override;
  // The sold-out look without the ribbon; the handler stays.
  void SetLimitReached() override;

  void OnDestroy() override;

 private:
  std::unique_ptr<assets::SpritePromiseImageWrapper> _giftSpriteWrapper;
};

}  // namespace shop
