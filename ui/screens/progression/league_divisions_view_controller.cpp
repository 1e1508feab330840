/*
 * Connects the league and player caches, the texts and the picture client to the two ladder views.
 * A shared screen helper makes the ladder's look and runs a routine that pushes the time left into
 * the view each second, through a callback that holds the view weakly. The league change is worked
 * out once in SetupChangeLeague and kept for Animate and Present, so it has to run before them.
 * Dismissal cancels the pictures and stops the routine, and destruction stops the routine again
 * for a screen that was not dismissed.
 */
#include "ui/screens/progression/league_divisions_view_controller.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

namespace {

// A coroutine that keeps `cache` and `texts` by reference across its waits, so both must outlive
// it, while `show` is copied into its frame. It ends when `show` answers false or the time is
// below zero.
engine::Routine RemainingTime(const metagame::ILeagueCacheReadonly& cache, metagame::IMetagameLocalization& texts,
                              std::function<bool(const std::string& text)> show) {
  while (true) {
    const int32_t seconds = cache.LeagueSecondsLeft();
    // The text is shown before the end is tested, so the last text is that of 0 rather than of a
    // negative time. At -5 it shows 0 and ends; at exactly 0 it shows 0 and waits one more second.
    if (!show(metagame::MetagameUtils::PrettyStringFromSeconds(texts, seconds < 0 ? 0 : seconds))) co_return;
    if (seconds < 0) co_return;
    co_await engine::WaitRealSeconds{1.0f};
  }
}

// Captures the view weakly because the routine may still tick after the view is destroyed. The
// false it then returns is what ends the routine, and a null `view` ends it at the first tick.
template <typename View>
std::function<bool(const std::string&)> ShowOn(View* view) {
  engine::Weak<View> weak = view;
  return [weak](const std::string& text) {
    View* v = weak.Get();
    if (v) v->SetLeagueRemainingTime(text);
    return v != nullptr;
  };
}

}  // namespace

void LeagueDivisionsScreen::StartRemainingTime(std::function<bool(const std::string& text)> show) {
  // Stopping first keeps at most one routine running, so presenting again doesn't double the
  // updates.
  StopRemainingTime();
  _remainingTime = _services.routineHost.StartRoutine(RemainingTime(_services.leagueCache, _services.texts, show));
}

void LeagueDivisionsScreen::StopRemainingTime() {
  _services.routineHost.StopRoutine(_remainingTime);
  // The handle is cleared so that a second stop, as when Destroy follows Dismiss, doesn't name the
  // old routine again.
  _remainingTime = {};
}

void LeagueDivisionsScreen::CancelPictures() {
  _requestCanceler.CancelRequests();
  // A fresh canceler takes over, so requests made after a dismissal are not tied to the cancelled
  // one.
  _requestCanceler = core::RequestCanceler();
}

// The rank and the picture URL are read once here, but the two callbacks work later: one refers to
// the assets factory and the other to this screen. The look and its copies must therefore not be
// used after the screen is gone.
LeagueDivisionsLook LeagueDivisionsScreen::Look(engine::GameObject* view) {
  LeagueDivisionsLook look;
  const shared::ViewAssetsFactory& assets = _services.viewAssetsFactory;
  look.sprites = [&assets](const std::string& name) { return assets.GetLeagueSprite(name); };
  look.playerRank = _services.leagueCache.PlayerCurrentPosition();
  engine::Weak<engine::GameObject> weak_view = view;
  look.pictureAction = [this, weak_view](const std::string& url, PictureAction on_picture) {
    // The canceler is reached through `this` at the time of the request, so it is the present one
    // even if CancelPictures has replaced it since.
    RequestPicture(_services.pictureClient, _requestCanceler, url, weak_view.Get(), std::move(on_picture));
  };
  look.playerPicture = _services.playerCache.ProviderUserPicUrl();
  return look;
}

LeagueDivisionsViewController::LeagueDivisionsViewController(engine::World& world, const std::string& view_template,
                                                             LeagueDivisionsServices services)
    : framework::ViewControllerImplementation<LeagueDivisionsView>(world, view_template),
      _screen(std::move(services)) {}

void LeagueDivisionsViewController::Setup(std::function<void()> back_action) {
  _backCallback = std::move(back_action);
  // The view goes with this screen; `this` outlives its press.
  if (LeagueDivisionsView* view = TView()) view->SetupCallbacks([this] { BackClicked(); });
}

void LeagueDivisionsViewController::Setup(const std::vector<metagame::LeagueInfoHolder>& league_infos,
                                          const std::string& league_type) {
  LeagueDivisionsView* view = TView();
  if (!view) return;
  view->Setup(league_infos, league_type, _screen.Look(&view->GetGameObject()), _screen.Texts());
}

// The first text goes to the cells that exist now, so the ladder should be set up before
// presenting; cells built later get theirs at the next tick.
void LeagueDivisionsViewController::Present() { _screen.StartRemainingTime(ShowOn(TView())); }

void LeagueDivisionsViewController::Dismiss() {
  _screen.CancelPictures();
  _screen.StopRemainingTime();
}

void LeagueDivisionsViewController::Destroy() {
  framework::ViewControllerImplementation<LeagueDivisionsView>::Destroy();
  _screen.StopRemainingTime();
}

void LeagueDivisionsViewController::BackClicked() {
  if (_backCallback) _backCallback();
}

LeagueDivisionsPopupViewController::LeagueDivisionsPopupViewController(engine::World& world,
                                                                       const std::string& view_template,
                                                                       LeagueDivisionsServices services)
    : framework::ViewControllerImplementation<LeagueDivisionsPopupView>(world, view_template),
      _screen(std::move(services)) {
  // The view goes with this screen; `this` outlives its press.
  if (LeagueDivisionsPopupView* view = TView()) view->SetupCallback([this] { OnClose(); });
}

int32_t LeagueDivisionsPopupViewController::FindLeagueDifficulty(const std::vector<metagame::LeagueInfoHolder>& infos,
                                                                 const std::string& type) {
  int32_t difficulty = -1;
  for (const metagame::LeagueInfoHolder& info : infos) {
    if (info.Type() == type) difficulty = info.Difficulty();
  }
  return difficulty;
}

void LeagueDivisionsPopupViewController::SetupChangeLeague(const std::vector<metagame::LeagueInfoHolder>& infos,
                                                           const std::string& old_league_type,
                                                           const std::string& new_league_type) {
  _oldLeagueType = old_league_type;
  _newLeagueType = new_league_type;
  const int32_t old_difficulty = FindLeagueDifficulty(infos, old_league_type);
  const int32_t new_difficulty = FindLeagueDifficulty(infos, new_league_type);
  // Difficulty 2 to 6 gives 1, 8 to 4 gives -1, and equal values give 0. A league that isn't in
  // `infos` counts as -1, so two absent leagues compare as a stay.
  _comparison = new_difficulty > old_difficulty ? 1 : new_difficulty < old_difficulty ? -1 : 0;
  const char* key = _comparison > 0   ? "league_division_promoted"
                    : _comparison < 0 ? "league_division_demoted"
                                      : "league_division_stay";
  LeagueDivisionsPopupView* view = TView();
  if (!view) return;
  // The old league is passed for the avatar and the new one as current, so the avatar starts where
  // the player was and can move from there.
  view->Setup(infos, Localized(_screen.Texts(), key), old_league_type, new_league_type,
              _screen.Look(&view->GetGameObject()), _screen.Texts());
}

void LeagueDivisionsPopupViewController::Animate() {
  if (LeagueDivisionsPopupView* view = TView()) view->AnimateChangeLeague(_oldLeagueType, _newLeagueType, _comparison);
}

void LeagueDivisionsPopupViewController::Present() {
  LeagueDivisionsPopupView* view = TView();
  _screen.StartRemainingTime(ShowOn(view));
  // Setup already began a scroll to the avatar's league, the old one. This one replaces it, so the
  // list ends at the new league.
  if (view) view->ScrollToCurrentLeague(_newLeagueType);
}

void LeagueDivisionsPopupViewController::Dismiss() {
  _screen.CancelPictures();
  _screen.StopRemainingTime();
}

void LeagueDivisionsPopupViewController::Destroy() {
  framework::ViewControllerImplementation<LeagueDivisionsPopupView>::Destroy();
  _screen.StopRemainingTime();
}

// The exit control and the back key both come here, so either one runs the same action.
void LeagueDivisionsPopupViewController::OnClose() {
  if (_exitAction) _exitAction();
}

}  // namespace progression
