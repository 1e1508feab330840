/*
 * Turns cache changes, taps, frames and the bar's end into calls on the season button's view.
 * Cache changes, Setup and the bar's end all reach UpdateViewSeasonState, which reads the season,
 * the score delta and the quests afresh, so no state is kept here that could go stale. The cache
 * observers live from Present to Dismiss, while the tap and frame subscriptions last as long as
 * the controller.
 */
#include "ui/screens/main_hub/season_button_view_controller.h"

#include <cassert>
#include <utility>

namespace main_hub {

// The observers are only built here; nothing is registered with the caches until Present. Their
// callbacks capture `this`, so they must be removed before the controller dies.
SeasonButtonViewController::SeasonButtonViewController(SeasonButtonView* view, const framework::ViewController& mainHub,
                                                       Services services)
    : _mainHubVc(mainHub),
      _services(std::move(services)),
      _seasonObserver(core::MakeCacheObserver<metagame::ISeasonCacheReadonly>(
          [this](const metagame::ISeasonCacheReadonly&) { SetupSeason(); })),
      _questsObserver(core::MakeCacheObserver<metagame::IQuestsCacheReadonly>(
          [this](const metagame::IQuestsCacheReadonly&) { SetupProgress(); })) {
  assert(view);
  SetView(view);
  _clicked = view->Clicked.Subscribe([this] { OpenSeason(); });
  _updated = view->Updated.Subscribe([this] { UpdateFrame(); });
}

SeasonButtonViewController::~SeasonButtonViewController() {
  // The view lives on in the home view: it must not call back into this.
  if (SeasonButtonView* view = TView()) view->SetProgressBarAnimationFinished(nullptr);
  // True only when the controller is destroyed while still presented; Dismiss has otherwise
  // removed both observers.
  if (_observing) {
    _services.seasonCache.RemoveObserverCallback(_seasonObserver);
    _services.questsCache.RemoveObserverCallback(_questsObserver);
  }
  UnregisterAssetPromises();
}

void SeasonButtonViewController::Present() {
  // The flag keeps a repeated Present from registering the observers twice. Setup still runs each
  // time and refreshes the view.
  if (!_observing) {
    _observing = true;
    _services.seasonCache.AddCacheObserverCallback(_seasonObserver, true);
    _services.questsCache.AddCacheObserverCallback(_questsObserver, true);
  }
  Setup();
}

void SeasonButtonViewController::Dismiss() {
  if (_observing) {
    _observing = false;
    _services.seasonCache.RemoveObserverCallback(_seasonObserver);
    _services.questsCache.RemoveObserverCallback(_questsObserver);
  }
  UnregisterAssetPromises();
}

void SeasonButtonViewController::Setup() {
  SeasonButtonView* view = TView();
  if (!view) return;
  // Captures `this` unguarded, which is why the destructor replaces this action with null.
  view->SetProgressBarAnimationFinished([this] { ProgressBarAnimationFinished(); });
  // Each sound holds its own share of the player, so the view can still play it after the
  // controller is gone. Without a player the view's sounds stay as they were.
  if (const auto& audio = _services.audio) {
    view->SetButtonChangeStateSound([audio] { audio->PlayButtonNewChallenge(); });
    view->SetPlayProgressSound([audio] { audio->PlayBattlePassToastProgress(); });
    view->SetPlayBadgeChangeSound([audio] { audio->PlayBattlePassLevelUnlock(); });
    view->SetPlayBadgeChangeClap([audio] { audio->PlayBattlePassBadges(); });
  }
  SetupProgress();
  view->ToggleProPassIcon(true);
  SetupSeason();
}

void SeasonButtonViewController::OpenSeason() {
  if (!_callback) return;
  const metagame::PlayerSeason* season = _services.seasonCache.CurrentSeason();
  // Without a season the action gets null and Default.
  const SeasonState state =
      season ? _services.states.GetSeasonState(*season, _services.questsCache) : SeasonState::Default;
  // Runs a copy, so the action may call SetupCallback without destroying the function being run.
  const OpenAction callback = _callback;
  callback(season, state);
}

void SeasonButtonViewController::ProgressBarAnimationStarted() {
  if (SeasonButtonView* view = TView()) view->ProgressBarAnimationStarted();
}

void SeasonButtonViewController::ProgressBarAnimationCompleted() {
  SeasonButtonView* view = TView();
  const metagame::PlayerSeason* season = _services.seasonCache.CurrentSeason();
  if (view && season)
    view->GetProgressBar().ProgressBarAnimationCompleted(_services.stateHandler.GetCurrentState(*season));
}

void SeasonButtonViewController::SetupSeason() {
  // Comes before the season check, so the panel falls back to Default when there is no season any
  // more.
  SetupProgress();
  SeasonButtonView* view = TView();
  const metagame::PlayerSeason* season = _services.seasonCache.CurrentSeason();
  if (!view || !season) return;
  // The handle is kept so that UnregisterAssetPromises can drop the load before its art reaches
  // the view.
  _unregisterAssetPromise.push_back(assets::AssetPromiseExtensionMethods::ApplyToCustomizable(
      _services.assetLoader.LoadSeasonAssets(season->Season().CustomizationAsset()),
      static_cast<assets::ICustomizable<std::shared_ptr<const assets::SeasonAssets>>*>(view)));
}

void SeasonButtonViewController::SetupProgress() {
  UpdateViewSeasonState();
  SeasonButtonView* view = TView();
  const metagame::PlayerSeason* season = _services.seasonCache.CurrentSeason();
  // Without a season the bar keeps what it last showed; only the panel changes.
  if (view && season) view->SetupProgressBar(_services.stateHandler.GetCurrentState(*season));
}

void SeasonButtonViewController::UpdateViewSeasonState() {
  SeasonButtonView* view = TView();
  if (!view) return;
  const metagame::PlayerSeason* season = _services.seasonCache.CurrentSeason();
  // No call to action before the bar has shown the points gained.
  const bool pending = season && _services.stateHandler.GetScoreDelta(*season) > 0;
  // With a delta of 5 and claimable rewards the panel is Default; once the delta is 0 it is
  // HasClaimableRewards. No season also gives Default.
  view->SetState(season && !pending ? _services.states.GetSeasonState(*season, _services.questsCache)
                                    : SeasonState::Default);
}

void SeasonButtonViewController::ProgressBarAnimationFinished() {
  // Must come before the redraw: UpdateViewSeasonState asks the same handler for the delta, and
  // one still above 0 would hold the panel at Default.
  _services.stateHandler.SeenState(_services.seasonCache.CurrentSeason());
  UpdateViewSeasonState();
}

void SeasonButtonViewController::UpdateFrame() {
  // Asked anew each frame, so a screen opening or closing over the hub needs no notification to
  // switch the variants.
  if (SeasonButtonView* view = TView()) view->ToggleButtonAnimation(_mainHubVc.PresentedViewController() == nullptr);
}

void SeasonButtonViewController::UnregisterAssetPromises() {
  // The list is emptied before the handles run, so each runs once even when Dismiss is followed by
  // the destructor.
  for (const assets::UnregisterAssetPromise& unregister : std::exchange(_unregisterAssetPromise, {})) {
    if (unregister) unregister();
  }
}

}  // namespace main_hub
