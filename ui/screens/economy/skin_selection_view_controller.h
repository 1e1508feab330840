#pragma once

// The skin screen: the skins of one character on the hub's 3D character,
// in selection mode (every skin of the active deck's character, owned ones
// first after the default look, equip or buy) or in preview mode (one skin;
// buying only when the opener allows it; never equip, the equipped marker
// or the navigation). Equipping goes through the player client, buying
// through the shop client (both change the caches at once); a gem
// shortfall opens the gems promotion instead. A drag across the screen
// turns the skins camera. While the screen is up it owns the gesture
// system: it takes the gestures and the capture rule it finds and gives
// them back when it is destroyed. Also here: SkinPurchaseUnavailableConfig
// (why a skin cannot be bought) and OpenUrlOnClick (a button that opens its
// https address). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/loader_view.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/skin_config_collection.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/gesture_recognizer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/economy/economy_view_controller_factory.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace main_hub {
class MainHubViewController;
}  // namespace main_hub

namespace economy {

class NewCharacterTimelinePlayer;

// Why a skin cannot be bought: the status of the skin's config, a pass skin
// counting only while its season runs.
class SkinPurchaseUnavailableConfig {
 public:
  static constexpr const char* kComingSoon = "coming_soon";
  static constexpr const char* kUnavailable = "unavailable";
  static constexpr const char* kProPass = "propass";

  SkinPurchaseUnavailableConfig(const std::string& status, bool proPassValid);
  const std::string& Status() const { return _status; }
  const std::string& MessageKey() const { return _messageKey; }
  bool IsProPassSkin() const { return _status == kProPass; }

 private:
  std::string _status;
  std::string _messageKey;
};

// A button part that opens its address with the platform when tapped. The
// address comes with downloaded content: only https is opened, anything
// else is logged and dropped.
class OpenUrlOnClick : public engine::Component {
 public:
  std::string url;
  engine::Weak<ui::Button> _button;

  // Opens `url` when it is https; logs it otherwise.
  void OpenUrl();

 protected:
  void Awake() override;
  void OnDestroy() override { tap_.Reset(); }

 private:
  engine::Subscription tap_;
};

class SkinSelectionView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::widgets::AnimatedButton> _backButton;
  engine::Weak<framework::widgets::AnimatedButton> _buyButton;
  engine::Weak<framework::widgets::AnimatedButton> _purchaseUnavailableButton;
  engine::Weak<framework::widgets::AnimatedButton> _lockedBuyButton;
  engine::Weak<framework::widgets::AnimatedButton> _equipButton;
  engine::Weak<framework::widgets::AnimatedButton> _nextButton;
  engine::Weak<framework::widgets::AnimatedButton> _previousButton;
  engine::Weak<engine::GameObject> _equippedMarker;
  engine::Weak<ui::Text> _skinName;
  engine::Weak<ui::Text> _lockedPrice;
  engine::Weak<ui::Text> _buyPrice;
  engine::Weak<ui::Text> _unavailableDescription;
  engine::Weak<ui::Text> _passDescription;
  engine::Weak<engine::GameObject> _downloadingPanel;
  engine::Weak<ui::Image> BackButton;
  engine::Weak<engine::GameObject> _actionButtonsParent;
  engine::Weak<ui::Image> _background;
  // Indexed by SkinTier; a tier outside the list keeps the current colour.
  std::vector<engine::Color> _tierColors;
  // Why 1 s: the colour follows the skin as the camera turns.
  static constexpr float kTierColorSeconds = 1.0f;

  // The handlers the buttons run, in order: back, buy, locked buy,
  // purchase unavailable, equip, next, previous, extra button.
  void Setup(Action back, Action buy, Action lockedBuy, Action comingSoon, Action equip, Action next, Action previous,
             Action extra);

  void SetupEquippedSkin(const std::string& name, int32_t tier);
  void SetupOwnedSkin(const std::string& name, int32_t tier);
  void SetupSimpleSkin(const std::string& name, int32_t tier);
  void SetupBuyableSkin(const std::string& name, const std::string& price, int32_t tier, bool canSwitch);
  void SetupLockedSkin(const std::string& name, const std::string& price, int32_t tier, bool canSwitch);
  void SetupPurchaseUnavailableSkin(const std::string& name, int32_t tier, bool canSwitch, const std::string& text);
  void SetupProPassSkin(const std::string& name, int32_t tier, bool canSwitch, const std::string& text);
  void SetupNavigationButtons(bool canNavigate);
  // Puts `button` first among the action buttons; its tap runs the extra handler.
  void SetupExtraButton(engine::GameObject* button);
  void ClearExtraButton();
  // Stretches the download's view over the downloading panel.
  void SetDownloadingViewTransform(assets::ILoaderView& downloadView);

  // ---- Read back by tests ----
  engine::GameObject* ExtraButton() const { return _extraButton.Get(); }

 protected:
  void Awake() override;

 private:
  void SetupCommon(const std::string& name, int32_t tier);
  static void Show(const engine::Weak<framework::widgets::AnimatedButton>& button, bool shown);

  std::vector<engine::Subscription> _taps;
  engine::Weak<engine::GameObject> _extraButton;
  engine::Subscription _extraTap;
  Action _extraAction;
};

// The screen's services. REQUIRES: every reference outlives the screen and
// its requests' answers.
struct SkinSelectionServices {
  // The hub under the screen (null: none to hide) and its camera rig.
  main_hub::MainHubViewController* hub = nullptr;
  engine::Weak<main_hub::MainHubCamera> camera;
  std::shared_ptr<metagame::IShopClient> shopClient;
  std::shared_ptr<metagame::IPlayerClient> playerClient;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::ISeasonCacheReadonly& seasonCache;
  const metagame::ISkinConfigCollection& skinsConfig;
  std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigs;
  assets::IItemAssetsFactory& itemAssets;
  const assets::BagAssetsFactory& bagAssets;
  std::shared_ptr<const assets::MetagameAudioCollection::Player> audio;
  framework::ISceneWireframe& wireframe;
  telemetry::IAnalytics& analytics;
  shared::IWalletViewController& wallet;
  IEconomyViewControllerFactory& screens;
  metagame::IMetagameLocalization& texts;
};

class SkinSelectionViewController : public framework::ViewControllerImplementation<SkinSelectionView> {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kEquipLocation = "Skin Selection View";
  static constexpr const char* kPromotionLocation = "Skin";
  static constexpr const char* kVariationPrefix = "Skin-";
  static constexpr const char* kWaitForDownloadKey = "wait_for_download";
  static constexpr const char* kUnlockToPurchaseKey = "alert_unlock_to_purchase";
  // Why these: the drag starts at once, and a full screen width turns the camera 540 degrees.
  static constexpr float kPanThresholdUnits = 0.01f;
  static constexpr float kDegreesPerScreenWidth = 540.0f;

  // Builds the view from `viewTemplate` (throws as the base does), wires its
  // buttons and takes over the gesture system with its drag recognizer.
  SkinSelectionViewController(engine::World& world, const std::string& viewTemplate, SkinSelectionServices services,
                              Action exitCallback);

  // Every skin of `characterId`, the owned ones first (stable), its default look in front.
  void SetupSelection(const std::string& characterId);
  // That skin alone; buying only when `canBuy`.
  void SetupPreview(const std::string& skinId, bool canBuy);
  // Keeps the skins the player may see and picks the first to show.
  void Setup(const std::string& characterId, std::vector<metagame::SkinConfigPtr> skins);

  void Present() override;
  void Dismiss() override;
  void Back() override { OnBackClicked(); }
  void Destroy() override;

  void OnBackClicked();
  void OnBuyClicked();
  void OnLockedBuyClicked();
  void OnComingSoonClicked();
  void OnEquipClicked();
  void OnNextClicked();
  void OnPreviousClicked();
  void OnExtraButtonClicked();

  // ---- Test hooks ----
  const std::vector<metagame::SkinConfigPtr>& Skins() const { return _skins; }
  int32_t CurrentIndex() const { return _currentIndex; }
  const std::shared_ptr<ui::PanGestureRecognizer>& PanRecognizer() const { return _panRecognizer; }
  NewCharacterTimelinePlayer* Reveal() const { return _reveal.Get(); }

 private:
  const metagame::SkinConfig& CurrentSkin() const { return *_skins[static_cast<size_t>(_currentIndex)]; }
  const gameplay_data::Deck* ActiveDeck() const;
  std::string ActiveCharacterId() const;
  bool Owns(const metagame::SkinConfig& skin) const;
  void SetupCurrentSkin();
  void UpdateSkinViewStatus(const metagame::SkinConfig& skin);
  void LoadCharacterModelWithSkin(const std::string& skinId, bool dismissing);
  void CancelDownload();
  void OnPan(ui::GestureRecognizer& gesture);
  // Runs `action` only while this controller lives.
  std::function<void()> Guarded(void (SkinSelectionViewController::*handler)());

  // Fixed after construction.
  engine::World& _world;
  SkinSelectionServices _services;
  Action _exitCallback;
  std::shared_ptr<ui::PanGestureRecognizer> _panRecognizer;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // What the gesture system held before, handed back on Destroy.
  std::vector<std::shared_ptr<ui::GestureRecognizer>> _previousGestures;
  ui::GestureHost::CaptureRule _previousCaptureRule;
  // Frame-loop state.
  std::vector<metagame::SkinConfigPtr> _skins;
  int32_t _currentIndex = 0;
  bool _isPreview = false;
  bool _canBuy = false;
  bool _destroyed = false;
  std::string _selectedCharacterId;
  std::string _unavailableMessage;
  engine::Weak<assets::ILoaderView> _downloadView;
  engine::Weak<NewCharacterTimelinePlayer> _reveal;
};

}  // namespace economy
