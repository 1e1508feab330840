#pragma once

// TourCardView is one recycled card of the tour carousel: one tour in its
// locked, relocked or unlocked (or practice) look with its rewards, stakes,
// entry fee, cap tag and free-entry badges; its buttons report upward through
// the callbacks handed in by Setup. Every frame it shrinks and fades by its
// distance from the carousel's centre. It plays the tour-unlock sequence
// Unlock (0.69 s) -> Unlocking (2 s) -> TourPreview (as long as the preview)
// -> TourUnlock (1 s) -> Unlocked. Every object comes from the card template;
// the card creates none. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/asset_promise_usecase.h"
#include "assets/items/tour_assets_collection.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_highscore.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/main_hub/tour_card_data.h"

namespace main_hub {

class TourSelectionViewScroll;

class TourCardView : public ui::RecyclingListCell {
 public:
  enum class UnlockAnimationState : int32_t {
    Locked = 0,
    Unlock = 1,
    Unlocking = 2,
    TourPreview = 3,
    TourUnlock = 4,
    Unlocked = 5,
  };

  // Why these: the unlock sequence's beats, timed to its sounds.
  static constexpr float kUnlockStartDelay = 0.69f;
  static constexpr float kUnlockingSeconds = 2.0f;
  static constexpr float kUnlockRevealSeconds = 1.0f;
  static constexpr float kLockedAlpha = 0.8f;

  using PlayClick = std::function<void(const metagame::TourConfig& tour, const TourCardData& card)>;
  using TourClick = std::function<void(const metagame::TourConfig& tour)>;
  using ShowPreview =
      std::function<void(const metagame::TourConfig& tour, std::function<void()> skip, bool isUnlock, float seconds)>;

  // What a card reads besides its data; every pointer outlives the card.
  struct Services {
    metagame::IMetagameLocalization* texts = nullptr;
    const metagame::PlayerHighscore* highscore = nullptr;
    std::shared_ptr<assets::MetagameAudioCollection::Player> audio;
  };

  // ---- Template fields ----
  engine::Weak<ui::CanvasGroup> _canvasGroupCard;
  engine::Weak<ui::Image> _imgTourBg;
  engine::Weak<framework::widgets::CustomRotatedGradient> _gradientTourBg;
  engine::Weak<ui::Image> _imgTourBadge;
  engine::Weak<ui::Text> _capText;
  engine::Weak<engine::GameObject> _capTag;
  engine::Weak<engine::GameObject> _statsButton;
  engine::Weak<ui::Image> _statsCharacter;
  engine::Weak<framework::widgets::CustomRotatedGradient> _statsBgCharacter;
  engine::Weak<engine::GameObject> _pnStats;
  engine::Weak<ui::Text> _lblWin;
  engine::Weak<ui::Text> _lblWinValue;
  engine::Weak<ui::Image> _imgTrophies;
  engine::Weak<engine::GameObject> _objTrophies;
  engine::Weak<engine::GameObject> _objTrophiesMax;
  engine::Weak<ui::Text> _lblTrophies;
  engine::Weak<ui::Text> _lblLose;
  engine::Weak<ui::Text> _lblLoseValue;
  engine::Weak<engine::GameObject> _pnStatsPractice;
  engine::Weak<ui::Text> _lblStatsPracticeScore;
  engine::Weak<engine::GameObject> _pnLocked;
  engine::Weak<engine::GameObject> _imgLock;
  engine::Weak<engine::GameObject> _btnInfo;
  engine::Weak<ui::Text> _lbLockedTrophies;
  engine::Weak<engine::GameObject> _lbUnlocksAt;
  engine::Weak<engine::GameObject> _pnRelockedStats;
  engine::Weak<ui::Text> _lblRelockedWin;
  engine::Weak<ui::Text> _lblRelockedWinValue;
  engine::Weak<ui::Image> _imgRelockedTrophies;
  engine::Weak<engine::GameObject> _objRelockedTrophies;
  engine::Weak<engine::GameObject> _objRelockedTrophiesMax;
  engine::Weak<ui::Text> _lblRelockedTrophies;
  engine::Weak<ui::Text> _lblRelockedLose;
  engine::Weak<ui::Text> _lblRelockedLoseValue;
  engine::Weak<engine::GameObject> _pnRelocked;
  engine::Weak<ui::Text> _lbRelockedTrophies;
  engine::Weak<engine::GameObject> _pnPrize;
  engine::Weak<ui::Text> _lblPrize;
  engine::Weak<ui::Text> _lblPrizeValue;
  engine::Weak<ui::Text> _lblEntryFree;
  engine::Weak<engine::GameObject> _btPlay;
  engine::Weak<engine::GameObject> _btPlayPractice;
  engine::Weak<ui::Image> _loadingBar;
  engine::Weak<ui::Text> _lblNextFreeEntryIn;
  engine::Weak<engine::GameObject> _freeEntryEnabled;
  engine::Weak<engine::GameObject> _freeEntryDisabled;
  engine::Weak<engine::GameObject> _unlockStart;
  engine::Weak<engine::GameObject> _unlockEnd;
  engine::Weak<ui::Image> _imgUnlockTourBadge;
  engine::Weak<engine::GameObject> _btTourPreview;
  ui::MaterialPtr _matGrayscale;
  engine::Weak<ui::Text> _lblTour;
  float _cameraTourTime = 2.5f;
  float _cameraTourTimeLong = 10.0f;

  // ---- Operations ----
  // `tourAssets` may be null: a tour without art shows without pictures.
  void Setup(TourSelectionViewScroll& scroller, int dataIndex, const TourCardData& cardData,
             assets::TourCourtAssetsPtr tourAssets, PlayClick onPlay, TourClick onInfo, ShowPreview onShowPreview,
             std::function<void()> onHidePreview, const Services& services, int32_t playerTrophies);
  void ShowCap(int32_t capLevel, assets::SpriteAsset characterSprite, engine::Gradient characterGradient,
               TourClick onAttributes);
  void HideCap();
  void NextFreeEntryInTime(int64_t seconds);
  // Nothing in the program calls these two.
  void SetDownloading(std::function<float()> percentComplete);
  void SetNotDownloading();
  void StartUnlockAnimation(std::function<void()> completion);
  void ClearEvents();

  // Bound to the card's controls in the card template.
  void OnPlayClick();
  void FreeEntryClicked();
  void OnInfoClick();
  void OnAttributesClick();
  void OnCardButtonClick();
  void OnShowPreviewClick();
  void ExitTourPreview();

  UnlockAnimationState GetUnlockAnimationState() const { return _unlockAnimationState; }
  const TourCardData& CardData() const { return _cardData; }
  float CardAlpha() const { return _cardAlpha; }

  // The card's outward events, one handler each (the carousel re-wires them
  // at every cell set-up); GetFreeButtonState unset: AllHidden.
  std::function<void(const metagame::TourConfig& tour, const TourCardData& card)> OnFreeEntryClicked;
  std::function<void(TourCardView& card)> Updated;
  std::function<FreeButtonState()> GetFreeButtonState;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ApplyLockedLook(bool relocked);
  void ApplyUnlockedLook(bool practice);
  void ShowTrophyMeter(ui::Text* trophies, engine::GameObject* meter, engine::GameObject* meterMax, ui::Text* winValue,
                       ui::Image* fill, ui::Text* loseValue);
  void ShowPrizeAndFee();
  void PlayUnlock();
  void UnlockContinuation();
  std::string Localized(std::string_view key, const services::LocalizationArguments& arguments = {}) const;
  void SetUnlockState(UnlockAnimationState state);

  // Frame-loop state.
  TourCardData _cardData;
  int _dataIndex = -1;
  engine::Weak<TourSelectionViewScroll> _scroller;
  int32_t _playerTrophies = 0;
  int32_t _playerCurrentTrophies = 0;
  float _cardAlpha = 1.0f;
  std::vector<engine::Weak<ui::Graphic>> _cardGraphics;  // images and texts outside the locked panel
  bool _hasPreview = false;
  bool _downloading = false;
  std::function<float()> _percentComplete;
  UnlockAnimationState _unlockAnimationState = UnlockAnimationState::Locked;
  std::function<void()> _onUnlockComplete;
  PlayClick _onCardPlayClick;
  TourClick _onInfoClick;
  TourClick _onAttributesClick;
  ShowPreview _onShowPreviewClick;
  std::function<void()> _onHidePreviewClick;
  Services _services;
};

// Gives `a` and `b` one common font size: the smaller of their best-fit
// sizes in canvas units (rounded up), best fit off. With no canvas above
// `card` nothing changes.
void SyncFontSize(const engine::GameObject& card, ui::Text* a, ui::Text* b);

}  // namespace main_hub
