/*
 * Joins the tour carousel, the skip-preview control and the two free buttons into one surface for
 * the screen. Setup hands the screen's callbacks to the carousel but swaps the preview pair for
 * the view's own methods: a preview request passes through ShowTourPreview, which notes the tour,
 * and its end through HideTourPreview, which gives that tour back. The function members must be
 * assigned before Setup, because Setup copies them. Template parts are held weakly and looked up
 * at each use, so a missing one turns its step into a no-op.
 */
#include "ui/screens/main_hub/tour_selection_view.h"

#include <utility>

#include "platform/ui/tween_shortcuts.h"

namespace main_hub {

void TourSelectionView::Start() {
  if (ui::RecyclingList* list = _scroller.Get(); list && _panelTourCard.Get()) list->SetDelegate(_panelTourCard.Get());
}

void TourSelectionView::OnEnable() {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) carousel->Enable();
}

void TourSelectionView::Setup(int initialCardIndex, std::optional<gameplay_data::Deck> deck,
                              std::vector<TourCardData> cards, assets::ItemAssetsFactory* itemAssets,
                              const assets::TourAssetsCollection* tourAssets,
                              TourSelectionViewScroll::Callbacks callbacks, WatchVideo watchVideo,
                              std::function<void()> freeTicket, TourCardView::TourClick returnFromPreview,
                              TourCardView::ShowPreview showPreview, TourCardView::Services services,
                              int32_t playerTrophies) {
  // Copied before `cards` is moved into the carousel below, so that Cards() still answers the full
  // list.
  _tourCardData = cards;
  TourSelectionViewScroll* carousel = _panelTourCard.Get();
  if (carousel) {
    carousel->ClearEvents();
    carousel->OnFreeEntryClicked = OnFreeEntryClicked;
    carousel->CellUpdated = CellUpdated;
    carousel->GetFreeButtonState = GetFreeButtonState;
    // The carousel keeps these lambdas, so they hold the view weakly: a preview call that comes
    // after the view is gone does nothing.
    const engine::Weak<TourSelectionView> self(this);
    callbacks.onShowPreview = [self](const metagame::TourConfig& tour, std::function<void()> skip, bool isUnlock,
                                     float seconds) {
      if (TourSelectionView* view = self.Get()) view->ShowTourPreview(tour, std::move(skip), isUnlock, seconds);
    };
    callbacks.onHidePreview = [self] {
      if (TourSelectionView* view = self.Get()) view->HideTourPreview();
    };
    carousel->Setup(initialCardIndex, std::move(deck), std::move(cards), itemAssets, tourAssets, std::move(callbacks),
                    std::move(services), playerTrophies);
  }
  // Stored after the carousel's Setup, so a preview asked for during that call would meet the
  // callbacks of the previous Setup, or none the first time.
  _watchVideoCallback = std::move(watchVideo);
  _freeTicketCallback = std::move(freeTicket);
  _returnFromPreviewCallack = std::move(returnFromPreview);
  _showPreviewCallack = std::move(showPreview);
}

void TourSelectionView::ScaleFreeButtons(float scale) {
  const auto tween = [scale](const engine::Weak<engine::GameObject>& button, ui::Tween& running) {
    // Stops the tween still in flight, or a Show soon after a Hide would leave two tweens pulling
    // the same scale towards 1 and 0.
    running.Kill();
    if (engine::GameObject* b = button.Get()) {
      running = ui::TweenScale(b->GetTransform(), scale, kFreeButtonSeconds).SetEase(ui::Ease::kInBack);
    }
  };
  tween(_btFreeCoints, _freeCoinsTween);
  tween(_btFreeTickets, _freeTicketsTween);
}

// `seconds` times the carousel alone; the buttons keep their own duration. They are scaled to 0
// and not deactivated, because their active flag belongs to SetFreeButtonState: Show can then
// scale both back to 1 without revealing one that the state hides.
void TourSelectionView::Hide(float seconds) {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) carousel->Hide(seconds);
  ScaleFreeButtons(0.0f);
}

void TourSelectionView::Show() {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) carousel->Show();
  ScaleFreeButtons(1.0f);
}

// At most one of the two buttons is active; a state that names neither, such as AllHidden, turns
// both off.
void TourSelectionView::SetFreeButtonState(FreeButtonState state) {
  if (engine::GameObject* coins = _btFreeCoints.Get()) coins->SetActive(state == FreeButtonState::FreeCoinsVisible);
  if (engine::GameObject* tickets = _btFreeTickets.Get()) {
    tickets->SetActive(state == FreeButtonState::FreeTicketsVisible);
  }
}

void TourSelectionView::UpdateData() {
  if (ui::RecyclingList* list = _scroller.Get()) list->ReloadData(0.0f);
}

void TourSelectionView::ShowTourPreview(const metagame::TourConfig& tour, std::function<void()> skip, bool isUnlock,
                                        float seconds) {
  // Noted even when no callback is set, since HideTourPreview takes no tour and has to find it
  // here.
  _tourPreviewing = tour;
  if (_showPreviewCallack) _showPreviewCallack(tour, std::move(skip), isUnlock, seconds);
}

// The noted tour is kept, so a second call hands it back again and the receiver must bear that.
// Before the first preview there is no tour, and the call just resets the control and the scroll.
void TourSelectionView::HideTourPreview() {
  if (_returnFromPreviewCallack && _tourPreviewing) _returnFromPreviewCallack(*_tourPreviewing);
  DisableSkipPreviewButton();
  EnableTourScroll();
}

void TourSelectionView::EnableSkipPreviewButton() {
  if (engine::GameObject* skip = _tourPreviewButton.Get()) skip->SetActive(true);
}

void TourSelectionView::DisableSkipPreviewButton() {
  if (engine::GameObject* skip = _tourPreviewButton.Get()) skip->SetActive(false);
}

void TourSelectionView::ButtonFreeCoinsClick() {
  if (!_watchVideoCallback) return;
  // The answer comes when the video is over, perhaps after the view is gone, hence the weak
  // pointer. False hides the button.
  _watchVideoCallback([self = engine::Weak<TourSelectionView>(this)](bool keepWatching) {
    TourSelectionView* view = self.Get();
    if (engine::GameObject* coins = view ? view->_btFreeCoints.Get() : nullptr) coins->SetActive(keepWatching);
  });
}

void TourSelectionView::ButtonFreeTicketClick() {
  if (_freeTicketCallback) _freeTicketCallback();
}

engine::Vector3 TourSelectionView::freeCointsButtonPosition() const {
  const engine::GameObject* coins = _btFreeCoints.Get();
  return coins ? coins->GetTransform().Position() : engine::Vector3{};
}

void TourSelectionView::CardSelectedSet(int index, bool animate) {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) {
    carousel->CardSelectedSet(index, animate, TourSelectionViewScroll::kFocusJumpSeconds);
  }
}

void TourSelectionView::InitialJumpSetAnimated(std::function<void()> completion) {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) carousel->InitialJumpSetAnimated(std::move(completion));
}

void TourSelectionView::SetUnlockTour(int index) {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) carousel->SetUnlockTour(index);
}

void TourSelectionView::InterruptTourUnlock() {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) carousel->AnimatingTourUnlock = false;
}

void TourSelectionView::Disable() {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) carousel->Disable();
}

void TourSelectionView::EnableTourScroll() {
  if (TourSelectionViewScroll* carousel = _panelTourCard.Get()) carousel->EnableScroll();
}

// Clears the view's own members; the carousel still holds its copies until the next Setup replaces
// them.
void TourSelectionView::ClearEvents() {
  OnFreeEntryClicked = nullptr;
  CellUpdated = nullptr;
  GetFreeButtonState = nullptr;
}

}  // namespace main_hub
