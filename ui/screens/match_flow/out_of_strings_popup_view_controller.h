#pragma once

// The out-of-strings popup, opened instead of a match when the player holds no string copy at all: the recommended
// string and the active deck's string as cards that equip or buy (Buy arms Confirm, Confirm buys, equips and runs the
// success action), and a button to the full list. A player short of gems gets the gems promotion. Its view,
// OutOfStringsPopupView, shows the warning texts, both cards, the show-all button and the list. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/button_sound_player.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/match_flow/gems_promotion_presenter.h"
#include "ui/screens/match_flow/matchmaking_consumable_card_view.h"
#include "ui/screens/shared/out_of_strings_handler.h"

namespace match_flow {

class OutOfStringsPopupView : public framework::MainCanvasView {
 public:
  static constexpr const char* kTitleKey = "out_of_strings_title";
  static constexpr const char* kMessageKey = "out_of_strings_message";

  // ---- Template fields ----
  engine::Weak<ui::Text> _warningTitle;
  engine::Weak<ui::Text> _warningMessage;
  engine::Weak<IMatchmakingConsumableCardView> _equippedCard;
  engine::Weak<IMatchmakingConsumableCardView> _recommendedCard;
  engine::Weak<framework::widgets::AnimatedButton> _showAllButton;
  engine::Weak<IMatchmakingEquipConsumableView> _consumableEquipPopup;
  engine::Weak<framework::effects::FxActionPlayer> _animationEnter;
  engine::Weak<framework::effects::FxActionPlayer> _animationExit;
  engine::Weak<framework::widgets::AnimatedButton> _closeButton;

  void Setup(metagame::IMetagameLocalization& texts, std::function<void()> closeCallback,
             std::function<void()> showAllButtonClick);
  // The close button.
  void OnClose();
  void ConsumableEquippedHide();
  void ConsumableEquippedShow();
  void PlayAnimationEnter();
  void PlayAnimationExit();

  IMatchmakingConsumableCardView* ConsumableEquipped() const { return _equippedCard.Get(); }
  IMatchmakingConsumableCardView* ConsumableRecommended() const { return _recommendedCard.Get(); }
  IMatchmakingEquipConsumableView* ConsumableEquipView() const { return _consumableEquipPopup.Get(); }

 protected:
  void Awake() override;

 private:
  std::function<void()> _closeCallback;
  std::function<void()> _showAll;
};

class OutOfStringsPopupViewController final : public framework::ViewControllerImplementation<OutOfStringsPopupView>,
                                              public shared::IOutOfStringsPopupViewController {
 public:
  static constexpr const char* kLocation = "Out of strings popup view controller";
  static constexpr const char* kPurchaseLocation = "ConsumablePack on Out of strings popup view controller";
  // The purchase click's location, whichever screen opened the popup.
  static constexpr const char* kClickLocation = "Tour Selection";
  static constexpr const char* kPromotionLocation = "Tour selection view controller";
  static constexpr const char* kGenericErrorKey = "generic_error";

  struct Dependencies {
    IGemsPromotionPresenter& gemsPromotion;
    metagame::IPlayerClient& playerClient;
    metagame::IShopClient& shopClient;
    const gameplay_data::IItemConfigCollection& itemConfigs;
    const metagame::IPlayerCacheReadonly& playerCache;
    const metagame::IInventoryCacheReadonly& inventoryCache;
    const metagame::IShopCacheReadonly& shopCache;
    assets::IBasicItemAssetFactory& itemAssets;
    telemetry::IAnalytics& analytics;
    metagame::IMetagameLocalization& texts;
    framework::ISceneWireframe& wireframe;
  };

  // Builds the view from `viewTemplate`; throws std::invalid_argument as the base does. Every dependency outlives
  // the popup. `location` is the opener's ("Tour Selection", "Tournament").
  OutOfStringsPopupViewController(engine::World& world, const std::string& viewTemplate, Dependencies dependencies,
                                  std::string location, shared::IWalletViewController* walletVc);

  void Setup(std::function<void()> success, std::function<void()> close) override;
  void Present() override;
  void Dismiss() override;
  void Back() override;

  // ---- Test hooks ----
  const std::optional<std::string>& StringEquipped() const { return _stringEquipped; }
  const std::optional<std::string>& StringRecommended() const { return _stringRecommended; }
  bool ConsumablesShown() const { return _consumablesShown; }

 private:
  using ViewData = IMatchmakingConsumableCardView::ViewData;

  ViewData Data(const std::string& itemId) const;
  void SetupCard(IMatchmakingConsumableCardView* card, const std::optional<std::string>& itemId,
                 const std::optional<std::string>& confirmId = std::nullopt);
  void RefreshTopCards(const std::optional<std::string>& confirmId = std::nullopt);
  void RefreshList();
  std::optional<std::string> EquippedString() const;
  std::vector<gameplay_data::PlayerItemInfo> PlayerItems() const;
  void OnCardClick(const std::string& itemId, CardClickAction action);
  void ShowAll();
  void CloseList();
  void Equip(const std::string& itemId);
  void Buy(const std::string& itemId);
  void Confirm(const std::string& itemId);
  void Block(bool block);
  void ShowPromotion(int32_t missingGems);
  void PlaySound(assets::ButtonSoundType type);

  Dependencies _d;
  std::string _location;
  shared::IWalletViewController* _walletVc;

  std::vector<IMatchmakingConsumableCardView*> _consumableBuyObservers;
  std::optional<std::string> _stringRecommended;
  std::optional<std::string> _stringEquipped;
  bool _consumablesShown = false;
  std::function<void()> _successCallback;
  std::function<void()> _closeCallback;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace match_flow
