#pragma once

// The strings screen of the Team tab: one string card per string the
// player holds a record of and may see (the shop sells its pack, or it has
// copies, or it is the active deck's string), in the strings' art order,
// the equipped one marked. A tap opens the string info popup (the rookie
// string's own variant for the rookie string) with the shop's packs of that
// string and an equip button: a pack bought with gems shows its copies on
// the popup and on the card at once, before the server answers, and its
// analytics go out on the answer; gems short records the refusal and opens
// the gems promotion over the popup. Equipping sends the equip and redraws
// every card. Present lays the wallet bar over the screen and switches the
// hub's 3D camera off once the content is in; closing and Dismiss switch it
// back on. The tutorial's variant overrides Setup, CardClosed, CardOpened
// and CardClicked. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_item_info.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/economy/shop_consumable_info.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/team/team_view_controller_factory.h"

namespace team {

class EquipConsumableView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _categoryName;
  engine::Weak<engine::GameObject> _cardsHolder;
  // The card's template (a ConsumableCardView).
  std::string _cardTemplate;
  engine::Weak<ui::Button> _closeButtonControl;
  engine::Weak<ui::Image> _closeButton;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<framework::effects::FxActionPlayer> _contentTransitionEnter;

  // A new card from the template, set up for the deck's list.
  economy::ConsumableCardView* AddConsumable(assets::SpritePromisePtr sprite, assets::SpritePromisePtr background,
                                             const std::string& name, int32_t copiesOwned, bool isConsumable,
                                             bool isEquipped);
  void SetCategoryName(const std::string& name);
  void SetCloseHandler(Action close) { _closeHandler = std::move(close); }
  // The enter effect at once, the content's at half of its length, `contentIn` when the content is in.
  void TransitionEnter(Action contentIn);
  // The enter effect in reverse, then `completion`.
  void TransitionExit(Action completion);
  // Every live card's own enter effect after `delay`.
  void PlayCardsPopUpAnimation(double delay);
  ui::Image* CloseButton() const { return _closeButton.Get(); }

  // ---- Test hooks ----
  std::vector<economy::ConsumableCardView*> Cards() const;
  economy::ConsumableCardView* EquippedCard() const { return _equippedCard.Get(); }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Weak<economy::ConsumableCardView>> _cards;
  engine::Weak<economy::ConsumableCardView> _equippedCard;
  Action _closeHandler;
};

// What the screen works with. REQUIRES: every reference, and every pointer
// given, outlives the screen; the clients are set.
struct EquipConsumableViewControllerDependencies {
  ITeamViewControllerFactory& screens;
  assets::IBasicItemAssetFactory& itemAssets;
  const assets::ItemAttributeFactory& itemAttributes;
  const gameplay_data::IItemConfigCollection& itemConfigs;
  const metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  std::shared_ptr<metagame::IPlayerClient> playerClient;
  std::shared_ptr<metagame::IShopClient> shopClient;
  telemetry::IAnalytics& analytics;
  // The hub's 3D camera rig and wallet bar; either may be null.
  main_hub::MainHubCamera* camera = nullptr;
  shared::IWalletViewController* wallet = nullptr;
};

class EquipConsumableViewController : public framework::ViewControllerImplementation<EquipConsumableView> {
 public:
  using Action = std::function<void()>;
  using QuantityAction = std::function<void(int32_t copiesOwned)>;
  using Popup = economy::ConsumableInfoViewController;

  static constexpr const char* kTitleKey = "shop_section_strings_title";
  static constexpr const char* kLocation = "EquipConsumable";
  static constexpr const char* kEquipLocation = "Equip Consumable Card Info View";
  static constexpr const char* kGemsVariationPrefix = "ConsumablePackOn";
  static constexpr const char* kNotEnoughGems = "NotEnoughGems";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  EquipConsumableViewController(engine::World& world, const std::string& viewTemplate,
                                EquipConsumableViewControllerDependencies dependencies);

  // Keeps the close action and builds the list; the item type is not used.
  virtual void Setup(gameplay_data::ItemType itemType, Action close);
  // Opens the string's info popup with this screen's own actions.
  virtual void CardClicked(const gameplay_data::ItemConfig& config, const gameplay_data::PlayerItemInfo& owned,
                           economy::ConsumableCardView& card, bool isConsumable);
  // The popup flow; the gem popup actions (either may be empty) run when a
  // gems promotion it opened closes or opens.
  void CardClickedCallback(const gameplay_data::ItemConfig& config, const gameplay_data::PlayerItemInfo& owned,
                           QuantityAction setOwnedQuantity, Action equip, Action gemPopupClose, Action gemPopupOpen);
  // After the popup is presented, and when it closes: nothing here.
  virtual void CardOpened(Popup& /*popup*/) {}
  virtual void CardClosed() {}

  void Present() override;
  void Dismiss() override;
  void Back() override { Close(); }
  // The camera back on, the enter effect in reverse, then the close action.
  void Close();

  // One pack offer per shop pack whose first reward item is the string.
  std::vector<economy::ShopConsumableInfo> GetConsumablesInfo(const std::string& stringId) const;

  // ---- Test hooks ----
  economy::ConsumableCardView* CardOf(const std::string& itemId) const;
  // The ids listed, in order.
  const std::vector<std::string>& ListedIds() const { return _listed; }

 protected:
  const EquipConsumableViewControllerDependencies& Services() const { return _d; }
  // The equip request, then every card redrawn.
  void EquipCardClicked(const gameplay_data::ItemConfig& config);
  // Redraws `card` with a new quantity (while it lives), as the tapped record stood.
  static QuantityAction RefreshCard(economy::ConsumableCardView& card, bool equipped, bool isConsumable);

 private:
  struct Cell {
    engine::Weak<economy::ConsumableCardView> card;
    bool isConsumable = false;
  };

  void SetupAllCards();
  void UpdateAllCards();
  void BuyPack(const economy::ShopConsumableInfo& offer, const std::weak_ptr<Popup>& popup,
               const QuantityAction& setOwnedQuantity, const Action& gemPopupClose, const Action& gemPopupOpen);
  std::string EquippedStringId() const;
  void SetCamera(bool active);

  // Fixed after construction.
  const EquipConsumableViewControllerDependencies _d;
  // Frame-loop state.
  Action _closeCallback;
  std::map<std::string, Cell> _itemIdToCell;
  std::vector<std::string> _listed;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace team
