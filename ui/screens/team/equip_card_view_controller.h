#pragma once

// The equip card screen: every item of one category, owned or not, in a
// fixed order (unlock tour, rarity, then character order), with "{0}/{1}"
// owned of all. An owned card opens the upgrade card popup, from which the
// player upgrades it with coins (the missing coins bought with gems through
// the buy-coins popup, the gems promotion when gems are short too) or equips
// it into the active deck; a card not owned tells in which tour it unlocks.
// Every change goes through the player client, which writes the caches at
// once: the card and the popup are refilled without waiting for the answer,
// and the analytics go out when it comes. The tutorial's variant derives
// from the controller and overrides its virtual steps. Frame-loop only.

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
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/team/team_view_controller_factory.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace team {

class EquipCardView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  // The cards' pop-in: each scales up from 0 in kCardPopSeconds, starting
  // kCardPopStepSeconds later per unit of grid distance from the first card.
  static constexpr float kCardPopSeconds = 0.1f;
  static constexpr float kCardPopStepSeconds = 0.025f;
  static constexpr int kGridColumns = 3;

  // ---- Template fields ----
  engine::Weak<ui::Text> _categoryName;
  engine::Weak<ui::Text> _completionLabel;
  engine::Weak<engine::GameObject> _cardContainer;
  // The card's template (an ItemCardView on its root).
  std::string _cardTemplate;
  engine::Weak<framework::widgets::AnimatedButton> _closeButton;
  engine::Weak<ui::Image> _closeButtonImage;
  engine::Weak<framework::effects::FxActionPlayer> _enterTransition;
  engine::Weak<framework::effects::FxActionPlayer> _contentEnterTransition;

  // A new card from the template in the container, appended to Cards();
  // null without a template or container.
  economy::ItemCardView* CreateCard();
  const std::vector<engine::Weak<economy::ItemCardView>>& Cards() const { return _cards; }
  void SetHeader(const std::string& categoryName, const std::string& completion);
  void SetCloseHandler(Action close) { _close = std::move(close); }
  // The enter transition at once and the content's at a third of its
  // duration; `contentEntered` when the content's ends.
  void PlayEnter(Action contentEntered);
  // The enter transition in reverse, then `completion`.
  void PlayExit(Action completion);
  void PlayCardsPopUpAnimation(float initialDelay);
  ui::Image* CloseButton() const { return _closeButtonImage.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Weak<economy::ItemCardView>> _cards;
  ui::Sequence _popIn;
  Action _close;
};

// What the sort reads of one item.
struct EquipCardSortKey {
  int32_t tourNumber = 0;
  gameplay_data::ItemRarity rarity = gameplay_data::ItemRarity::COMMON;
  bool isCharacter = false;
  int32_t characterOrder = 0;
};
// Unlock tour, then rarity, then (two characters only) character order, all ascending.
bool ComesBefore(const EquipCardSortKey& a, const EquipCardSortKey& b);

// The `TourNumber` of the item's unlock tour: 0 without one, and (logged) for a tour no tour config has.
int32_t UnlockTourNumber(const metagame::IToursConfig& tours, const gameplay_data::ItemConfig& config);

// The screen's services. REQUIRES: every reference outlives the screen and
// its requests' answers (the analytics are called from them).
struct EquipCardServices {
  framework::ISceneWireframe& wireframe;
  ITeamViewControllerFactory& screens;
  assets::IBasicItemAssetFactory& itemAssets;
  const assets::ItemAttributeFactory& itemAttributes;
  std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigs;
  const metagame::IToursConfig& toursConfig;
  const metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  std::shared_ptr<metagame::IPlayerClient> playerClient;
  // The hub's 3D camera, off while the screen covers it.
  engine::Weak<main_hub::MainHubCamera> camera;
  telemetry::IAnalytics& analytics;
  shared::IWalletViewController& wallet;
  metagame::IMetagameLocalization& texts;
};

class EquipCardViewController : public framework::ViewControllerImplementation<EquipCardView> {
 public:
  using Action = std::function<void()>;
  using ItemConfigPtr = gameplay_data::ItemConfigPtr;
  using ItemPtr = gameplay_data::PlayerItemInfoPtr;
  // (item id, completion): UpgradeItem or UpgradeItemWithGems.
  using RequestAction = std::function<void(const std::string& itemId, Action completion)>;

  static constexpr const char* kLocation = "Equip Card View";
  static constexpr const char* kUpgradeLocation = "Inventory";
  static constexpr const char* kLockedCardKey = "overlay_card_locked";
  static constexpr const char* kNotEnoughGems = "NotEnoughGems";
  static constexpr const char* kRejectBuyWithGems = "RejectBuyWithGems";
  static constexpr const char* kVariationKind = "UpgradeCard";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does); its close button runs the close sequence.
  EquipCardViewController(engine::World& world, const std::string& viewTemplate, EquipCardServices services);

  // Stores the close action and builds the list of the active deck's
  // category in the slot `itemType`.
  virtual void Setup(gameplay_data::ItemType itemType, Action closeAction);
  void UpgradeCallbackSetup(Action upgradeViewOpen, Action upgradeViewClose, Action cardInfoViewOpen,
                            Action cardInfoViewClose);
  // The open upgrade card popup's close sequence; nothing without one.
  void CloseCardInfoViewIfAlive();

  void Present() override;
  void Dismiss() override;
  void Back() override { Close(); }
  // Camera on, the reversed enter, then the owner's close action.
  void Close();

  // ---- Test hooks ----
  const std::map<std::string, engine::Weak<economy::ItemCardView>>& ItemIdToCell() const { return _itemIdToCell; }
  const std::shared_ptr<UpgradeCardViewController>& CardInfoViewController() const { return _cardInfoVc; }

 protected:
  virtual void EquipCardClicked(const ItemConfigPtr& config, economy::ItemCardView* card);
  // `openPopup` and `closePopup` (each may be empty) run when the buy-coins
  // popup opens and when it or the gems promotion closes.
  virtual void UpgradeCardClicked(const std::shared_ptr<UpgradeCardViewController>& popup, const ItemConfigPtr& config,
                                  const ItemPtr& item, economy::ItemCardView* card, Action openPopup,
                                  Action closePopup);
  virtual void UpdateUpgradeCardViewController(UpgradeCardViewController& popup, const ItemConfigPtr& config);
  // The upgrade result popup, with the values before the upgrade, over `parent`.
  void PresentUpgradeView(framework::ViewController& parent, const ItemPtr& item, const ItemConfigPtr& config);
  void RequestUpgradeCard(const ItemConfigPtr& config, economy::ItemCardView* card,
                          const std::shared_ptr<UpgradeCardViewController>& popup, const RequestAction& request,
                          int32_t coinCost, int32_t gemCost);

  const EquipCardServices& Services() const { return _services; }

 private:
  void SetupAllCards(gameplay_data::ItemType category);
  void SetupOwnedCard(economy::ItemCardView& card, const ItemConfigPtr& config, const ItemPtr& item);
  void SetLockedCard(economy::ItemCardView& card, const ItemConfigPtr& config);
  void CardClicked(const ItemConfigPtr& config, const ItemPtr& item, economy::ItemCardView* card);
  void DisplayCardInfoView(const ItemConfigPtr& config, economy::ItemCardView* card);
  bool IsEquipped(const std::string& itemId) const;
  // Runs `action` only while this controller lives.
  Action Guarded(std::function<void(EquipCardViewController&)> action);

  EquipCardServices _services;
  std::map<std::string, engine::Weak<economy::ItemCardView>> _itemIdToCell;
  std::shared_ptr<UpgradeCardViewController> _cardInfoVc;
  Action _closeCallback;
  Action _upgradeViewOpen, _upgradeViewClose, _cardInfoViewOpen, _cardInfoViewClose;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace team
