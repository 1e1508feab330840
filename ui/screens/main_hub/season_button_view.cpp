/*
 * Shows on the home tab's season button what the controller decides: one state panel, one variant
 * of each call to action, one set of pass icons, and the season's art. The progress bar reports
 * back through a callback that holds the view weakly; that report schedules the delayed sound and
 * then runs the finished action. Parts are weak references, and those that are gone are skipped.
 */
#include "ui/screens/main_hub/season_button_view.h"

#include <type_traits>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"

namespace main_hub {

namespace {

// A GameObject is switched directly, a component through the object it sits on. The choice is made
// at compile time, so the branch not taken need not compile for T.
template <typename T>
void SetShown(const engine::Weak<T>& part, bool shown) {
  if (T* live = part.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      live->SetActive(shown);
    } else {
      live->GetGameObject().SetActive(shown);
    }
  }
}

}  // namespace

// Each panel is compared with the one state, so showing one hides the others: HasClaimableQuests
// shows _claimQuestsPanel and hides the other four. A new SeasonState value without a line here
// would hide all five.
void SeasonButtonView::SetState(SeasonState state) {
  _state = state;
  SetShown(_normalStatePanel, state == SeasonState::Default);
  SetShown(_newQuestsPanel, state == SeasonState::HasUnseenQuests);
  SetShown(_claimQuestsPanel, state == SeasonState::HasClaimableQuests);
  SetShown(_claimRewardsPanel, state == SeasonState::HasClaimableRewards);
  SetShown(_allClearPanel, state == SeasonState::Complete);
}

void SeasonButtonView::ToggleButtonAnimation(bool animated) {
  SetShown(_claimQuestButtonAnimated, animated);
  SetShown(_claimQuestButtonPlain, !animated);
  SetShown(_claimRewardsButtonAnimated, animated);
  SetShown(_claimRewardsButtonPlain, !animated);
  SetShown(_newQuestButtonAnimated, animated);
  SetShown(_newQuestButtonPlain, !animated);
}

void SeasonButtonView::ToggleProPassIcon(bool premium) {
  for (const auto& icon : _proPassIcons) SetShown(icon, premium);
  for (const auto& icon : _freePassIcons) SetShown(icon, !premium);
}

void SeasonButtonView::SetProgressBar(std::shared_ptr<IBattlePassProgressBarView> bar) {
  _progressBar = std::move(bar);
  _progressBar->SetOnAnimationFinishedCallback([self = engine::Weak<SeasonButtonView>(this)] {
    if (SeasonButtonView* view = self.Get()) view->OnProgressBarAnimationFinished();
  });
}

// Passing the member copies the pointer, so the bar stays the same and its callback is registered
// again. A null `finished` clears the action alone; the sound still plays.
void SeasonButtonView::SetProgressBarAnimationFinished(Action finished) {
  _progressBarAnimationFinished = std::move(finished);
  SetProgressBar(_progressBar);
}

void SeasonButtonView::ProgressBarAnimationStarted() {
  // Set before the bar is told, so a bar that finishes inside the call still counts as started
  // here.
  _runningProgressAnimation = true;
  _progressBar->ProgressBarAnimationStarted();
}

void SeasonButtonView::OnProgressBarAnimationFinished() {
  if (_runningProgressAnimation) {
    // Cleared at once, so one started animation gives one sound however often the bar reports an
    // end.
    _runningProgressAnimation = false;
    _soundDelay = ui::NewSequence(GetWorld());
    _soundDelay.AppendInterval(kChangeStateSoundDelaySeconds)
        .AppendCallback([self = engine::Weak<SeasonButtonView>(this)] {
          // The sound is read when the delay ends, so one set during the wait is the one played.
          if (SeasonButtonView* view = self.Get(); view && view->_buttonChangeStateSound)
            view->_buttonChangeStateSound();
        });
    _soundDelay.SetLink(GetGameObject());
  }
  if (_progressBarAnimationFinished) {
    // Runs a copy, because the action may replace _progressBarAnimationFinished while it is
    // running.
    const Action finished = _progressBarAnimationFinished;
    finished();
  }
}

void SeasonButtonView::SetCustomization(const std::shared_ptr<const assets::SeasonAssets>& customization) {
  if (!customization) {
    core::Logger::LogWarning("The season button's art did not load: it keeps its look");
    return;
  }
  const assets::SeasonAssets& season = *customization;
  if (season.Background().sprite) {
    for (const auto& entry : _backgroundImages) {
      if (ui::Image* image = entry.Get()) {
        image->SetSprite(season.HomeButtonCustomization().sprite);
        image->SetType(ui::Image::Type::kSimple);
        image->SetColor(engine::Color::White());
      }
    }
  }
  for (const auto& entry : _backgroundGradients) {
    if (auto* gradient = entry.Get()) gradient->SetGradient(season.Background().gradient);
  }
  for (const auto& entry : _leftBarGradients) {
    if (auto* gradient = entry.Get()) gradient->SetGradient(season.Background().leftBarGradient);
  }
  // Logo and name exclude each other: with a logo sprite the logos show and the names hide,
  // without one the reverse.
  const bool hasLogo = season.Logo().sprite.has_value();
  for (const auto& entry : _seasonLogos) {
    if (ui::Image* logo = entry.Get()) {
      if (hasLogo) logo->SetSprite(season.Logo().sprite);
      logo->GetGameObject().SetActive(hasLogo);
    }
  }
  for (const auto& entry : _seasonNames) {
    ui::Text* name = entry.Get();
    if (!name) continue;
    name->GetGameObject().SetActive(!hasLogo);
    if (hasLogo) continue;
    // Without `texts` the name keeps its wording but still takes the season's colour.
    if (texts) {
      name->SetText(metagame::LocalizationExtensions::ToUpperLocalized(
          *texts, texts->GetLocalizedString(season.Logo().fallbackTextKey, {})));
    }
    name->SetColor(season.TextColors().seasonButtonTextColor);
  }
}

}  // namespace main_hub
