#pragma once

// TourSelectionView is the tour selection screen's view: the tour carousel
// (TourSelectionViewScroll) with the skip-preview control and the free-coins
// and free-tickets buttons, all from the view template. It forwards the
// screen's calls to the carousel and keeps the tour of the last preview it
// asked for, which it hands back when the preview ends. Frame-loop only.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/tween.h"
#include "ui/framework/view.h"
#include "ui/screens/main_hub/tour_selection_view_scroll.h"

namespace main_hub {

class TourSelectionView : public framework::RegularView {
 public:
  // Why 0.3 s: the free buttons follow the carousel's fade.
  static constexpr float kFreeButtonSeconds = 0.3f;

  // The free-coins answer: keep watching (true) shows the button again.
  using WatchVideo = std::function<void(std::function<void(bool keepWatching)>)>;

  // ---- Template fields ----
  engine::Weak<TourSelectionViewScroll> _panelTourCard;
  engine::Weak<ui::RecyclingList> _scroller;
  engine::Weak<engine::GameObject> _tourPreviewButton;
  engine::Weak<engine::GameObject> _btFreeCoints;
  engine::Weak<engine::GameObject> _btFreeTickets;

  // `callbacks.onShowPreview` and `onHidePreview` are replaced by the view's
  // own ShowTourPreview and HideTourPreview.
  void Setup(int initialCardIndex, std::optional<gameplay_data::Deck> deck, std::vector<TourCardData> cards,
             assets::ItemAssetsFactory* itemAssets, const assets::TourAssetsCollection* tourAssets,
             TourSelectionViewScroll::Callbacks callbacks, WatchVideo watchVideo, std::function<void()> freeTicket,
             TourCardView::TourClick returnFromPreview, TourCardView::ShowPreview showPreview,
             TourCardView::Services services, int32_t playerTrophies);
  void Hide(float seconds);
  void Show();
  void SetFreeButtonState(FreeButtonState state);
  void UpdateData();
  void ShowTourPreview(const metagame::TourConfig& tour, std::function<void()> skip, bool isUnlock, float seconds);
  void HideTourPreview();
  void EnableSkipPreviewButton();
  void DisableSkipPreviewButton();
  void ButtonFreeCoinsClick();
  void ButtonFreeTicketClick();
  engine::Vector3 freeCointsButtonPosition() const;
  void CardSelectedSet(int index, bool animate);
  void InitialJumpSetAnimated(std::function<void()> completion);
  void SetUnlockTour(int index);
  void InterruptTourUnlock();
  void Disable();
  void EnableTourScroll();
  void ClearEvents();

  const std::vector<TourCardData>& Cards() const { return _tourCardData; }

  // Handed to the carousel at every Setup.
  std::function<void(const metagame::TourConfig& tour, const TourCardData& card)> OnFreeEntryClicked;
  std::function<void(TourCardView& card)> CellUpdated;
  std::function<FreeButtonState()> GetFreeButtonState;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ScaleFreeButtons(float scale);

  // Frame-loop state.
  std::vector<TourCardData> _tourCardData;
  std::optional<metagame::TourConfig> _tourPreviewing;
  WatchVideo _watchVideoCallback;
  std::function<void()> _freeTicketCallback;
  TourCardView::TourClick _returnFromPreviewCallack;
  TourCardView::ShowPreview _showPreviewCallack;
  ui::Tween _freeCoinsTween;
  ui::Tween _freeTicketsTween;
};

}  // namespace main_hub
