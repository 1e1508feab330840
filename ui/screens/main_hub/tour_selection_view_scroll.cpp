/*
 * Keeps the list, the card in focus and the fade in step. Setup stores the data and subscribes to
 * the list; the first Update after it sets the padding and makes the opening jump, and later ones
 * run the fade and the end stops. CardSelected is the shared index: snaps, finished jumps and end
 * stops change it and report the card. A pending unlock waits in _unlockTour until CellForIndex
 * builds that card in focus. Lambdas given to cards and jumps hold the carousel weakly, as they
 * may run after it is gone.
 */
#include "ui/screens/main_hub/tour_selection_view_scroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace main_hub {

void TourSelectionViewScroll::Awake() {
  if (ui::RecyclingList* recycling = list.Get()) recycling->SetDelegate(this);
}

void TourSelectionViewScroll::OnDestroy() {
  // Lets go of the list only while it still points here, so a delegate set later by someone else
  // is kept.
  if (ui::RecyclingList* recycling = list.Get(); recycling && recycling->Delegate() == this) {
    recycling->SetDelegate(nullptr);
  }
}

void TourSelectionViewScroll::Setup(int initialCardIndex, std::optional<gameplay_data::Deck> deck,
                                    std::vector<TourCardData> cards, assets::ItemAssetsFactory* itemAssets,
                                    const assets::TourAssetsCollection* tourAssets, Callbacks callbacks,
                                    TourCardView::Services services, int32_t playerTrophies) {
  // Makes the next Update jump again, so a screen that is presented anew opens on its card.
  _initialJump = false;
  // A pending unlock wins over the caller's card: with 3 pending and 2 passed in, the carousel
  // opens on 3. Index 0 does not count as an unlock. The pending index is kept here because
  // CellForIndex still needs it.
  CardSelected = _unlockTour >= 1 ? _unlockTour : initialCardIndex;
  _deck = std::move(deck);
  _cards = std::move(cards);
  _itemAssets = itemAssets;
  _tourAssets = tourAssets;
  _callbacks = std::move(callbacks);
  _services = std::move(services);
  _playerTrophies = playerTrophies;
  ui::RecyclingList* recycling = list.Get();
  if (!recycling) return;
  _scrollingChanged = recycling->ScrollingChanged.Subscribe([this](bool scrolling) {
    if (scrolling && _callbacks.onScrollStarted) _callbacks.onScrollStarted();
  });
  _snapped = recycling->Snapped.Subscribe([this](int index) {
    CardSelected = index;
    ReportFocus(index);
  });
}

void TourSelectionViewScroll::ReportFocus(int index) {
  // Ignores an index without a card, such as 0 in an empty carousel.
  if (index < 0 || index >= static_cast<int>(_cards.size())) return;
  if (_callbacks.onCardInFocus) _callbacks.onCardInFocus(_cards[static_cast<size_t>(index)].TourInfo);
}

void TourSelectionViewScroll::Update() {
  const float dt = GetWorld().GetTime().DeltaTime();
  if (IsHideAnimRunning) {
    ui::CanvasGroup* group = _canvasGroup.Get();
    const auto alpha = [group](float value) {
      if (group) group->SetAlpha(value);
    };
    // The timer runs up while hiding and down while showing, so a Show in mid-fade goes on from
    // the current alpha. With a total of 0.4 s, a Show after 0.1 s starts at 1 - 0.1 / 0.4 = 0.75.
    if (IsHidden && _hideAnimTimer < _hideAnimTimeTotal) {
      _hideAnimTimer += dt;
      alpha(1.0f - _hideAnimTimer / _hideAnimTimeTotal);
      // The last step usually overshoots the total, so alpha and timer are pinned to their exact
      // end values. Show later counts down from that timer.
      if (_hideAnimTimer >= _hideAnimTimeTotal) {
        alpha(0.0f);
        _hideAnimTimer = _hideAnimTimeTotal;
        IsHideAnimRunning = false;
        GetGameObject().SetActive(false);
        return;
      }
    } else if (!IsHidden && _hideAnimTimer > 0.0f) {
      _hideAnimTimer -= dt;
      alpha(_hideAnimTimeTotal > 0.0f ? 1.0f - _hideAnimTimer / _hideAnimTimeTotal : 1.0f);
      if (_hideAnimTimer <= 0.0f) {
        alpha(1.0f);
        _hideAnimTimer = 0.0f;
        IsHideAnimRunning = false;
      }
    } else {
      // Nothing left to run (a zero-length fade).
      alpha(IsHidden ? 0.0f : 1.0f);
      IsHideAnimRunning = false;
      if (IsHidden) {
        GetGameObject().SetActive(false);
        return;
      }
    }
  }

  ui::RecyclingList* recycling = list.Get();
  if (!recycling) return;
  if (ui::RectTransform* area = _scrollRect.Get()) {
    const float width = area->GetRect().width;
    // The stored width starts at -1, so the first pass always sets the padding; afterwards it is
    // redone when the area changes size.
    if (width != _scrollRectWidth) {
      _scrollRectWidth = width;
      // The gap beside a centred end card, in whole units: for a width of 1920 it is |441 - 960| =
      // 519.
      const float margin = std::trunc(std::fabs(kCellSize / 2.0f - width / 2.0f));
      recycling->SetPadding(margin, margin);
    }
  }

  // Comes after the padding, which shifts the positions of the cards. The sweep first puts the
  // list on the last card without animation and then travels to card 0, whatever CardSelected
  // holds.
  if (!_initialJump) {
    if (_initialJumpAnimated) {
      recycling->JumpToIndex(static_cast<int>(_cards.size()) - 1, 0.5f, 0.5f, false);
      CardSelectedSet(0, true, kSweepSeconds);
    } else {
      CardSelectedSet(CardSelected, false, kFocusJumpSeconds);
    }
    _initialJump = true;
    // Leaves the end stops to the next frame.
    return;
  }

  if (_cards.empty()) return;
  ui::ScrollRect* scroller = _scroller.Get();
  ui::RectTransform* content = scroller ? scroller->Content() : nullptr;
  if (!content) return;
  const int last = static_cast<int>(_cards.size()) - 1;
  const float x = content->AnchoredPosition().x;
  const float end = -CardPositionGet(last);
  // The content moves to negative x as the list scrolls forward, so 0 is the first card's stop and
  // the negated position of the last card is the other limit.
  if (x > 0.0f || x < end) {
    const int index = x > 0.0f ? 0 : last;
    content->SetAnchoredPosition({x > 0.0f ? 0.0f : end, 0.0f});
    // Without this the remaining speed would push the content past the end again.
    recycling->SetVelocity(0.0f);
    CardSelected = index;
    ReportFocus(index);
  }
}

void TourSelectionViewScroll::CardSelectedSet(int index, bool animate, float seconds) {
  ui::RecyclingList* recycling = list.Get();
  if (!recycling) return;
  // CardSelected and the focus report wait for the landing. The reference is weak because an
  // animated jump can outlast the carousel.
  auto done = [self = engine::Weak<TourSelectionViewScroll>(this), index, animate] {
    TourSelectionViewScroll* carousel = self.Get();
    if (!carousel) return;
    carousel->CardSelected = index;
    carousel->ReportFocus(index);
    if (animate && carousel->_initialJumpAnimated) {
      // The member is emptied before the call, so the completion runs once. Input returns after
      // it.
      if (auto completion = std::exchange(carousel->_initialJumpAnimationComplete, nullptr)) completion();
      carousel->_initialJumpAnimated = false;
      carousel->Enable();
    }
  };
  recycling->JumpToIndex(index, 0.5f, 0.5f, false, ui::Ease::kLinear, animate ? seconds : 0.0f, std::move(done));
}

// Gives a card's place without the leading padding. If the list answers 4047 for a card and the
// padding is 519, the result is 3528, four card widths. Card 0 is returned as the list gives it.
float TourSelectionViewScroll::CardPositionGet(int index) const {
  const ui::RecyclingList* recycling = list.Get();
  if (!recycling) return 0.0f;
  const float start = recycling->ScrollPositionForIndex(index);
  return index == 0 ? start : start - recycling->PaddingBefore();
}

float TourSelectionViewScroll::CardPositionDiffGet(int index) const {
  const ui::RecyclingList* recycling = list.Get();
  return (recycling ? recycling->ScrollPosition() : 0.0f) - CardPositionGet(index);
}

float TourSelectionViewScroll::DistanceFraction(int index) const {
  // Avoids dividing by zero; every card then counts as fully distant.
  if (_scaleDistance <= 0.0f) return 1.0f;
  return std::min(std::fabs(CardPositionDiffGet(index)) / _scaleDistance, 1.0f);
}

float TourSelectionViewScroll::CardScaleCalculate(int index) const {
  // With the default fields, a card 441 units away has fraction 0.5 and scale 0.9, and from 882
  // units on it stays at 0.8.
  return 1.0f - DistanceFraction(index) * _scaleOffset;
}

float TourSelectionViewScroll::CardAlphaCalculate(int index, float cardAlpha) const {
  return cardAlpha - DistanceFraction(index) * kAlphaOffset;
}

int TourSelectionViewScroll::CellCount(ui::RecyclingList&) { return static_cast<int>(_cards.size()); }

float TourSelectionViewScroll::CellSize(ui::RecyclingList&, int) { return kCellSize; }

ui::RecyclingListCell* TourSelectionViewScroll::CellForIndex(ui::RecyclingList& recycling, int data_index) {
  auto* card = dynamic_cast<TourCardView*>(recycling.GetCell(cardTemplate));
  if (!card || data_index < 0 || data_index >= static_cast<int>(_cards.size())) return card;
  const TourCardData& data = _cards[static_cast<size_t>(data_index)];
  // Cells are reused, so handlers from the tour shown before must go first.
  card->ClearEvents();
  const engine::Weak<TourSelectionViewScroll> self(this);
  card->OnFreeEntryClicked = [self](const metagame::TourConfig& tour, const TourCardData& cardData) {
    // The handler is looked up at the click, so ClearEvents on the carousel also silences cards
    // that are already built.
    if (TourSelectionViewScroll* carousel = self.Get(); carousel && carousel->OnFreeEntryClicked) {
      carousel->OnFreeEntryClicked(tour, cardData);
    }
  };
  card->Updated = [self](TourCardView& view) {
    if (TourSelectionViewScroll* carousel = self.Get(); carousel && carousel->CellUpdated) carousel->CellUpdated(view);
  };
  if (GetFreeButtonState) {
    card->GetFreeButtonState = [self] {
      TourSelectionViewScroll* carousel = self.Get();
      return carousel && carousel->GetFreeButtonState ? carousel->GetFreeButtonState() : FreeButtonState::AllHidden;
    };
  }
  card->Setup(*this, data_index, data, _tourAssets ? _tourAssets->GetTourAssetsById(data.TourInfo.TourId()) : nullptr,
              _callbacks.onPlay, _callbacks.onInfo, _callbacks.onShowPreview, _callbacks.onHidePreview, _services,
              _playerTrophies);

  // Both conditions matter: a card built while the jump is still under way is not yet in focus,
  // and the unlock stays pending for a later build.
  if (data_index == _unlockTour && data_index == CardSelected) {
    if (ui::ScrollRect* scroller = _scroller.Get()) scroller->SetEnabled(false);
    // Raised before the start, so a callback that came at once could still lower it.
    AnimatingTourUnlock = true;
    card->StartUnlockAnimation([self] {
      if (TourSelectionViewScroll* carousel = self.Get()) carousel->AnimatingTourUnlock = false;
    });
    // Cleared so that rebuilding the cell does not play the sequence again.
    _unlockTour = -1;
  }
  ShowCapTag(*card, data);
  return card;
}

void TourSelectionViewScroll::ShowCapTag(TourCardView& card, const TourCardData& data) {
  if (!_deck || data.IsLocked || data.IsRelocked) {
    // Hidden explicitly, since a reused cell may still show the tag of its previous tour.
    card.HideCap();
    return;
  }
  const int32_t cap = data.TourInfo.CapLevel();
  const gameplay_data::Deck capped = _deck->Cap(cap);
  const gameplay_data::PlayerItemInfoPtr character = capped.TryGetItemInfo(gameplay_data::ItemType::Character);
  // The tag needs a deck that the cap really changes and a character to picture. A level 9
  // character on a tour capped at 5 meets the first condition.
  if (!capped.Capped() || !character) {
    card.HideCap();
    return;
  }
  const std::string id = character->ItemId().value_or("");
  card.ShowCap(cap, _itemAssets ? _itemAssets->GetCharacterCardSprite(id) : std::nullopt,
               _itemAssets ? _itemAssets->GetCharacterColor(id) : engine::Gradient{}, _callbacks.onAttributes);
}

void TourSelectionViewScroll::OnBeginDrag(ui::PointerEventData&) {
  _scrollDrag = true;
  // Otherwise the list could snap to a card while the finger is still moving it.
  if (ui::RecyclingList* recycling = list.Get()) recycling->SetSnapping(false);
}

void TourSelectionViewScroll::OnEndDrag(ui::PointerEventData&) {
  // Must precede OnPointerUp, which does nothing during a drag.
  _scrollDrag = false;
  OnPointerUp();
}

void TourSelectionViewScroll::OnPointerUp() {
  ui::RecyclingList* recycling = list.Get();
  if (_scrollDrag || !recycling) return;
  recycling->SetSnapping(true);
  // A slow list is snapped now. A faster one keeps coasting with snapping switched on.
  if (std::fabs(recycling->Velocity()) <= recycling->SnapVelocityThreshold()) recycling->Snap();
}

void TourSelectionViewScroll::OnApplicationFocus(bool focused) {
  // The release may never arrive once focus is lost, so it is treated as one; a drag in progress
  // is left alone.
  if (!focused) OnPointerUp();
}

void TourSelectionViewScroll::OnApplicationPause(bool paused) {
  if (!paused) OnPointerUp();
}

void TourSelectionViewScroll::Hide(float seconds) {
  IsHidden = true;
  IsHideAnimRunning = true;
  _hideAnimTimer = 0.0f;
  _hideAnimTimeTotal = seconds;
  // Input stops at once, while the fade itself runs in Update. With 0 seconds, the next Update
  // hides the object directly.
  Disable();
}

void TourSelectionViewScroll::Show() {
  Enable();
  IsHidden = false;
  // The timer is deliberately left as it is: after a full Hide it equals the total and the fade-in
  // takes just as long; if nothing was hidden it is 0 and Update simply sets full alpha.
  IsHideAnimRunning = true;
  GetGameObject().SetActive(true);
}

void TourSelectionViewScroll::Enable() {
  if (ui::CanvasGroup* group = _canvasGroup.Get()) {
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
}

void TourSelectionViewScroll::Disable() {
  if (ui::CanvasGroup* group = _canvasGroup.Get()) {
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
}

void TourSelectionViewScroll::EnableScroll() {
  // The counterpart of the unlock start in CellForIndex, which switches the scroll rect off; the
  // end of the animation does not switch it back on.
  if (ui::ScrollRect* scroller = _scroller.Get()) scroller->SetEnabled(true);
}

void TourSelectionViewScroll::SetUnlockTour(int index) {
  _unlockTour = index;
  // If the card is already in focus there is no jump, and the sequence waits until its cell is
  // built again.
  if (index != CardSelected) CardSelectedSet(index, true, kFocusJumpSeconds);
}

// Takes effect at the first Update after Setup, so it has to be called before that. Input stays
// off until the sweep lands.
void TourSelectionViewScroll::InitialJumpSetAnimated(std::function<void()> completion) {
  _initialJumpAnimationComplete = std::move(completion);
  _initialJumpAnimated = true;
  Disable();
}

void TourSelectionViewScroll::ClearEvents() {
  OnFreeEntryClicked = nullptr;
  CellUpdated = nullptr;
  GetFreeButtonState = nullptr;
}

bool TourSelectionViewScroll::IsScrolling() const {
  const ui::RecyclingList* recycling = list.Get();
  return recycling && recycling->IsScrolling();
}

const TourCardData* TourSelectionViewScroll::SelectedTourInfo() const {
  if (CardSelected < 0 || CardSelected >= static_cast<int>(_cards.size())) return nullptr;
  // Points into the stored cards, so it must not be kept across another Setup.
  return &_cards[static_cast<size_t>(CardSelected)];
}

float TourSelectionViewScroll::HideAnimTimerNormalized() const {
  return _hideAnimTimeTotal > 0.0f ? _hideAnimTimer / _hideAnimTimeTotal : 0.0f;
}

void TourCardEventTrigger::Start() {
  // Climbs from the parent and stops at the nearest carousel. If there is none, the reference
  // stays empty and presses are ignored.
  for (engine::Transform* t = GetTransform().Parent(); t && !_carousel.Get(); t = t->Parent()) {
    _carousel = t->GetGameObject().GetComponent<TourSelectionViewScroll>();
  }
}

void TourCardEventTrigger::OnPointerDown(ui::PointerEventData&) {
  if (TourSelectionViewScroll* carousel = _carousel.Get()) carousel->OnPointerDown();
}

void TourCardEventTrigger::OnPointerUp(ui::PointerEventData&) {
  if (TourSelectionViewScroll* carousel = _carousel.Get()) carousel->OnPointerUp();
}

}  // namespace main_hub
