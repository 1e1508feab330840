#pragma once

// The character deck screen: every character of the catalogue, owned or
// not, as large cards in a carousel (by unlock tour, then order) above a
// strip of portraits, opening on the equipped one. On a card the player
// upgrades the character with coins (the missing coins bought with gems
// through the buy-coins popup, the gems promotion when gems are short too),
// equips it into the active deck, compares it with the equipped one, or
// learns in which tour a locked one unlocks. Moving the cursor past an
// owned new character marks it seen once its new tag leaves. Every change
// goes through the player client, which writes the caches at once; the
// records are refilled without waiting for the answer, and the analytics go
// out when it comes. The screen does not observe the caches. The wallet bar
// lies over it; the card holder stands centred between the wallet (and the
// unsafe top) and the strip. The tutorial's variant highlights the close
// button and lets the onboarding go on when it closes. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/attribute_displayers.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/rect.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "services/localization_format.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/team/character_button_view.h"
#include "ui/screens/team/character_deck_info.h"
#include "ui/screens/team/character_deck_view_scroll.h"
#include "ui/screens/team/team_view_controller_factory.h"
#include "ui/screens/team/tutorial_main_hub.h"

namespace team {

class CharacterDeckView : public framework::RegularView {
 public:
  using Action = std::function<void()>;
  using IndexAction = std::function<void(int index)>;

  // ---- Template fields ----
  engine::Weak<CharacterDeckViewScroll> _scroll;
  engine::Weak<ui::ScrollRect> _iconStrip;
  // The portrait's template (a CharacterButtonView on its root).
  std::string _buttonTemplate;
  engine::Weak<framework::widgets::AnimatedButton> _closeButton;
  engine::Weak<ui::Image> _closeButtonImage;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;
  engine::Weak<ui::RectTransform> _cardHolder;
  engine::Weak<ui::RectTransform> _iconStripRect;

  // Set by the controller.
  shared::IWalletViewController* Wallet = nullptr;
  Action closeCallback;

  void DataSetup(CharacterDeckInfos records, IndexAction upgrade, IndexAction equip, IndexAction compare,
                 IndexAction locked, IndexAction selectedChange, IndexAction cursorTransition);
  void CharacterEquip(int index);
  void CharacterUpgrade(int index);
  // Redraws the cards on screen from their records.
  void CharacterCardButtonReset(int index);
  bool DismissNewTag(int index);
  void TransitionEnter(Action completion);
  void TransitionExit(Action completion);
  void OnBackClicked();
  ui::Image* CloseButton() const { return _closeButtonImage.Get(); }

  void OnCharacterSelected(int index);
  void OnCharacterCursorTransition(int index);
  void OnCharacterButtonClick(CharacterButtonView& button);

  // ---- Read back by tests ----
  const std::vector<engine::Weak<CharacterButtonView>>& Buttons() const { return _buttons; }
  int CursorIndex() const { return _cursorIndex; }
  int EquippedIndex() const { return _equippedIndex; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  CharacterButtonView* Button(int index) const;
  void RefreshVisibleCards();

  engine::Weak<CharacterButtonView> _selectedButton;
  std::vector<engine::Weak<CharacterButtonView>> _buttons;
  CharacterDeckInfos _records;
  int _equippedIndex = -1;
  int _cursorIndex = -1;
  engine::Rect _lastSafeArea{};
  IndexAction _selectedChange, _cursorTransition;
};

// The screen's services. REQUIRES: every reference outlives the screen and
// its requests' answers (the analytics are called from them).
struct CharacterDeckServices {
  framework::ISceneWireframe& wireframe;
  ITeamViewControllerFactory& screens;
  assets::IBasicItemAssetFactory& itemAssets;
  // The character's card art (none: the card shows no art).
  std::function<assets::SpriteAsset(const std::string& itemId)> cardSprite;
  const shared::ViewAssetsFactory& viewAssets;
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
  std::shared_ptr<assets::MetagameAudioCollection::Player> audio;
  shared::IWalletViewController& wallet;
  metagame::IMetagameLocalization& texts;
};

class CharacterDeckViewController : public framework::ViewControllerImplementation<CharacterDeckView> {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kEquipLocation = "Equip Card View";
  static constexpr const char* kPromotionLocation = "Character Deck View";
  static constexpr const char* kUpgradeLocation = "Inventory";
  static constexpr const char* kNotEnoughGems = "NotEnoughGems";
  static constexpr const char* kRejectBuyWithGems = "RejectBuyWithGems";
  static constexpr const char* kVariationKind = "UpgradeCard";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  CharacterDeckViewController(engine::World& world, const std::string& viewTemplate, CharacterDeckServices services);

  // Stores the callbacks (the popup ones may be empty) and builds every card.
  void Setup(Action closeView, Action openPopup, Action closePopup);

  void Present() override;
  void Dismiss() override;
  void Back() override { CloseClicked(); }
  void CloseClicked();

  const CharacterDeckInfos& Records() const { return _records; }

 protected:
  const CharacterDeckServices& Services() const { return _services; }

 private:
  using ItemConfigPtr = gameplay_data::ItemConfigPtr;

  void SetupCards();
  void FillRecord(CharacterDeckInfo& record, const gameplay_data::ItemConfig& config);
  void CardOnUpgradeClick(int index);
  void CardOnEquipClick(int index);
  void CardOnCompareClick(int index);
  void CardOnLockedClick(int index);
  void CardSelectedChange(int index);
  void CardCursorTransition(int index);
  void RefreshVisibleCards();
  void PresentUpgradeView(const gameplay_data::ItemConfig& config, const gameplay_data::PlayerItemInfo& info);
  void RequestUpgradeCard(int index, const ItemConfigPtr& config, bool withGems, int32_t coinsSpent, int32_t gemsSpent);
  void ShowMessage(const std::string& key, const services::LocalizationArguments& arguments = {});
  CharacterDeckInfo* Record(int index) const;
  // Run `action` only while this controller lives.
  Action Guarded(std::function<void(CharacterDeckViewController&)> action);
  CharacterDeckView::IndexAction GuardedIndex(void (CharacterDeckViewController::*handler)(int));

  CharacterDeckServices _services;
  assets::DistanceDisplayFormatter _heightFormatter;
  Action _closeView, _openPopup, _closePopup;
  CharacterDeckInfos _records = std::make_shared<std::vector<CharacterDeckInfo>>();
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class TutorialCharacterDeckViewController final : public CharacterDeckViewController {
 public:
  // REQUIRES: `hub` outlives the screen.
  TutorialCharacterDeckViewController(engine::World& world, const std::string& viewTemplate,
                                      CharacterDeckServices services, ITutorialMainHub& hub)
      : CharacterDeckViewController(world, viewTemplate, std::move(services)), _hub(hub) {}

  void Present() override;
  void Dismiss() override;

 private:
  ITutorialMainHub& _hub;
};

}  // namespace team
