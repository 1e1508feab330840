#pragma once

// The prism bag is the reward scene of the maxed-card trade.
// IPrismBagOpenViewController is the scene as its section drives it: set up
// with the traded card and the options, it reports the option the player
// confirms; the caller confirms it with the server and answers with
// OnConfirmationSuccess or OnConfirmationFail (the server's code), after
// which the scene shows the summary or lets the player choose again. It
// dismisses and destroys itself when the player leaves the summary.
//
// PrismBagOpenViewController is that scene over PrismBagOpenView, built in
// Setup from the "prism-bag" look of the bag art table; taps on the full
// screen step it: the bag shows, opens (a tap while it shows ends the show,
// one while it opens reveals the options at once), the options show in one
// row (one option) or the two-card row (two) or both (three), a tap on an
// option selects it and darkens the others, a tap beside them undoes the
// selection, the selected card's confirm button sends the choice behind a
// loading overlay; a refusal shows "generic_error" with the code for 2.5 s,
// fades it over 1.5 s and lets the player choose again; a success shows the
// summary, whose tap ends the scene. While presented the hub camera is off
// and banners are only queued. An option of no known kind is left out,
// logged. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_maxed_card_trade.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/material.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sequence_director.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/bag_data.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/notification_banner_handler.h"

namespace economy {

class IPrismBagOpenViewController : public virtual framework::IViewController {
 public:
  using OptionSelected = std::function<void(const std::string& tradeOptionId)>;

  virtual void Setup(const std::string& tradedItemId, int32_t tradedQuantity,
                     const std::vector<metagame::PlayerMaxedCardTradeOption>& options,
                     OptionSelected onOptionSelected) = 0;
  virtual void OnConfirmationSuccess() = 0;
  virtual void OnConfirmationFail(const std::string& errorCode) = 0;
};

using TradeOptionType = metagame::PlayerMaxedCardTradeOption::PlayerMaxedCardTradeOptionType;

// One option as shown: the prize record only for an item.
struct PrismBagCardOption {
  metagame::PlayerMaxedCardTradeOption cardTradeOption;
  std::optional<BagItemPrizeData> prizeData;
};

class PrismBagCardSelectView : public engine::Component {
 public:
  using Action = std::function<void()>;
  using OnClick = std::function<void(const std::string& tradeOptionId)>;

  // ---- Template fields ----
  engine::Weak<ItemCardView> cardView;
  engine::Weak<ConsumableCardView> consumableView;
  engine::Weak<ui::Button> confirmButton;
  engine::Weak<engine::GameObject> selectedOverlay;
  engine::Weak<engine::GameObject> darkOverlay;
  std::optional<engine::Sprite> goldCardImage;
  std::optional<engine::Sprite> diamondsCardImage;
  engine::Weak<engine::GameObject> CommonFx;
  engine::Weak<engine::GameObject> RareFx;
  engine::Weak<engine::GameObject> EpicFx;

  // The option's card with taps; confirm and both overlays hidden.
  void SetupSelectable(const PrismBagCardOption& option, OnClick onClick, Action onConfirm);
  // The same card without taps, shown selected.
  void SetupSummary(const PrismBagCardOption& option);
  void SetSelected(bool selected, bool darken);
  // Bound to the card and the confirm button in the template.
  void CardClicked();
  void ConfirmClicked();

  const std::optional<PrismBagCardOption>& CardOption() const { return cardOption; }

 private:
  void SetupCard(const PrismBagCardOption& option);

  std::optional<PrismBagCardOption> cardOption;
  OnClick onClickCallback;
  Action onConfirmCallback;
};

class PrismBagOpenView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using AudioPlayer = std::shared_ptr<const assets::MetagameAudioCollection::Player>;
  using OnSelect = std::function<void(const std::string& tradeOptionId)>;
  // Why 2 s after the show: the player has had time to tap on their own.
  static constexpr float kTapIndicatorDelaySeconds = 2.0f;
  static constexpr float kErrorHoldSeconds = 2.5f;
  static constexpr float kErrorFadeSeconds = 1.5f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> chooseYourCardText;
  engine::Weak<engine::GameObject> OneCardRow;
  engine::Weak<engine::GameObject> TwoCardsRow;
  // Slot 0 in the one-card row, slots 1 and 2 in the two-card row.
  std::vector<engine::Weak<PrismBagCardSelectView>> cardViewList;
  engine::Weak<ItemCardView> resourceCardView;
  engine::Weak<ui::Animator> bagAnimator;
  engine::Weak<engine::GameObject> bag;
  engine::Weak<ui::SequenceDirector> showBagDirector;
  engine::Weak<ui::SequenceDirector> openBagDirector;
  engine::Weak<ui::SequenceDirector> showSummaryDirector;
  engine::Weak<engine::GameObject> loadingOverlay;
  engine::Weak<ui::Button> fullScreenButton;
  engine::Weak<engine::GameObject> tapIndicator;
  engine::Weak<engine::GameObject> summaryView;
  engine::Weak<PrismBagCardSelectView> summaryCardView;
  engine::Gradient commonGradient;
  engine::Color commonColor = engine::Color::White();
  engine::Gradient rareGradient;
  engine::Color rareColor = engine::Color::White();
  engine::Gradient epicGradient;
  engine::Color epicColor = engine::Color::White();
  // Take the traded card's rarity gradient as their colour over lifetime.
  std::vector<engine::Weak<ui::ParticleSystem>> gradientTrailParticles;
  engine::MaterialPtr particleMaterial;
  engine::Weak<ui::CanvasGroup> errorMessageCanvas;
  engine::Weak<ui::Text> errorMessage;

  // The traded card, the options in their slots (hidden for now) and the rows they use.
  void Setup(const BagItemPrizeData& tradedCard, std::vector<PrismBagCardOption> options, AudioPlayer audioPlayer,
             OnSelect onSelect, Action onFinish);
  // The bag's show; the next tap opens it.
  void Show();
  // The full-screen tap: the current step's action.
  void TapScreen();
  void RevealCards();
  void SelectCard(const std::string& tradeOptionId);
  void OnConfirmSelection();
  void OnConfirmSelectionSuccess();
  // `message` shown, held and faded; the next tap undoes the selection.
  void OnConfirmSelectionFail(const std::string& message);

  int32_t SelectedCard() const { return selectedCard; }
  const std::vector<PrismBagCardOption>& CardsList() const { return cardsList; }

 protected:
  void OnDestroy() override;

 private:
  void OpenBag();
  void SkipOpenAnimation();
  void UndoSelection() { SelectCard(""); }
  void FinishTap();
  void ShowSummary();
  static bool IsPlaying(const engine::Weak<ui::SequenceDirector>& director);
  static void Play(const engine::Weak<ui::SequenceDirector>& director);
  static void JumpToEnd(const engine::Weak<ui::SequenceDirector>& director);
  void Trigger(const std::string& name);
  PrismBagCardSelectView* Slot(size_t index) const;

  std::vector<PrismBagCardOption> cardsList;
  AudioPlayer audioPlayer;
  Action onFinish;
  OnSelect onSelectCard;
  void (PrismBagOpenView::*onTapScreen)() = nullptr;
  int32_t selectedCard = -1;
  bool revealed = false;
  ui::Tween tapIndicatorCall;
  ui::Tween errorFade;
};

// What the scene takes from the screen factory; every reference outlives it.
struct PrismBagOpenServices {
  const gameplay_data::IItemConfigCollection& itemsConfig;
  const metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  assets::IBasicItemAssetFactory& itemAssetsFactory;
  const assets::ItemAttributeFactory& itemAttributeFactory;
  const assets::BagAssetsFactory& bagAssetsFactory;
  main_hub::INotificationBannerHandler& bannerHandler;
  metagame::IMetagameLocalization& texts;
  PrismBagOpenView::AudioPlayer audioPlayer;
};

class PrismBagOpenViewController final : public framework::ViewControllerImplementation<PrismBagOpenView>,
                                         public IPrismBagOpenViewController {
 public:
  // The bag look whose timeline template is the scene.
  static constexpr const char* kPrismBagType = "prism-bag";

  PrismBagOpenViewController(engine::World& world, PrismBagOpenServices services);

  void Setup(const std::string& tradedItemId, int32_t tradedQuantity,
             const std::vector<metagame::PlayerMaxedCardTradeOption>& options,
             OptionSelected onOptionSelected) override;
  void OnConfirmationSuccess() override;
  void OnConfirmationFail(const std::string& errorCode) override;

  void Present() override;
  void Dismiss() override;
  void Back() override {}

 private:
  std::optional<BagItemPrizeData> PrizeData(const std::string& itemId, int32_t quantity);
  main_hub::MainHubCamera* MainCamera();

  engine::World& _world;
  PrismBagOpenServices _services;
  OptionSelected onOptionSelectedCallback;
  engine::Weak<main_hub::MainHubCamera> _mainCamera;
  bool mainCameraOriginalState = false;
  // Set while presented: the camera and the banners to give back.
  bool _bannersHeld = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
