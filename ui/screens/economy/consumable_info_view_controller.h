#pragma once

// The string info popup: a string's name, the copies owned (or the infinity
// sign of an unlimited string), the active deck's racket strung with it,
// its attribute chips, the packs the shop sells of it (fewest strings
// first) and, when the opener asks for it, an equip button with its states.
// The popup buys nothing: a tap on a pack goes to the opener's pack action,
// and the opener tells UpdateInformation what arrived, which flies the
// copies from the pack cell into the count. It lays the wallet bar over
// itself while shown and closes after its entry effect has played in
// reverse. Two templates, the rookie string's and every other's, share this
// controller. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "metagame/caches/inventory_cache.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/ui_item_builders.h"
#include "ui/screens/economy/consumable_popup_parts.h"
#include "ui/screens/economy/shop_buy_consumable_animation_manager.h"
#include "ui/screens/economy/shop_consumable_info.h"
#include "ui/screens/economy/shop_consumable_inner_view_cell.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace economy {

// What the shop's purchase flow needs of an open string popup.
class IShopConsumableBuy {
 public:
  virtual ~IShopConsumableBuy() = default;
  // The wallet bar's fly-in; null without a wallet.
  virtual main_hub::ICurrencyAnimator* GetCurrencyAnimator() = 0;
  // The popup, over which a gems promotion is presented.
  virtual framework::ViewController& GetViewController() = 0;
  // Plays the arrival of `quantityAdded` copies, `ownedCopies` now owned.
  virtual void UpdateInformation(int32_t quantityAdded, int32_t ownedCopies, bool isConsumable) = 0;
};

class ConsumableInfoView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::widgets::UIRacketBuilder> _consumable3DImage;
  engine::Weak<ui::Text> _consumableName;
  engine::Weak<ui::Text> _consumableQuantity;
  engine::Weak<ui::HorizontalLayoutGroup> _consumableQuantityHolder;
  engine::Weak<engine::GameObject> _inifityQuantity;
  engine::Weak<framework::widgets::CustomRotatedGradient> _textGradient;
  engine::Gradient _normalQuantityGradient;
  engine::Gradient _zeroQuantityGradient;
  engine::Weak<ui::Button> _enabledEquipButton;
  engine::Weak<ui::Button> _disabledEquipButton;
  engine::Weak<engine::GameObject> _equippedState;
  engine::Weak<engine::GameObject> _equippedZeroState;
  engine::Weak<ui::Image> _equipButton;
  engine::Weak<ui::Button> _closeButtonControl;
  engine::Weak<ui::Image> _closeButton;
  engine::Weak<engine::GameObject> _buyMoreLabel;
  engine::Weak<engine::GameObject> _buyMoreHolder;
  engine::Weak<engine::GameObject> _consumableCardsHolder;
  // The pack cell's template (a ShopConsumableInnerViewCell).
  std::string _consumableCellTemplate;
  engine::Weak<engine::GameObject> _consumableAttributesHolder;
  // The chip's template (a ConsumableAttributeView).
  std::string _consumableAttributeTemplate;
  engine::Weak<engine::GameObject> _tooltipHolder;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  // Optional.
  engine::Weak<ShopBuyConsumableAnimationManager> _animationManager;

  // The count ("x{0:N0}", or the infinity sign), the racket, the equip
  // area; keeps both actions and starts the animation at `ownedCopies`.
  // The description is not shown, nor does showMyQuantity change the count.
  void Setup(const std::string& name, const std::string& description, int32_t ownedCopies, const std::string& stringId,
             assets::IBasicItemAssetFactory& itemAssets, const metagame::IInventoryCacheReadonly& inventory,
             Action onClose, Action onEquip, bool showEquipButton, bool equipped, bool isUnlimited,
             bool showMyQuantity);
  void SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes);
  // One cell per pack, fewest strings first, each reporting to `action`;
  // no pack hides the buy-more label and holder.
  void SetupConsumableCards(std::vector<ShopConsumableInfo> packs, const ShopConsumableCellAction& action);
  void UpdateEquipButton(int32_t ownedCopies, bool isConsumable);
  void UpdateInformation(int32_t quantityAdded, int32_t ownedCopies, bool isConsumable);
  // Every pack cell's entry effect after `delay`.
  void PlayBuyMoreAnimation(double delay);
  void TransitionEnter(Action completion = nullptr);
  // The entry effect in reverse; a second call while it plays adds nothing.
  void TransitionExit(Action completion);

  // ---- Test hooks ----
  std::vector<ShopConsumableInnerViewCell*> PackCells() const;
  std::vector<ConsumableAttributeView*> Chips() const { return _chips.Chips(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Close();
  void Equip();

  ConsumableChips _chips;
  std::vector<engine::Weak<ShopConsumableInnerViewCell>> _consumableList;
  bool _equipped = false;
  bool _showEquipButton = false;
  Action _onCloseCallback;
  Action _onEquipCallback;
  ui::RectOffset _quantityHolderPadding;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
};

class ConsumableInfoViewController final : public framework::ViewControllerImplementation<ConsumableInfoView>,
                                           public IShopConsumableBuy {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). `wallet` may be null; REQUIRES: one given outlives the popup.
  ConsumableInfoViewController(engine::World& world, const std::string& viewTemplate,
                               shared::IWalletViewController* wallet, bool showMyStrings);

  void SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes);
  // `isUnlimited`: the string is not consumable; `equipped`: it is the active deck's.
  void SetupConsumable(const std::string& name, const std::string& description, int32_t ownedCopies,
                       const std::string& stringId, assets::IBasicItemAssetFactory& itemAssets,
                       const metagame::IInventoryCacheReadonly& inventory, std::vector<ShopConsumableInfo> packs,
                       const ShopConsumableCellAction& packAction, bool showEquipButton, bool equipped,
                       bool isUnlimited);
  // Either may be empty.
  void SetCallbacks(Action onClose, Action onEquip);

  // The bar on the view, then the entry effect.
  void Present() override;
  // The bar off the view.
  void Dismiss() override;
  void Back() override { Close(); }
  // The entry effect in reverse, then the close action.
  void Close();
  ui::Image* GetCloseButton() const;
  ui::Image* GetEquipButton() const;

  // ---- IShopConsumableBuy ----
  main_hub::ICurrencyAnimator* GetCurrencyAnimator() override { return _walletcVc; }
  framework::ViewController& GetViewController() override { return *this; }
  void UpdateInformation(int32_t quantityAdded, int32_t ownedCopies, bool isConsumable) override;

 private:
  shared::IWalletViewController* const _walletcVc;
  const bool _showMyStrings;
  Action _onCloseCallback;
  Action _onEquipCallback;
  // The view's actions reach the controller only while it lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
