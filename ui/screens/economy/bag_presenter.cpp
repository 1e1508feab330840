/*
 * Runs the bag opening as a state machine over one timeline: `currentState` says which segment
 * plays, and jumps in time move between segments. Links, rerolls and look are set first, then
 * ShowBag or ShowWithoutBag starts the show and ShowPrize supplies the contents. Taps enter
 * through NextReward, which starts throws; RevealDuePrize passes each prize to the card spawner,
 * the summary and, for cards, the reroll panel. An emptied bag leads to Reroll if rerolls are
 * left, then to Summarize, where a last tap closes. `isOpening` marks a throw whose prize is not
 * out yet.
 */
#include "ui/screens/economy/bag_presenter.h"

#include <utility>

#include "core/logging/logger.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

using OpeningTypeSwitch = assets::MetagameAudioCollection::OpeningTypeSwitch;

void BagPresenter::Awake() {
  GetTransform().SetPosition(kStagePosition);
  SetVisible(tapObject, false);
  HideCounterAndLeagueLine();
}

// Hides the stage whenever the object is enabled; ShowBag or ShowWithoutBag must run afterwards to
// make it visible.
void BagPresenter::OnEnable() {
  SetVisible(bagModel, false);
  SetVisible(bagCamera, false);
  SetVisible(tapIndicator, false);
}

// `summarizeTime` grows only in Summarize with no card on show, so the delay before closing counts
// from the moment the summary is unobstructed.
void BagPresenter::Update() {
  const CardSpawner* spawner = cardSpawner.Get();
  if (currentState == BagState::Summarize && (!spawner || spawner->NoCardShowing())) {
    summarizeTime += GetWorld().GetTime().DeltaTime();
  }
}

// Call before the show starts. The art factory and the inventory are kept as plain pointers, so
// they must outlive the presenter; the audio player may be null, and each use checks for it.
void BagPresenter::SetupLinks(AudioPlayer audioPlayer, assets::IItemAssetsFactory* itemArt,
                              const metagame::IInventoryCacheReadonly* inventory, RerollAction rerollItem) {
  _audioPlayer = std::move(audioPlayer);
  _itemAssetsFactory = itemArt;
  _inventoryCache = inventory;
  RerollItem = std::move(rerollItem);
  if (CardSpawner* spawner = cardSpawner.Get()) {
    spawner->SetupLinks(_audioPlayer, _inventoryCache, _itemAssetsFactory, &GetGameObject());
  }
}

void BagPresenter::MaterialOverrideSet(const engine::MaterialPtr& material) {
  engine::GameObject* bag = bagModel.Get();
  if (!material || !bag) return;
  // `true` includes inactive children: OnEnable hides the model, so the material is often set
  // while the bag is still off. A null material leaves the template's own in place.
  for (engine::SkinnedMeshRenderer* renderer : bag->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    renderer->SetMaterial(material);
  }
}

void BagPresenter::ShowBag() {
  if (_audioPlayer) {
    _audioPlayer->DimMusic();
    _audioPlayer->PlayBagFalling(bagType);
  }
  if (onBagShowEvent) onBagShowEvent->Raise();
  SetVisible(bagCamera, true);
  SetVisible(bagModel, true);
  PlayFrom(0.0f);
  // Until ShowPrize arms the button again, taps do nothing, so the bag cannot be opened before its
  // contents are known.
  if (ui::Button* button = bagNextButton.Get()) button->RemoveAllListeners();
}

// Starts as if the bag were already open and throws the first prize without a tap. ShowPrize may
// follow: it leaves `isOpening` set, so the throw begun here still brings out the first prize.
void BagPresenter::ShowWithoutBag() {
  withoutBag = true;
  if (_audioPlayer) {
    _audioPlayer->DimMusic();
    _audioPlayer->PlayBagFalling(bagType);
  }
  if (onBagShowEvent) onBagShowEvent->Raise();
  SetVisible(bagCamera, true);
  SetVisible(bagShadow, false);
  if (CardSpawner* spawner = cardSpawner.Get()) spawner->CentralizeEndPoints();
  if (ui::RectTransform* indicator = tapIndicator.Get()) {
    indicator->SetAnchors(kWithoutBagIndicatorAnchorMin, kWithoutBagIndicatorAnchorMax);
  }
  // The timeline must be running before NextReward, which only moves its time, here on to the
  // segment for further cards.
  PlayFrom(openIdleStartTime);
  currentState = BagState::OpenIdle;
  NextReward();
  if (ui::Button* button = bagNextButton.Get()) button->RemoveAllListeners();
}

void BagPresenter::SetupRerollsLeft(int32_t rerolls) {
  PrizeReroll* reroll = prizeReroll.Get();
  // Without a reroll panel the phase is skipped whatever the count: 2 rerolls and no panel still
  // go straight to the summary.
  _shouldReroll = rerolls > 0 && reroll;
  if (reroll) reroll->SetupRerollsLeft(rerolls);
}

void BagPresenter::SetupLeaguePerk(const std::string& text) {
  if (CardSpawner* spawner = cardSpawner.Get()) spawner->SetupLeaguePerk(text);
}

void BagPresenter::HideLeaguePerk() {
  if (CardSpawner* spawner = cardSpawner.Get()) spawner->HideLeaguePerk();
}

void BagPresenter::HideCounterAndLeagueLine() {
  if (CardSpawner* spawner = cardSpawner.Get()) {
    spawner->HideRemainingCards();
    spawner->HideLeaguePerk();
  }
}

// Takes the contents and restarts the count; taps work from here on. Coins and gems are one prize
// each whatever the amount: 100 coins, 0 gems and two cards make 3.
void BagPresenter::ShowPrize(int32_t coins, int32_t gems, std::vector<BagItemPrizeData> prizes) {
  softCurrency = coins;
  hardCurrency = gems;
  cards = std::move(prizes);
  currentPrize = 0;
  currentState = BagState::Prepare;
  totalPrizes = static_cast<int32_t>(cards.size()) + (gems > 0 ? 1 : 0) + (coins > 0 ? 1 : 0);
  if (PrizeSummary* summary = prizeSummary.Get()) summary->SetUp(totalPrizes);
  if (PrizeReroll* reroll = prizeReroll.Get()) {
    PrizeSummary* summary = prizeSummary.Get();
    // These callbacks carry the panel's events back here. The last one holds the summary weakly,
    // so a card replaced after the summary is gone is simply skipped there.
    reroll->SetUp(
        static_cast<int32_t>(cards.size()), [this] { RerollCompleted(); },
        [this](const std::string& itemId) { PrepareAndRerollItem(itemId); }, [this] { PrepareToRerolledCard(); },
        [summary = engine::Weak<PrizeSummary>(summary)](const std::string& oldName, const BagItemPrizeData& prize) {
          if (PrizeSummary* live = summary.Get()) live->ReplaceCard(oldName, prize);
        });
  }
  if (CardSpawner* spawner = cardSpawner.Get()) spawner->SetRemainingCards(totalPrizes);
  SetVisible(bagNextButton, true);
  ArmNextButton();
  SetVisible(tapObject, true);
}

// Clears the old listeners first because this runs several times per show; with two listeners one
// tap would advance twice.
void BagPresenter::ArmNextButton() {
  if (ui::Button* button = bagNextButton.Get()) {
    button->RemoveAllListeners();
    button->AddListener([this] { NextReward(); });
  }
}

void BagPresenter::PlayFrom(float time) {
  ui::SequenceDirector* timeline = director.Get();
  if (!timeline) return;
  if (timeline->State() != ui::DirectorState::kPlaying) timeline->Play();
  timeline->SetTime(time);
}

void BagPresenter::SetTime(float time) {
  if (ui::SequenceDirector* timeline = director.Get()) timeline->SetTime(time);
}

// One tap does one of three things: it cuts short a throw, it cuts short a card's flight, or, when
// nothing moves, it sends the current card away and advances the state. The animation of a new
// card cannot be skipped, so taps during it are ignored.
void BagPresenter::NextReward() {
  CardSpawner* spawner = cardSpawner.Get();
  if (isOpening) {
    if (IsNewCardAnimation()) return;
    RevealDuePrize(true);
    if (_audioPlayer) _audioPlayer->StopBagOpening();
    // Comes after RevealDuePrize, which sets Empty on the last prize: JumpToIdle reads that state
    // to choose between the open and the empty idle.
    JumpToIdle();
    return;
  }
  if (spawner && spawner->IsAnimating()) {
    if (IsNewCardAnimation()) return;
    spawner->ForceShowCard();
    if (_audioPlayer) _audioPlayer->StopBagOpening();
    JumpToIdle();
    return;
  }
  SetVisible(tapIndicator, false);
  // Read before DismissCurrent, since the question is about the card that is about to go.
  const bool wasNewCard = spawner && spawner->IsNewCard();
  if (spawner) spawner->DismissCurrent();
  // Sending a new card away uses up the tap and returns to the idle; the next tap throws. With the
  // bag empty there is nothing to throw, so the same tap goes on to reroll or summary.
  if (wasNewCard && currentState != BagState::Empty) {
    JumpToIdle();
    return;
  }
  // The first throw plays the opening segment, later ones the segment for further cards. Prepare
  // counts as closed, so a tap during the fall opens the bag at once.
  switch (currentState) {
    case BagState::Prepare:
    case BagState::ClosedIdle:
    case BagState::Open:
      currentState = BagState::Open;
      SetTime(openStartTime);
      StartThrow();
      break;
    case BagState::OpenIdle:
    case BagState::MoreCards:
      currentState = BagState::MoreCards;
      SetTime(moreCardsStartTime);
      StartThrow();
      break;
    case BagState::Empty:
      SetTime(emptyIdleStartTime);
      if (_shouldReroll) {
        currentState = BagState::Reroll;
        StartRoutine(ShowReroll());
      } else {
        currentState = BagState::Summarize;
        StartRoutine(ShowSummarize());
      }
      break;
    case BagState::Reroll:
      SetTime(emptyIdleStartTime);
      if (_rerollCompleted) {
        currentState = BagState::Summarize;
        if (PrizeReroll* reroll = prizeReroll.Get()) reroll->HidePrizeReroll();
        // The summary collected its cards as they were thrown, so it is rebuilt from `cards`,
        // where rerolled ones have been replaced, before it is shown.
        UpdatePrizeSummaryItems();
        StartRoutine(ShowSummarize());
        SetVisible(bagNextButton, true);
      } else {
        StartRoutine(ShowReroll());
      }
      break;
    case BagState::Summarize:
      // Once: the object is destroyed only at the end of the frame.
      if (!closed_ && (!spawner || spawner->NoCardShowing()) && summarizeTime > kSummarizeCloseSeconds) {
        // Set before the callbacks run, so a further tap in the same frame cannot close twice; the
        // exchange also empties `onDismiss` before calling it.
        closed_ = true;
        if (const std::function<void()> dismiss = std::exchange(onDismiss, nullptr)) dismiss();
        if (onBagDismissEvent) onBagDismissEvent->Raise();
        Destroy();
      }
      break;
  }
}

// A new card comes out at once and clears `isOpening` again. Other prizes stay due until
// RevealDuePrize is called later in the segment or by an impatient tap.
void BagPresenter::StartThrow() {
  isOpening = true;
  if (IsNextNewCard()) {
    RevealDuePrize(false);
  } else if (_audioPlayer) {
    _audioPlayer->PlayBagOpening(bagType, OpeningTypeSwitch::kShort);
  }
}

// Coins and gems are thrown before cards, so while any are left the answer is no. During a throw
// the card still due decides; afterwards it is the one the spawner is animating.
bool BagPresenter::IsNewCardAnimation() const {
  if (CoinsOrGemsLeft()) return false;
  if (isOpening) return currentPrize < cards.size() && cards[currentPrize].IsNewCard();
  const CardSpawner* spawner = cardSpawner.Get();
  return spawner && spawner->IsAnimating() && spawner->IsNewCard();
}

bool BagPresenter::IsNextNewCard() const {
  return !CoinsOrGemsLeft() && currentPrize < cards.size() && cards[currentPrize].IsNewCard();
}

// Settles on the idle that fits the contents: open while prizes remain, empty otherwise. Leaving
// Reroll or Summarize for Empty means the next tap chooses again between those two.
void BagPresenter::JumpToIdle() {
  switch (currentState) {
    case BagState::Prepare:
    case BagState::ClosedIdle:
    case BagState::Open:
    case BagState::OpenIdle:
    case BagState::MoreCards:
      currentState = BagState::OpenIdle;
      SetTime(openIdleStartTime);
      break;
    case BagState::Empty:
    case BagState::Reroll:
    case BagState::Summarize:
      currentState = BagState::Empty;
      SetTime(emptyIdleStartTime);
      break;
  }
}

// The bag and the cards are seen by different cameras. The point is projected to the screen by the
// bag's camera and back by the cards' camera, so a card appears to leave the bag. Empty if any of
// the three objects is missing.
std::optional<engine::Vector3> BagPresenter::SpawnPoint() const {
  const engine::GameObject* spawn = cardSpawnPosition.Get();
  const engine::Camera* bagView = bagCameraComponent.Get();
  const engine::Camera* cardView = cardCameraComponent.Get();
  if (!spawn || !bagView || !cardView) return std::nullopt;
  return cardView->ScreenToWorldPoint(bagView->WorldToScreenPoint(spawn->GetTransform().Position()));
}

// Brings out exactly one prize per throw: clearing `isOpening` first makes a second call, by
// marker or tap, do nothing. The order is coins, gems, cards. With 100 coins and two cards the
// count runs 3, 2, 1, 0, and the last step hides the counter and sets Empty.
void BagPresenter::RevealDuePrize(bool forceReveal) {
  if (!isOpening) return;
  isOpening = false;
  const std::optional<engine::Vector3> point = SpawnPoint();
  CardSpawner* spawner = cardSpawner.Get();
  PrizeSummary* summary = prizeSummary.Get();
  if (softCurrency > 0) {
    if (spawner) spawner->SpawnCoinCard(softCurrency, point, forceReveal);
    if (summary) summary->AddCoinCard(softCurrency);
    // Zeroing the amount marks the coins as given, so the next throw moves on; the spawner and
    // summary must get the amount before this.
    softCurrency = 0;
  } else if (hardCurrency > 0) {
    if (spawner) spawner->SpawnGemCard(hardCurrency, point, forceReveal);
    if (summary) summary->AddGemCard(hardCurrency);
    hardCurrency = 0;
  } else {
    if (currentPrize < cards.size()) {
      const BagItemPrizeData& card = cards[currentPrize];
      if (spawner) spawner->SpawnCard(card, point, forceReveal);
      if (summary) summary->AddCard(card);
      if (PrizeReroll* reroll = prizeReroll.Get()) reroll->AddCard(card);
    }
    // Advances even when no card was due, as for an empty prize, so the check below still ends in
    // Empty.
    ++currentPrize;
  }
  --totalPrizes;
  if (CoinsOrGemsLeft() || currentPrize < cards.size()) {
    if (spawner) spawner->SetRemainingCards(totalPrizes);
  } else {
    if (spawner) spawner->HideRemainingCards();
    currentState = BagState::Empty;
  }
}

// Ends a segment. Only after MoreCards does the time jump; after the fall and the opening the
// timeline plays on. Empty is left alone, so the end of the last throw does not turn an empty bag
// back into an open one.
void BagPresenter::CheckStateChange() {
  switch (currentState) {
    case BagState::Prepare:
      currentState = BagState::ClosedIdle;
      break;
    case BagState::Open:
      currentState = BagState::OpenIdle;
      break;
    case BagState::MoreCards:
      currentState = BagState::OpenIdle;
      SetTime(openIdleStartTime);
      break;
    default:
      break;
  }
}

// Loops the idles by returning to their start. Prepare, Open and MoreCards play through once and
// are left to CheckStateChange.
void BagPresenter::CheckIdleLoop() {
  switch (currentState) {
    case BagState::ClosedIdle:
      SetTime(closedIdleStartTime);
      break;
    case BagState::OpenIdle:
      SetTime(openIdleStartTime);
      break;
    case BagState::Empty:
    case BagState::Reroll:
    case BagState::Summarize:
      SetTime(emptyIdleStartTime);
      break;
    default:
      break;
  }
}

// Brings the stage back after a new card. In a show without a bag, the model and shadow must stay
// hidden, so only the camera's parent is switched on.
void BagPresenter::OnNewCardDismissed() {
  if (!withoutBag) {
    SetVisible(bagModel, true);
    SetVisible(bagShadow, true);
  }
  if (engine::GameObject* camera = bagCamera.Get(); camera && camera->Parent()) camera->Parent()->SetActive(true);
}

// ---- Reroll phase ----

engine::Routine BagPresenter::ShowReroll() {
  co_await engine::WaitUntil{[this] {
    const CardSpawner* spawner = cardSpawner.Get();
    return !spawner || spawner->NoCardShowing();
  }};
  PrizeReroll* reroll = prizeReroll.Get();
  // Asked again on each pass, because the reroll just played may have been the last one.
  _shouldReroll = reroll && reroll->ShouldReroll();
  if (CardSpawner* spawner = cardSpawner.Get()) spawner->CentralizeEndPoints();
  if (_shouldReroll) {
    ShowRerollSummary();
    // While the panel is up, the choice is made on its cards, so a tap on the wide button must not
    // advance the show.
    if (ui::Button* button = bagNextButton.Get()) button->RemoveAllListeners();
  } else {
    RerollCompleted();
  }
}

// Serves the first showing, the return after a reroll and a refused one. The kept name and card
// are handed to the panel and then cleared, so a later showing does not apply the same replacement
// again.
void BagPresenter::ShowRerollSummary() {
  if (PrizeReroll* reroll = prizeReroll.Get()) {
    reroll->ShowPrizeReroll();
    reroll->SetupCardsShakeAnimation();
    reroll->ReplaceCardAfterReroll(_originalRerolledCardName, _newRerolledCard);
  }
  _originalRerolledCardName.clear();
  _newRerolledCard.reset();
  SetSpawnerSorting(kViewSortingLayer, kViewSortingOrder);
  HideCounterAndLeagueLine();
  if (_audioPlayer) {
    _audioPlayer->UnDimMusic();
    _audioPlayer->StopCardRerollEvent();
  }
}

void BagPresenter::SetSpawnerSorting(const char* layer, int order) {
  CardSpawner* spawner = cardSpawner.Get();
  ui::Canvas* canvas = spawner ? spawner->_canvas.Get() : nullptr;
  if (!canvas) return;
  canvas->SetSortingLayerName(layer);
  canvas->SetSortingOrder(order);
}

// Only asks for the reroll; the outcome arrives later through UpdateRerolledCard or RerollFailed.
// Meanwhile the spawner's canvas uses the reroll sorting, which ShowRerollSummary puts back.
void BagPresenter::PrepareAndRerollItem(const std::string& itemId) {
  if (_audioPlayer) _audioPlayer->PlayCardRerollEvent();
  if (RerollItem) RerollItem(itemId);
  SetSpawnerSorting(kRerollSortingLayer, kRerollSortingOrder);
  HideCounterAndLeagueLine();
  if (PrizeReroll* reroll = prizeReroll.Get()) reroll->StopCardsShakeAnimation();
}

void BagPresenter::PrepareToRerolledCard() {
  currentState = BagState::MoreCards;
  SetTime(moreCardsStartTime);
  isOpening = true;
}

// Cards are matched by name and only the first match is replaced, so a second card of that name
// stays. The new card waits for the rest of the running animation: with 0.4 seconds left it
// appears after 0.4.
void BagPresenter::UpdateRerolledCard(const std::string& oldName, const BagItemPrizeData& newPrize) {
  for (BagItemPrizeData& card : cards) {
    if (card.Name() == oldName) {
      card = newPrize;
      break;
    }
  }
  const PrizeReroll* reroll = prizeReroll.Get();
  StartRoutine(ShowNewRerolledCardAnimation(reroll ? reroll->TimeLeftInAnimation() : 0.0f, newPrize, oldName));
}

// The card and name are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
engine::Routine BagPresenter::ShowNewRerolledCardAnimation(float delay, BagItemPrizeData newPrize,
                                                           std::string oldName) {
  // A delay of 0 or less waits one frame.
  co_await engine::WaitSeconds{delay};
  PrizeReroll* reroll = prizeReroll.Get();
  if (newPrize.IsNewCard() && reroll) reroll->HidePrizeReroll();
  if (CardSpawner* spawner = cardSpawner.Get()) {
    // A rerolled card does not come out of the bag, so it starts at the spawner's own position
    // rather than at SpawnPoint.
    spawner->SpawnCard(newPrize, spawner->GetTransform().Position(), false);
  }
  _originalRerolledCardName = std::move(oldName);
  _newRerolledCard = std::move(newPrize);
  ArmNextButton();
}

void BagPresenter::RerollFailed() {
  if (PrizeReroll* reroll = prizeReroll.Get()) reroll->CancelReroll();
  // The burn may have ended already and the throw begun: no card comes.
  isOpening = false;
  // PrepareToRerolledCard may have moved on to MoreCards, so state and time are set back before
  // the panel returns with its cards unchanged.
  currentState = BagState::Reroll;
  SetTime(emptyIdleStartTime);
  ShowRerollSummary();
}

// The flag must be set before NextReward, which in Reroll reads it to go on to the summary;
// without it another ShowReroll would start. The button is armed again because ShowReroll may have
// cleared it.
void BagPresenter::RerollCompleted() {
  _rerollCompleted = true;
  if (CardSpawner* spawner = cardSpawner.Get()) spawner->DismissCurrent();
  ArmNextButton();
  NextReward();
}

void BagPresenter::UpdatePrizeSummaryItems() {
  PrizeSummary* summary = prizeSummary.Get();
  if (!summary) return;
  summary->RemoveAllCards();
  summary->SetPrizesRemaining(static_cast<int32_t>(cards.size()));
  for (const BagItemPrizeData& card : cards) {
    if (card.IsItemCard() || card.IsCharacter()) summary->AddCard(card);
  }
}

// ---- Summary and close ----

engine::Routine BagPresenter::ShowSummarize() {
  // The summary waits for the last card to leave; a missing spawner counts as no card, so the
  // routine cannot hang on it.
  co_await engine::WaitUntil{[this] {
    const CardSpawner* spawner = cardSpawner.Get();
    return !spawner || spawner->NoCardShowing();
  }};
  if (PrizeSummary* summary = prizeSummary.Get()) summary->ShowPrizeSummary();
  if (_audioPlayer) _audioPlayer->UnDimMusic();
}

// The summary and reroll panels clean up their card views while this object still exists; only
// then is it handed to the world for destruction.
void BagPresenter::Destroy() {
  if (PrizeSummary* summary = prizeSummary.Get()) summary->CleanItemCardViews();
  if (PrizeReroll* reroll = prizeReroll.Get()) reroll->CleanItemCardViews();
  GetWorld().Destroy(&GetGameObject());
}

}  // namespace economy
