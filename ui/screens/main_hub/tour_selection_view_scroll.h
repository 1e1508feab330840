#pragma once

// TourSelectionViewScroll is the tour carousel: the delegate of a horizontal
// recycling list of 882-wide cards (TourCardView) that snaps to whole cards,
// scales and fades them by their distance from the centre, stops hard at
// both ends, reports every change of the card in focus, jumps to a card at
// once or animated, plays the onboarding sweep from the last card to the
// first, and starts a newly unlocked tour's unlock sequence once its card is
// built in focus. TourCardEventTrigger is the button on a card that passes
// presses and releases to the carousel above it. The list, scroll rect and
// canvas group come from the view template. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_assets_factory.h"
#include "assets/items/tour_assets_collection.h"
#include "gameplay_data/deck.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "ui/screens/main_hub/tour_card_data.h"
#include "ui/screens/main_hub/tour_card_view.h"

namespace main_hub {

// Sits on the scroll area, beside its scroll rect and recycling list, so the
// area's drags reach it.
class TourSelectionViewScroll : public engine::Component,
                                public ui::IRecyclingListDelegate,
                                public ui::IBeginDragHandler,
                                public ui::IEndDragHandler {
 public:
  // Why 882: the card's width; half of it (441) centres the end cards.
  static constexpr float kCellSize = 882.0f;
  static constexpr float kFocusJumpSeconds = 0.2f;
  static constexpr float kSweepSeconds = 3.0f;
  // How much a card fades at the full scale distance.
  static constexpr float kAlphaOffset = 0.3f;

  struct Callbacks {
    std::function<void()> onScrollStarted;
    TourCardView::TourClick onCardInFocus;
    TourCardView::PlayClick onPlay;
    TourCardView::TourClick onInfo;
    TourCardView::TourClick onAttributes;
    TourCardView::ShowPreview onShowPreview;
    std::function<void()> onHidePreview;
  };

  // ---- Template fields ----
  engine::Weak<ui::CanvasGroup> _canvasGroup;
  engine::Weak<ui::RectTransform> _scrollRect;
  engine::Weak<ui::ScrollRect> _scroller;
  engine::Weak<ui::RecyclingList> list;
  std::string cardTemplate;
  float _scaleDistance = kCellSize;
  float _scaleOffset = 0.2f;

  // ---- Public state ----
  bool AnimatingTourUnlock = false;
  int CardSelected = 0;
  bool IsHidden = false;
  bool IsHideAnimRunning = false;

  // `deck` null: no card shows the cap tag. The factories and services
  // outlive the carousel.
  void Setup(int initialCardIndex, std::optional<gameplay_data::Deck> deck, std::vector<TourCardData> cards,
             assets::ItemAssetsFactory* itemAssets, const assets::TourAssetsCollection* tourAssets, Callbacks callbacks,
             TourCardView::Services services, int32_t playerTrophies);
  void Hide(float seconds);
  void Show();
  void Enable();
  void Disable();
  void EnableScroll();
  void SetUnlockTour(int index);
  void InitialJumpSetAnimated(std::function<void()> completion);
  void CardSelectedSet(int index, bool animate, float seconds);
  float CardPositionGet(int index) const;
  float CardPositionDiffGet(int index) const;
  float CardScaleCalculate(int index) const;
  float CardAlphaCalculate(int index, float cardAlpha) const;
  void ClearEvents();

  // The scroll area's drags; the cards' TourCardEventTrigger calls the
  // pointer handlers.
  void OnBeginDrag(ui::PointerEventData& data) override;
  void OnEndDrag(ui::PointerEventData& data) override;
  void OnPointerDown() {}
  void OnPointerUp();

  bool IsScrolling() const;
  // Null when no card is in focus.
  const TourCardData* SelectedTourInfo() const;
  float HideAnimTimerNormalized() const;
  int PendingUnlockTour() const { return _unlockTour; }

  // Raised with the card's own events.
  std::function<void(const metagame::TourConfig& tour, const TourCardData& card)> OnFreeEntryClicked;
  std::function<void(TourCardView& card)> CellUpdated;
  std::function<FreeButtonState()> GetFreeButtonState;

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList& list) override;
  float CellSize(ui::RecyclingList& list, int data_index) override;
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  void ReportFocus(int index);
  void ShowCapTag(TourCardView& card, const TourCardData& data);
  float DistanceFraction(int index) const;

  // Frame-loop state.
  std::optional<gameplay_data::Deck> _deck;
  std::vector<TourCardData> _cards;
  assets::ItemAssetsFactory* _itemAssets = nullptr;
  const assets::TourAssetsCollection* _tourAssets = nullptr;
  Callbacks _callbacks;
  TourCardView::Services _services;
  int32_t _playerTrophies = 0;
  float _hideAnimTimer = 0.0f;
  float _hideAnimTimeTotal = 0.0f;
  bool _initialJump = false;
  bool _initialJumpAnimated = false;
  std::function<void()> _initialJumpAnimationComplete;
  bool _scrollDrag = false;
  float _scrollRectWidth = -1.0f;
  int _unlockTour = -1;
  engine::Subscription _scrollingChanged;
  engine::Subscription _snapped;
};

class TourCardEventTrigger : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  void OnPointerDown(ui::PointerEventData& data) override;
  void OnPointerUp(ui::PointerEventData& data) override;

 protected:
  void Start() override;

 private:
  engine::Weak<TourSelectionViewScroll> _carousel;
};

}  // namespace main_hub
