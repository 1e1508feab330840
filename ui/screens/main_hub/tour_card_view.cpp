/*
 * Draws one card of the tour carousel and passes its taps on as callbacks. Setup stores the card
 * data and services, paints the art and applies the locked, relocked or unlocked look; the looks
 * recolor the graphics that Awake collected, so Awake has to come first. The unlock animation is a
 * state machine: PlayUnlock is invoked again after a delay, hands over to the tour preview in the
 * middle, and UnlockContinuation resumes it when the preview reports back. Update takes the card's
 * scale and alpha from the scroller.
 */
#include "ui/screens/main_hub/tour_card_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"
#include "services/localization_format.h"
#include "ui/screens/main_hub/tour_selection_view_scroll.h"

namespace main_hub {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The locked and the unlocked look set the same three labels, so a label that gets a locked color
// here also needs its normal color set in ApplyUnlockedLook, or a reused card stays gray.
constexpr engine::Color kLockedTitle{0.7f, 0.7f, 0.7f, 0.8f};
constexpr engine::Color kLockedPrizeLabel{0.7f, 0.7f, 0.7f, 1.0f};
constexpr engine::Color kLockedPrizeValue{0.55f, 0.55f, 0.55f, 1.0f};
constexpr engine::Color kPrizeValue{0.9607844f, 0.7411765f, 0.0f, 1.0f};
constexpr engine::Color kTrophiesFull{177.0f / 255.0f, 87.0f / 255.0f, 20.0f / 255.0f, 1.0f};

// Does nothing when the object is unset or gone, so a card without some of its parts still works.
// The same holds for the helpers below.
void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// For a component, switches the whole game object that carries it, not just the component. For a
// weak GameObject the plain overload above is the better match.
template <typename T>
void SetActive(const engine::Weak<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

void SetText(ui::Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetColor(ui::Graphic* graphic, engine::Color color) {
  if (graphic) graphic->SetColor(color);
}

void SetSprite(ui::Image* image, const std::shared_ptr<const engine::Sprite>& sprite) {
  // A null sprite clears the picture instead of keeping it, so a reused card does not show the art
  // of its previous tour.
  if (image) image->SetSprite(sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt);
}

// Depth first from `object`, skipping `skipped` and all under it.
void CollectGraphics(engine::GameObject& object, const engine::GameObject* skipped,
                     std::vector<engine::Weak<ui::Graphic>>& out) {
  // With a null `skipped` nothing matches and the whole tree is collected.
  if (&object == skipped) return;
  // Active state is not tested, so parts hidden at this moment are collected as well and get the
  // right material when they show later.
  if (auto* image = object.GetComponent<ui::Image>()) out.emplace_back(image);
  if (auto* text = object.GetComponent<ui::Text>()) out.emplace_back(text);
  engine::Transform& transform = object.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    CollectGraphics(transform.GetChild(i).GetGameObject(), skipped, out);
  }
}

}  // namespace

// Gives both labels the smaller of their two best-fit sizes, so that a pair side by side looks
// even. Does nothing when a label or a canvas above the card is missing.
void SyncFontSize(const engine::GameObject& card, ui::Text* a, ui::Text* b) {
  if (!a || !b) return;
  const ui::Canvas* canvas = nullptr;
  // Starts at the card's parent and stops at the nearest canvas; one on the card itself is not
  // considered.
  for (engine::Transform* t = card.GetTransform().Parent(); t && !canvas; t = t->Parent()) {
    canvas = t->GetGameObject().GetComponent<ui::Canvas>();
  }
  if (!canvas) return;
  const float scale = canvas->ScaleFactor();
  const auto size = [scale](const ui::Text& text) {
    // The best-fit size includes the canvas scale, so it is divided out before it becomes a font
    // size. At scale 2, sizes 41 and 36 give 20.5, rounded up to 21, and 18; both labels get 18.
    return static_cast<int>(std::ceil(static_cast<float>(text.FontSizeUsedForBestFit()) * (1.0f / scale)));
  };
  const int common = std::min(size(*a), size(*b));
  for (ui::Text* text : {a, b}) {
    // Best fit has to go off, or each label would go on choosing its own size.
    text->SetResizeTextForBestFit(false);
    text->SetFontSize(common);
  }
}

void TourCardView::Awake() {
  // The locked panel is left out, so it keeps its own materials while the rest of the card turns
  // gray. Taken once: graphics added under the card later are not recolored.
  CollectGraphics(GetGameObject(), _pnLocked.Get(), _cardGraphics);
  SetActive(_capTag, false);
}

// Can be called again on the same card for another tour, so it sets both sides of each switch
// instead of relying on a fresh card. The scroller is held weakly and the card data is copied.
void TourCardView::Setup(TourSelectionViewScroll& scroller, int dataIndex, const TourCardData& cardData,
                         assets::TourCourtAssetsPtr tourAssets, PlayClick onPlay, TourClick onInfo,
                         ShowPreview onShowPreview, std::function<void()> onHidePreview, const Services& services,
                         int32_t playerTrophies) {
  _scroller = &scroller;
  _cardData = cardData;
  _dataIndex = dataIndex;
  _playerTrophies = playerTrophies;
  _playerCurrentTrophies = cardData.TrophiesInTour;
  // Stored before any text is set, because Localized reads the text service from here.
  _services = services;
  const metagame::TourConfig& tour = _cardData.TourInfo;

  if (tourAssets) {
    if (ui::Image* bg = _imgTourBg.Get()) {
      bg->SetColor(tourAssets->tourBackgroundColor);
      SetSprite(bg, tourAssets->tourBackground);
    }
    if (auto* gradient = _gradientTourBg.Get()) gradient->SetGradient(tourAssets->tourGradient);
    // Only a locked card gets the locked badge; a relocked one keeps the normal badge and turns
    // gray through the material. The second badge image takes the unlocked art in either case.
    SetSprite(_imgTourBadge.Get(), _cardData.IsLocked ? tourAssets->tourBadgeLocked : tourAssets->tourBadge);
    SetSprite(_imgUnlockTourBadge.Get(), tourAssets->tourBadge);
  } else {
    core::Logger::LogWarning("Tour {TourId} has no art; its card shows without pictures", tour.TourId());
    SetSprite(_imgTourBg.Get(), nullptr);
    SetSprite(_imgTourBadge.Get(), nullptr);
    SetSprite(_imgUnlockTourBadge.Get(), nullptr);
  }
  // UnlockContinuation switches the badge off during the reveal; a card set up again before the
  // reveal ends gets it back here.
  if (ui::Image* badge = _imgTourBadge.Get()) badge->SetEnabled(true);

  SetText(_lblTour.Get(),
          tour.IsPractice() ? Localized("tour_practice_title") : Localized("tour_label", {tour.TourNumber()}));
  SetActive(_btnInfo, !tour.IsPractice());

  // Locked wins when both flags are set, so the relock texts appear only on a card that is not
  // locked.
  if (_cardData.IsLocked) {
    ApplyLockedLook(false);
  } else if (_cardData.IsRelocked) {
    ApplyLockedLook(true);
  } else {
    ApplyUnlockedLook(tour.IsPractice());
  }

  // The preview needs art that names a camera. The look applied above has already switched the
  // button with the previous value of _hasPreview, so it is switched again with the new one.
  _hasPreview = tourAssets && !tourAssets->matchmakingCinematicCameraName.empty();
  SetActive(_btTourPreview, _hasPreview);

  _onCardPlayClick = std::move(onPlay);
  _onInfoClick = std::move(onInfo);
  _onShowPreviewClick = std::move(onShowPreview);
  _onHidePreviewClick = std::move(onHidePreview);
  // Hides both unlock effects, which may still be on from an animation of the card's previous use.
  SetActive(_unlockStart, false);
  SetActive(_unlockEnd, false);
}

// Without a text service the key itself is shown and the arguments are dropped.
std::string TourCardView::Localized(std::string_view key, const services::LocalizationArguments& arguments) const {
  return _services.texts ? _services.texts->GetLocalizedString(key, arguments) : std::string(key);
}

// Shared by the locked, relocked and normal looks. It also swaps the two play buttons, so the
// practice look, which needs the other one, does not call it.
void TourCardView::ShowPrizeAndFee() {
  const metagame::TourConfig& tour = _cardData.TourInfo;
  SetActive(_pnPrize, true);
  SetText(_lblPrize.Get(), Localized("tour_prize_label", {std::string()}));
  SetText(_lblPrizeValue.Get(), services::FormatLocalizedText("{0:N0}", {tour.Prize()}));
  SetActive(_btPlay, true);
  SetActive(_btPlayPractice, false);
  const std::string fee =
      Localized("tour_entry_fee_label", {services::FormatLocalizedText("{0:N0}", {tour.EntryFee()})});
  SetText(_lblEntryFree.Get(), services::ApplyCaseRule(fee, services::LocalizationPreprocess::AllUpperCase, ""));
}

void TourCardView::ApplyLockedLook(bool relocked) {
  const metagame::TourConfig& tour = _cardData.TourInfo;
  SetActive(_freeEntryEnabled, false);
  SetActive(_freeEntryDisabled, false);
  SetActive(_pnStats, false);
  SetActive(_btTourPreview, _hasPreview);
  SetActive(_pnLocked, true);
  SetText(_lbLockedTrophies.Get(), std::to_string(tour.MinTrophies()));
  SetActive(_pnStatsPractice, false);
  ShowPrizeAndFee();

  // Covers the whole card except the locked panel. ApplyUnlockedLook recognizes this material when
  // it undoes the effect.
  for (const engine::Weak<ui::Graphic>& graphic : _cardGraphics) {
    if (ui::Graphic* g = graphic.Get()) g->SetMaterial(_matGrayscale);
  }
  SetColor(_lblTour.Get(), kLockedTitle);
  SetColor(_lblPrize.Get(), kLockedPrizeLabel);
  SetColor(_lblPrizeValue.Get(), kLockedPrizeValue);
  // Kept besides being applied at once, because Update recomputes the group's alpha from it
  // whenever there is a scroller.
  _cardAlpha = kLockedAlpha;
  if (ui::CanvasGroup* group = _canvasGroupCard.Get()) group->SetAlpha(kLockedAlpha);

  if (!relocked) {
    SetActive(_pnRelocked, false);
    SetActive(_imgLock, true);
    SetActive(_lbUnlocksAt, true);
    return;
  }
  // The card that blocks the others says how many trophies it needs; a later one names the tour it
  // waits for. With tour 4 as the first relocked one, card 4 shows its TrophiesToUnlock and card 6
  // points to tour 4.
  SetText(_lbRelockedTrophies.Get(),
          _cardData.IsRelockDependency()
              ? Localized("relocked_tour_label", {_cardData.TrophiesToUnlock})
              : Localized("relocked_tour_depends_label_new",
                          {Localized("matchlog_tour_label", {_cardData.AwaitingRelockTourNumber})}));
  SetActive(_pnRelocked, true);
  SetActive(_imgLock, false);
  SetActive(_lbUnlocksAt, false);
  SyncFontSize(GetGameObject(), _lblRelockedWin.Get(), _lblRelockedLose.Get());
  ShowTrophyMeter(_lblRelockedTrophies.Get(), _objRelockedTrophies.Get(), _objRelockedTrophiesMax.Get(),
                  _lblRelockedWinValue.Get(), _imgRelockedTrophies.Get(), _lblRelockedLoseValue.Get());
  SetActive(_pnRelockedStats, true);
}

// Fills one of two sets of widgets, the relocked panel's or the normal stats'; any of them may be
// null. With 30 of 120 trophies the fill is 0.25, the text is white and the plain meter shows.
void TourCardView::ShowTrophyMeter(ui::Text* trophies, engine::GameObject* meter, engine::GameObject* meterMax,
                                   ui::Text* winValue, ui::Image* fill, ui::Text* loseValue) {
  const metagame::TourConfig& tour = _cardData.TourInfo;
  const int32_t limit = tour.WinTrophiesLimit();
  SetText(winValue, services::FormatLocalizedText("+{0}", {tour.WinTrophies()}));
  SetText(trophies, services::FormatLocalizedText("{0}/{1}", {_playerCurrentTrophies, limit}));
  // A limit of 0 would divide by zero: such a tour has nothing left to win.
  if (fill) {
    fill->SetFillAmount(
        limit > 0 ? std::clamp(static_cast<float>(_playerCurrentTrophies) / static_cast<float>(limit), 0.0f, 1.0f)
                  : 1.0f);
  }
  SetText(loseValue, services::FormatLocalizedText("-{0}", {tour.LossTrophies()}));
  // Compares the unclamped numbers: 120 or 130 of 120 both show the full color and the other
  // object. A limit of 0 with no trophies also counts as full, in line with its fill of 1.
  const bool below = _playerCurrentTrophies < limit;
  SetColor(trophies, below ? kWhite : kTrophiesFull);
  if (meter) meter->SetActive(below);
  if (meterMax) meterMax->SetActive(!below);
}

void TourCardView::ApplyUnlockedLook(bool practice) {
  SetActive(_btTourPreview, _hasPreview);
  SetActive(_pnRelocked, false);
  if (practice) {
    SetActive(_pnStats, false);
    SetActive(_pnLocked, false);
    SetActive(_pnStatsPractice, true);
    SetText(_lblStatsPracticeScore.Get(),
            std::to_string(_services.highscore ? _services.highscore->GetHighscore() : 0));
    SetActive(_pnPrize, false);
    SetActive(_btPlay, false);
    SetActive(_btPlayPractice, true);
  } else {
    SetActive(_pnStats, true);
    SyncFontSize(GetGameObject(), _lblWin.Get(), _lblLose.Get());
    ShowTrophyMeter(_lblTrophies.Get(), _objTrophies.Get(), _objTrophiesMax.Get(), _lblWinValue.Get(),
                    _imgTrophies.Get(), _lblLoseValue.Get());
    SetActive(_pnLocked, false);
    SetActive(_pnStatsPractice, false);
    ShowPrizeAndFee();
  }
  for (const engine::Weak<ui::Graphic>& graphic : _cardGraphics) {
    ui::Graphic* g = graphic.Get();
    // Takes off only the gray material, so a graphic that has another one by now keeps it.
    if (g && _matGrayscale && g->GetMaterial() == _matGrayscale) g->SetMaterial(nullptr);
  }
  SetColor(_lblTour.Get(), kWhite);
  SetColor(_lblPrize.Get(), kWhite);
  SetColor(_lblPrizeValue.Get(), kPrizeValue);
  _cardAlpha = 1.0f;
  if (ui::CanvasGroup* group = _canvasGroupCard.Get()) group->SetAlpha(1.0f);

  // Asked during the unlocked look, so the hook has to be set before Setup to have an effect. The
  // free coins and free tickets states show neither of the two objects here.
  const FreeButtonState state = practice || !GetFreeButtonState ? FreeButtonState::AllHidden : GetFreeButtonState();
  SetActive(_freeEntryEnabled, state == FreeButtonState::FreeEntryVisible);
  SetActive(_freeEntryDisabled, state == FreeButtonState::NextFreeEntryVisible);
}

void TourCardView::ShowCap(int32_t capLevel, assets::SpriteAsset characterSprite, engine::Gradient characterGradient,
                           TourClick onAttributes) {
  SetActive(_statsButton, true);
  SetActive(_capTag, true);
  SetText(_capText.Get(), Localized("tournaments_card_level_cap", {capLevel}));
  if (ui::Image* character = _statsCharacter.Get()) character->SetSprite(std::move(characterSprite));
  if (auto* gradient = _statsBgCharacter.Get()) gradient->SetGradient(std::move(characterGradient));
  _onAttributesClick = std::move(onAttributes);
}

void TourCardView::HideCap() {
  SetActive(_statsButton, false);
  SetActive(_capTag, false);
}

void TourCardView::NextFreeEntryInTime(int64_t seconds) {
  if (!_services.texts) return;
  SetText(
      _lblNextFreeEntryIn.Get(),
      Localized("next_free_entry_in", {metagame::MetagameUtils::PrettyStringFromSeconds(*_services.texts, seconds)}));
}

// Hides the play button while the bar runs. The function is polled in Update until
// SetNotDownloading drops it, so whatever it captures must live that long.
void TourCardView::SetDownloading(std::function<float()> percentComplete) {
  SetActive(_loadingBar, true);
  SetActive(_btPlay, false);
  _percentComplete = std::move(percentComplete);
  _downloading = true;
}

void TourCardView::SetNotDownloading() {
  SetActive(_loadingBar, false);
  SetActive(_btPlay, true);
  _percentComplete = nullptr;
  _downloading = false;
}

// Drops the three public hooks; the callbacks given to Setup stay in place until the next Setup.
void TourCardView::ClearEvents() {
  OnFreeEntryClicked = nullptr;
  Updated = nullptr;
  GetFreeButtonState = nullptr;
}

// Makes no check of the lock state: the receiver gets the whole card data, with its flags, and
// decides.
void TourCardView::OnPlayClick() {
  if (_onCardPlayClick) _onCardPlayClick(_cardData.TourInfo, _cardData);
}

void TourCardView::FreeEntryClicked() {
  if (OnFreeEntryClicked) OnFreeEntryClicked(_cardData.TourInfo, _cardData);
}

void TourCardView::OnInfoClick() {
  if (_onInfoClick) _onInfoClick(_cardData.TourInfo);
}

void TourCardView::OnAttributesClick() {
  if (_onAttributesClick) _onAttributesClick(_cardData.TourInfo);
}

void TourCardView::OnCardButtonClick() {
  TourSelectionViewScroll* scroller = _scroller.Get();
  // Taps are ignored while a tour unlock is animating, so the carousel does not move away from the
  // card in the middle of it.
  if (!scroller || scroller->AnimatingTourUnlock) return;
  if (scroller->CardSelected != _dataIndex) {
    scroller->CardSelectedSet(_dataIndex, true, TourSelectionViewScroll::kFocusJumpSeconds);
  }
}

void TourCardView::OnShowPreviewClick() {
  TourSelectionViewScroll* scroller = _scroller.Get();
  if (!scroller || scroller->AnimatingTourUnlock) return;
  // On a card that is not selected, the first tap only brings it into focus; the preview needs a
  // second one.
  if (scroller->CardSelected != _dataIndex) {
    OnCardButtonClick();
    return;
  }
  SetUnlockState(UnlockAnimationState::TourPreview);
  if (_onShowPreviewClick) {
    _onShowPreviewClick(
        _cardData.TourInfo,
        [self = engine::Weak<TourCardView>(this)] {
          if (TourCardView* card = self.Get()) card->SetUnlockState(UnlockAnimationState::Unlocked);
        },
        false, _cameraTourTimeLong);
  }
}

// Only asks the owner to close the preview. The state changes later, through the callback given
// when the preview was opened, so this also serves the preview inside an unlock.
void TourCardView::ExitTourPreview() {
  if (_unlockAnimationState == UnlockAnimationState::TourPreview && _onHidePreviewClick) _onHidePreviewClick();
}

void TourCardView::SetUnlockState(UnlockAnimationState state) {
  // An enum can hold any number through a cast; a value outside 0 to 5 throws before the state
  // changes.
  if (static_cast<int32_t>(state) < 0 || static_cast<int32_t>(state) > 5) {
    throw std::invalid_argument("unlock animation state out of range");
  }
  _unlockAnimationState = state;
}

// The card looks locked during the start delay, then PlayUnlock takes over. A null completion is
// allowed.
void TourCardView::StartUnlockAnimation(std::function<void()> completion) {
  ApplyLockedLook(false);
  SetUnlockState(UnlockAnimationState::Unlock);
  _onUnlockComplete = std::move(completion);
  Invoke("PlayUnlock", kUnlockStartDelay, [this] { PlayUnlock(); });
}

// One step per call, chosen by the state: Unlock starts the effect, Unlocking ends it and opens
// the preview, TourUnlock finishes. In any other state a late call does nothing. Without audio the
// steps and delays are the same.
void TourCardView::PlayUnlock() {
  const auto* audio = _services.audio.get();
  switch (_unlockAnimationState) {
    case UnlockAnimationState::Unlock:
      ApplyLockedLook(false);
      SetActive(_unlockStart, true);
      if (audio) {
        audio->DimMusic();
        audio->PlayTourUnlockStart();
      }
      // Has to follow ApplyLockedLook, which shows the lock again.
      SetActive(_imgLock, false);
      SetUnlockState(UnlockAnimationState::Unlocking);
      Invoke("PlayUnlock", kUnlockingSeconds, [this] { PlayUnlock(); });
      return;
    case UnlockAnimationState::Unlocking:
      SetActive(_unlockStart, false);
      // Keeps playing through the preview; UnlockContinuation stops it.
      if (audio) audio->PlayTourUnlockApplause();
      // Set before the callback runs, so that ExitTourPreview works as soon as the preview is up.
      SetUnlockState(UnlockAnimationState::TourPreview);
      if (_onShowPreviewClick) {
        _onShowPreviewClick(
            _cardData.TourInfo,
            [self = engine::Weak<TourCardView>(this)] {
              if (TourCardView* card = self.Get()) card->UnlockContinuation();
            },
            true, _cameraTourTime);
      }
      return;
    case UnlockAnimationState::TourUnlock:
      if (ui::Image* badge = _imgTourBadge.Get()) badge->SetEnabled(true);
      SetActive(_unlockEnd, false);
      SetUnlockState(UnlockAnimationState::Unlocked);
      if (audio) audio->UnDimMusic();
      // The member is emptied before the call, so the completion runs once and may start another
      // unlock without losing that one's callback.
      if (auto completion = std::exchange(_onUnlockComplete, nullptr)) completion();
      return;
    default:
      return;
  }
}

void TourCardView::UnlockContinuation() {
  SetUnlockState(UnlockAnimationState::TourUnlock);
  if (const auto* audio = _services.audio.get()) {
    audio->StopTourUnlockApplause();
    audio->PlayTourUnlockReveal();
  }
  ApplyUnlockedLook(false);
  // Comes after the unlocked look: the reveal effect plays without the card's badge, and the last
  // PlayUnlock step turns it on again.
  if (ui::Image* badge = _imgTourBadge.Get()) badge->SetEnabled(false);
  SetActive(_unlockEnd, true);
  Invoke("PlayUnlock", kUnlockRevealSeconds, [this] { PlayUnlock(); });
}

void TourCardView::Update() {
  if (_downloading && _percentComplete) {
    // The function reports percent and the bar takes a fraction: 45 becomes 0.45.
    if (ui::Image* bar = _loadingBar.Get()) bar->SetFillAmount(_percentComplete() / 100.0f);
  }
  if (TourSelectionViewScroll* scroller = _scroller.Get()) {
    const float s = scroller->CardScaleCalculate(_dataIndex);
    GetTransform().SetLocalScale({s, s, 1.0f});
    if (ui::CanvasGroup* group = _canvasGroupCard.Get()) {
      // Replaces the alpha the looks set directly. The scroller gets _cardAlpha as the base, so a
      // locked card keeps its own value as input.
      group->SetAlpha(scroller->CardAlphaCalculate(_dataIndex, _cardAlpha));
    }
  }
  // Comes last, so the hook sees the card with this frame's scale and alpha.
  if (Updated) Updated(*this);
}

}  // namespace main_hub
