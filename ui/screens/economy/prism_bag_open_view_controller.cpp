/*
 * Runs the bag scene in three layers: the controller turns the options into card records and holds
 * the callbacks and hub state, the view steps through the scene, and a card component draws one
 * option. Control moves through onTapScreen, a member-function pointer that the steps replace as
 * they go; null means taps are ignored. An option's index in cardsList and its slot differ by an
 * offset set by the option count, so the methods that touch slots work it out alike. Setup comes
 * before Present, and the confirmation answers reach the view through the controller.
 */
#include "ui/screens/economy/prism_bag_open_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/framework/framework.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

namespace {

using gameplay_data::ItemRarity;
using RevealCardSwitch = assets::MetagameAudioCollection::RevealCardSwitch;
using BagTypeSwitch = assets::MetagameAudioCollection::BagTypeSwitch;
using OpeningTypeSwitch = assets::MetagameAudioCollection::OpeningTypeSwitch;

// Takes the function by value, so it runs from a copy. FinishTap relies on this: its action
// destroys the view that holds onFinish while the call is still running. An empty function is
// skipped, since calling one throws.
void Call(std::function<void()> action) {
  if (action) action();
}

// The rarity an option sounds like at the summary: gems as epic, coins as common.
ItemRarity RarityOf(const PrismBagCardOption& option) {
  switch (option.cardTradeOption.TradeOptionType()) {
    case TradeOptionType::TradeOptionHardCurrency:
      return ItemRarity::EPIC;
    case TradeOptionType::TradeOptionSoftCurrency:
      return ItemRarity::COMMON;
    case TradeOptionType::TradeOptionItem:
      break;
  }
  // Reached for items: the rarity comes from the prize record, and an item without one counts as
  // common.
  return option.prizeData ? option.prizeData->Rarity() : ItemRarity::COMMON;
}

// The switch has no default, and the rarities without a sound of their own leave it for the common
// one at the end.
RevealCardSwitch RevealSwitchOf(ItemRarity rarity) {
  switch (rarity) {
    case ItemRarity::RARE:
      return RevealCardSwitch::kRare;
    case ItemRarity::EPIC:
      return RevealCardSwitch::kEpic;
    case ItemRarity::UNIQUE:
      return RevealCardSwitch::kCharacter;
    case ItemRarity::COMMON:
    case ItemRarity::UNKNOWN:
      break;
  }
  return RevealCardSwitch::kCommon;
}

}  // namespace

// ---- PrismBagCardSelectView ----

void PrismBagCardSelectView::SetupCard(const PrismBagCardOption& option) {
  // A copy, so the card can report the option's id on a tap without depending on the caller's
  // object.
  cardOption = option;
  const metagame::PlayerMaxedCardTradeOption& trade = option.cardTradeOption;
  const bool currency = trade.TradeOptionType() != TradeOptionType::TradeOptionItem;
  // Coins and gems glow common; an item by its rarity (none beyond epic).
  const ItemRarity glow = currency || !option.prizeData ? ItemRarity::COMMON : option.prizeData->Rarity();
  // All three effects are set on each call, because a slot is set up more than once and must shed
  // an earlier glow. At most one ends up visible; a UNIQUE item matches none.
  SetVisible(CommonFx, glow == ItemRarity::COMMON);
  SetVisible(RareFx, glow == ItemRarity::RARE);
  SetVisible(EpicFx, glow == ItemRarity::EPIC);

  // Two layouts share the slot: currency and string items use the consumable card, other items the
  // item card. Past this point a consumable that is not currency is known to have prizeData, which
  // the else branch below dereferences.
  const bool consumable = currency || (option.prizeData && option.prizeData->IsString());
  SetVisible(consumableView, consumable);
  SetVisible(cardView, !consumable);
  if (consumable) {
    ConsumableCardView* card = consumableView.Get();
    if (!card) return;
    if (currency) {
      const bool gems = trade.TradeOptionType() == TradeOptionType::TradeOptionHardCurrency;
      // Currency has no prize record, so the picture comes from the template fields, the name from
      // localization and the amount from the trade. For 900 coins that gives goldCardImage,
      // "prize_coins" and 900.
      card->SetupSummaryCard(assets::AssetPromise<assets::SpriteAsset>::From(gems ? diamondsCardImage : goldCardImage),
                             nullptr, Localized(GetWorld(), gems ? "prize_gems" : "prize_coins"), trade.Quantity());
    } else {
      card->SetupSummaryCard(option.prizeData->Sprite(), nullptr, option.prizeData->Name(), trade.Quantity());
    }
  } else if (ItemCardView* card = cardView.Get(); card && option.prizeData) {
    const BagItemPrizeData& prize = *option.prizeData;
    card->SetupSummaryCard(prize.Rarity(), prize.Sprite(), false, prize.Name(), prize.RelevantAttributes(),
                           prize.Quantity());
  }
}

void PrismBagCardSelectView::SetupSelectable(const PrismBagCardOption& option, OnClick onClick, Action onConfirm) {
  onClickCallback = std::move(onClick);
  onConfirmCallback = std::move(onConfirm);
  SetupCard(option);
  SetVisible(confirmButton, false);
  SetVisible(darkOverlay, false);
  SetVisible(selectedOverlay, false);
}

// Clearing both callbacks is what makes the card ignore taps: CardClicked tests for one and Call
// skips an empty one. The view uses this for the final summary and also to fill the slots before
// the reveal.
void PrismBagCardSelectView::SetupSummary(const PrismBagCardOption& option) {
  onClickCallback = nullptr;
  onConfirmCallback = nullptr;
  SetupCard(option);
  SetVisible(confirmButton, false);
  SetVisible(darkOverlay, false);
  SetVisible(selectedOverlay, true);
}

// With darken true, the chosen card gets the confirm button and the others the dark overlay. With
// both arguments false the card returns to its plain look, which is how an undo clears it.
void PrismBagCardSelectView::SetSelected(bool selected, bool darken) {
  SetVisible(confirmButton, selected);
  SetVisible(selectedOverlay, selected);
  SetVisible(darkOverlay, darken && !selected);
}

void PrismBagCardSelectView::CardClicked() {
  if (onClickCallback && cardOption) {
    // Runs from a local copy, so a handler that sets this card up again does not destroy the
    // function being executed.
    const OnClick click = onClickCallback;
    click(cardOption->cardTradeOption.Id());
  }
}

void PrismBagCardSelectView::ConfirmClicked() { Call(onConfirmCallback); }

// ---- PrismBagOpenView ----

PrismBagCardSelectView* PrismBagOpenView::Slot(size_t index) const {
  // Null stands for both an index past the template's slots and a slot whose component is gone;
  // callers skip it.
  return index < cardViewList.size() ? cardViewList[index].Get() : nullptr;
}

void PrismBagOpenView::Setup(const BagItemPrizeData& tradedCard, std::vector<PrismBagCardOption> options,
                             AudioPlayer player, OnSelect onSelect, Action finish) {
  if (ItemCardView* card = resourceCardView.Get()) {
    card->SetupDeckInternalCard(tradedCard.Rarity(), tradedCard.Sprite(), false, false, tradedCard.Name(),
                                tradedCard.RelevantAttributes(), tradedCard.Level(), true, tradedCard.QuantityOwned(),
                                tradedCard.QuantityNextLevel());
  }
  // Rarities outside the three cases leave both pointers null, and the trail and tint keep what
  // they already had.
  const engine::Gradient* gradient = nullptr;
  const engine::Color* color = nullptr;
  switch (tradedCard.Rarity()) {
    case ItemRarity::EPIC:
      gradient = &epicGradient;
      color = &epicColor;
      break;
    case ItemRarity::RARE:
      gradient = &rareGradient;
      color = &rareColor;
      break;
    case ItemRarity::COMMON:
      gradient = &commonGradient;
      color = &commonColor;
      break;
    default:
      break;
  }
  if (gradient) {
    for (const engine::Weak<ui::ParticleSystem>& trail : gradientTrailParticles) {
      if (ui::ParticleSystem* particles = trail.Get()) particles->SetColorOverLifetime(*gradient);
    }
  }
  if (color && particleMaterial) particleMaterial->SetColor("_Tint", *color);
  // The list is stored before the slot offset is worked out below, because the offset reads
  // cardsList.size().
  cardsList = std::move(options);
  revealed = false;
  audioPlayer = std::move(player);
  onSelectCard = std::move(onSelect);
  onFinish = std::move(finish);
  // Taps stay dead between set-up and Show, which installs the first step.
  onTapScreen = nullptr;
  SetVisible(chooseYourCardText, false);
  SetVisible(summaryView, false);
  SetVisible(OneCardRow, true);
  SetVisible(TwoCardsRow, true);
  // Two options take the two-card row's slots 1 and 2; one or three start at slot 0.
  const size_t first = cardsList.size() == 2 ? 1 : 0;
  // Switches off every slot, used or not; RevealCards later activates the ones that hold an
  // option.
  for (size_t i = 0; i < cardViewList.size(); ++i) {
    if (PrismBagCardSelectView* slot = Slot(i)) slot->GetGameObject().SetActive(false);
  }
  // Both rows were turned on above and one is now removed where it is not needed, so three options
  // keep both. One option fills slot 0, two fill slots 1 and 2, three fill 0 to 2.
  if (cardsList.size() == 1) SetVisible(TwoCardsRow, false);
  if (cardsList.size() == 2) SetVisible(OneCardRow, false);
  for (size_t i = 0; i < cardsList.size(); ++i) {
    if (PrismBagCardSelectView* slot = Slot(first + i)) slot->SetupSummary(cardsList[i]);
  }
}

void PrismBagOpenView::Trigger(const std::string& name) {
  if (ui::Animator* animator = bagAnimator.Get()) animator->SetTrigger(name);
}

// A director that still reports playing but has reached its duration counts as finished, and so
// does a missing one.
bool PrismBagOpenView::IsPlaying(const engine::Weak<ui::SequenceDirector>& director) {
  const ui::SequenceDirector* live = director.Get();
  return live && live->State() == ui::DirectorState::kPlaying && live->Time() < live->Duration();
}

void PrismBagOpenView::Play(const engine::Weak<ui::SequenceDirector>& director) {
  if (ui::SequenceDirector* live = director.Get()) live->Play();
}

void PrismBagOpenView::JumpToEnd(const engine::Weak<ui::SequenceDirector>& director) {
  if (ui::SequenceDirector* live = director.Get()) live->SetTime(live->Duration());
}

void PrismBagOpenView::Show() {
  SetVisible(bag, true);
  Play(showBagDirector);
  Trigger("CloseIdle");
  onTapScreen = &PrismBagOpenView::OpenBag;
  if (audioPlayer) audioPlayer->PlayMaxedOutShowBag();
  // The indicator waits for the show's length plus the fixed delay: a 1.5 s show gives 3.5 s.
  // Without a director the delay alone remains.
  const ui::SequenceDirector* show = showBagDirector.Get();
  const float delay = static_cast<float>(show ? show->Duration() : 0.0) + kTapIndicatorDelaySeconds;
  // The weak reference lets the delayed call do nothing if the view has gone by the time it fires.
  tapIndicatorCall = ui::DelayedCall(GetWorld(), delay, [weak = engine::Weak<PrismBagOpenView>(this)] {
    if (PrismBagOpenView* live = weak.Get()) SetVisible(live->tapIndicator, true);
  });
}

void PrismBagOpenView::TapScreen() {
  if (onTapScreen) (this->*onTapScreen)();
}

void PrismBagOpenView::OpenBag() {
  // A tap during the show moves its timeline to the end and stops its sound before the opening
  // starts. If the show is already over, the tap goes straight to the opening.
  if (IsPlaying(showBagDirector)) {
    core::Logger::LogWarning("IsPlaying");
    tapIndicatorCall.Kill();
    JumpToEnd(showBagDirector);
    if (audioPlayer) audioPlayer->StopMaxedOutShowBag();
  }
  SetVisible(tapIndicator, false);
  Play(openBagDirector);
  Trigger("Open");
  // The next tap skips the opening. With no tap, the end of the open timeline reveals the cards,
  // and RevealCards installs the following step itself.
  onTapScreen = &PrismBagOpenView::SkipOpenAnimation;
  if (audioPlayer) audioPlayer->PlayBagOpening(BagTypeSwitch::kKing, OpeningTypeSwitch::kLong);
}

void PrismBagOpenView::SkipOpenAnimation() {
  JumpToEnd(openBagDirector);
  RevealCards();
  Trigger("SkipOpen");
  if (audioPlayer) audioPlayer->StopBagOpening();
}

// Works once per Setup. A second run would set the slots up again, wiping the look of a selected
// card, and would turn taps back on while a confirmation is pending.
void PrismBagOpenView::RevealCards() {
  // The open timeline's end calls this too, after a tap may have done it.
  if (std::exchange(revealed, true)) return;
  // Must match the offset in Setup and SelectCard, or the cards would land in slots that the row
  // choice has hidden.
  const size_t first = cardsList.size() == 2 ? 1 : 0;
  // The slots keep these callbacks, so they hold the view weakly and do nothing once it is gone.
  const engine::Weak<PrismBagOpenView> weak(this);
  for (size_t i = 0; i < cardsList.size(); ++i) {
    PrismBagCardSelectView* slot = Slot(first + i);
    if (!slot) continue;
    slot->GetGameObject().SetActive(true);
    // Replaces the tapless set-up from Setup: the callbacks go in and the selected overlay comes
    // off.
    slot->SetupSelectable(
        cardsList[i],
        [weak](const std::string& id) {
          if (PrismBagOpenView* live = weak.Get()) live->SelectCard(id);
        },
        [weak] {
          if (PrismBagOpenView* live = weak.Get()) live->OnConfirmSelection();
        });
  }
  SetVisible(chooseYourCardText, true);
  onTapScreen = &PrismBagOpenView::UndoSelection;
}

// Redraws every option's card from the id, so one call both selects and deselects. With o_item,
// o_coins and o_gems, the id "o_coins" sets selectedCard to 1 and darkens slots 0 and 2. The empty
// id from UndoSelection passes darken as false, which clears all the cards.
void PrismBagOpenView::SelectCard(const std::string& tradeOptionId) {
  // Reset first, so an id that matches no option leaves nothing to confirm.
  selectedCard = -1;
  const size_t first = cardsList.size() == 2 ? 1 : 0;
  for (size_t i = 0; i < cardsList.size(); ++i) {
    const bool selected = cardsList[i].cardTradeOption.Id() == tradeOptionId;
    if (PrismBagCardSelectView* slot = Slot(first + i)) slot->SetSelected(selected, !tradeOptionId.empty());
    if (selected) selectedCard = static_cast<int32_t>(i);
  }
}

void PrismBagOpenView::OnConfirmSelection() {
  if (selectedCard < 0) return;
  // Taps and the overlay are settled before the callback runs. An answer given from inside the
  // callback then has the last word instead of being overwritten here.
  onTapScreen = nullptr;
  SetVisible(loadingOverlay, true);
  if (onSelectCard) {
    const OnSelect select = onSelectCard;
    select(cardsList[static_cast<size_t>(selectedCard)].cardTradeOption.Id());
  }
}

void PrismBagOpenView::OnConfirmSelectionSuccess() {
  SetVisible(loadingOverlay, false);
  // Must precede the next step's assignment in effect, not just order: the summary replaces the
  // rows, and from then on a tap ends the scene.
  ShowSummary();
  onTapScreen = &PrismBagOpenView::FinishTap;
}

void PrismBagOpenView::FinishTap() {
  // Cleared before the call, because the view's members must not be touched once the finish has
  // run; it also keeps another tap from finishing twice.
  onTapScreen = nullptr;
  // The finish is the controller's, which destroys this view.
  Call(onFinish);
}

void PrismBagOpenView::OnConfirmSelectionFail(const std::string& message) {
  SetText(errorMessage, message);
  SetVisible(loadingOverlay, false);
  if (ui::CanvasGroup* group = errorMessageCanvas.Get()) {
    // A second refusal can arrive while the last message is still fading. The old tween is stopped
    // first, or it would go on lowering the alpha just set to 1.
    errorFade.Kill();
    group->SetAlpha(1.0f);
    // The message stays opaque for 2.5 s and is gone 4 s after the refusal.
    errorFade = ui::TweenAlpha(*group, 0.0f, kErrorFadeSeconds).SetDelay(kErrorHoldSeconds);
  }
  // selectedCard and the confirm button are left as they were, so the player can send the same
  // choice again or tap beside the cards to drop it.
  onTapScreen = &PrismBagOpenView::UndoSelection;
}

void PrismBagOpenView::ShowSummary() {
  if (selectedCard < 0) return;
  const PrismBagCardOption& option = cardsList[static_cast<size_t>(selectedCard)];
  if (PrismBagCardSelectView* summary = summaryCardView.Get()) summary->SetupSummary(option);
  // Gems count as epic here and coins as common, so the sound can differ from the glow on the
  // card.
  if (audioPlayer) audioPlayer->PlayCardReveal(RevealSwitchOf(RarityOf(option)));
  SetVisible(chooseYourCardText, false);
  SetVisible(OneCardRow, false);
  SetVisible(TwoCardsRow, false);
  if (ui::Animator* animator = bagAnimator.Get()) animator->SetBool("IsEmpty", true);
  SetVisible(summaryView, true);
  Play(showSummaryDirector);
}

// The delayed call and the fade both act on this view's objects, so they are stopped before the
// base class tears down.
void PrismBagOpenView::OnDestroy() {
  tapIndicatorCall.Kill();
  errorFade.Kill();
  MainCanvasView::OnDestroy();
}

// ---- PrismBagOpenViewController ----

PrismBagOpenViewController::PrismBagOpenViewController(engine::World& world, PrismBagOpenServices services)
    : _world(world), _services(services) {}

// Setup treats an empty result in two ways: an option is left out, while the traded card is
// replaced by an empty record.
std::optional<BagItemPrizeData> PrismBagOpenViewController::PrizeData(const std::string& itemId, int32_t quantity) {
  return BagItemPrizeData::CreatePrizeData(itemId, quantity, _services.playerCache.LifetimeEvents(),
                                           _services.itemsConfig, _services.inventoryCache, _services.itemAssetsFactory,
                                           _services.itemAttributeFactory, false);
}

void PrismBagOpenViewController::Setup(const std::string& tradedItemId, int32_t tradedQuantity,
                                       const std::vector<metagame::PlayerMaxedCardTradeOption>& options,
                                       OptionSelected onOptionSelected) {
  onOptionSelectedCallback = std::move(onOptionSelected);
  const std::optional<BagItemPrizeData> traded = PrizeData(tradedItemId, tradedQuantity);
  std::vector<PrismBagCardOption> shown;
  // Keeps the order of the incoming options, which decides the slot each one takes.
  for (const metagame::PlayerMaxedCardTradeOption& option : options) {
    switch (option.TradeOptionType()) {
      case TradeOptionType::TradeOptionItem:
        if (std::optional<BagItemPrizeData> prize = PrizeData(option.ItemId(), option.Quantity())) {
          shown.push_back({option, std::move(prize)});
        }
        break;
      case TradeOptionType::TradeOptionSoftCurrency:
      case TradeOptionType::TradeOptionHardCurrency:
        shown.push_back({option, std::nullopt});
        break;
      default:
        // The server's number outside the kinds: the option cannot be shown or traded.
        core::Logger::LogError("Maxed card trade option {optionId} is of unknown type {type}: left out", option.Id(),
                               static_cast<int32_t>(option.TradeOptionType()));
        break;
    }
  }
  const assets::BagAssetsPtr look = _services.bagAssetsFactory.GetBagAssetsByType(kPrismBagType);
  // Returning here leaves the controller without a view; Present sees that and dismisses at once.
  if (!look || !look->bagTimelineTemplate || !_world.HasTemplate(*look->bagTimelineTemplate)) {
    core::Logger::LogError("The bag art table has no timeline for {bagType}: the prism bag cannot show",
                           std::string(kPrismBagType));
    return;
  }
  engine::GameObject* root = _world.Instantiate(*look->bagTimelineTemplate);
  PrismBagOpenView* view = root ? root->GetComponentInChildren<PrismBagOpenView>(true) : nullptr;
  if (!view) {
    core::Logger::LogError("The prism bag's timeline template has no prism bag view");
    _world.Destroy(root);
    return;
  }
  framework::MoveToRootScene(*root);
  SetView(view);
  // Hidden until Present, which activates the object before playing the show.
  view->GetGameObject().SetActive(false);
  // The lambdas capture this along with a weak pointer to _alive. The controller holds the shared
  // pointer, so once it is destroyed the weak one expires and this is not touched.
  const std::weak_ptr<bool> alive = _alive;
  view->Setup(
      traded ? *traded : BagItemPrizeData(std::nullopt, std::nullopt, {}), std::move(shown), _services.audioPlayer,
      [this, alive](const std::string& id) {
        if (!alive.expired() && onOptionSelectedCallback) onOptionSelectedCallback(id);
      },
      [this, alive] {
        if (!alive.expired()) SelfDismiss();
      });
}

void PrismBagOpenViewController::OnConfirmationSuccess() {
  if (PrismBagOpenView* view = TView()) view->OnConfirmSelectionSuccess();
}

// An answer that arrives with no view is dropped. The code becomes the argument of the localized
// text.
void PrismBagOpenViewController::OnConfirmationFail(const std::string& errorCode) {
  if (PrismBagOpenView* view = TView()) {
    view->OnConfirmSelectionFail(_services.texts.GetLocalizedString("generic_error", {errorCode}));
  }
}

main_hub::MainHubCamera* PrismBagOpenViewController::MainCamera() {
  // Looks the camera up when the weak reference is empty or its object has gone, and otherwise
  // reuses it.
  if (!_mainCamera.Get()) _mainCamera = _world.FindObjectOfType<main_hub::MainHubCamera>(true);
  return _mainCamera.Get();
}

void PrismBagOpenViewController::Present() {
  PrismBagOpenView* view = TView();
  if (!view) {
    // Nothing to show (logged at set-up): leave rather than hold the hub.
    SelfDismiss();
    return;
  }
  if (main_hub::MainHubCamera* camera = MainCamera()) {
    // The state is saved before the camera is switched off, so a camera that was already off stays
    // off after Dismiss.
    mainCameraOriginalState = camera->GetCameraActive();
    camera->SetCameraActive(false);
  }
  _bannersHeld = true;
  _services.bannerHandler.SetNotificationClickBehaviour(std::make_shared<main_hub::NullNotificationClickBehaviour>());
  _services.bannerHandler.SetNotificationEnqueueBehaviour(
      std::make_shared<main_hub::NotificationEnqueueOnlyBehaviour>());
  view->GetGameObject().SetActive(true);
  view->Show();
}

void PrismBagOpenViewController::Dismiss() {
  // Present sets the flag just before it replaces the two banner behaviours, so each replacement
  // is undone once. A repeated Dismiss, or one after a Present without a view, changes nothing.
  if (!std::exchange(_bannersHeld, false)) return;
  // Reads the cached camera instead of searching again: one found only now would not be the one
  // Present turned off.
  if (main_hub::MainHubCamera* camera = _mainCamera.Get()) camera->SetCameraActive(mainCameraOriginalState);
  _services.bannerHandler.RestorePreviousNotificationClickBehaviour();
  _services.bannerHandler.RestorePreviousNotificationEnqueueBehaviour();
}

}  // namespace economy
