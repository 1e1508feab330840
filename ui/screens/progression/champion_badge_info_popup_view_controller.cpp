/*
 * Shows a badge with the player's name and picture, and runs a close action after the exit effect.
 * The controller's Setup fills the view and stores the action; Present then watches the player
 * cache, and each reported change requests the picture again. A press on the close button travels
 * through the view's callback to OnClose, which plays the effect backwards before it runs the
 * action. Present, Dismiss and the destructor share StopObserving, which ends both the watching
 * and the picture requests.
 */
#include "ui/screens/progression/champion_badge_info_popup_view_controller.h"

#include <utility>

#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

// ---- The view ----

void ChampionBadgeInfoPopupView::Awake() {
  MainCanvasView::Awake();
  if (ui::Button* button = _closeButton.Get()) {
    button->AddListener([self = engine::Weak<ChampionBadgeInfoPopupView>(this)] {
      if (ChampionBadgeInfoPopupView* live = self.Get()) live->OnClosePressed();
    });
  }
}

void ChampionBadgeInfoPopupView::OnClosePressed() {
  if (_closeCallback) _closeCallback();
}

// Does nothing without a badge view. SetupPicture is separate because the picture arrives later,
// when its request is answered.
void ChampionBadgeInfoPopupView::Setup(const std::string& name, const assets::ChampionBadgeAssets& art,
                                       const std::optional<engine::Sprite>& baseSprite,
                                       const std::optional<engine::Sprite>& whitesSprite,
                                       metagame::IMetagameLocalization* texts) {
  match_flow::ChampionBadgeView* badge = _championBadge.Get();
  if (!badge) return;
  badge->Setup(art, baseSprite, whitesSprite, texts);
  badge->SetupName(name);
}

void ChampionBadgeInfoPopupView::SetupPicture(const engine::Sprite& sprite) {
  if (match_flow::ChampionBadgeView* badge = _championBadge.Get()) badge->SetupPicture(sprite);
}

void ChampionBadgeInfoPopupView::TransitionEnter(double delay, Action done) {
  framework::effects::FxActionPlayer* player = _transitionEnter.Get();
  if (!player) {
    // With no effect to wait for, `done` runs before this returns, so a caller waiting on it isn't
    // left hanging.
    if (done) done();
    return;
  }
  player->Play(delay, std::move(done));
}

void ChampionBadgeInfoPopupView::TransitionExit(double delay, Action done) {
  // There is no exit effect of its own: the enter effect is played in reverse.
  framework::effects::FxActionPlayer* player = _transitionEnter.Get();
  if (!player) {
    if (done) done();
    return;
  }
  player->PlayReverse(delay, std::move(done));
}

// ---- The controller ----

ChampionBadgeInfoPopupViewController::ChampionBadgeInfoPopupViewController(engine::World& world,
                                                                           const std::string& viewTemplate,
                                                                           ChampionBadgeInfoPopupServices services)
    : ViewControllerImplementation(world, viewTemplate), _services(std::move(services)) {}

// The observer's callback holds a bare `this`, so it has to be removed before the controller goes.
ChampionBadgeInfoPopupViewController::~ChampionBadgeInfoPopupViewController() { StopObserving(); }

void ChampionBadgeInfoPopupViewController::Setup(const std::string& playerName, const assets::ChampionBadgeAssets& art,
                                                 std::function<void()> close) {
  // Stored before the view check, so that OnClose can still run the action when there is no view.
  CloseFunction = std::move(close);
  ChampionBadgeInfoPopupView* view = TView();
  if (!view) return;
  const shared::ViewAssetsFactory& sprites = _services.viewAssetsFactory;
  view->Setup(playerName, art, sprites.GetChampionBadgeSprite(art.badgeBaseSpriteName),
              sprites.GetChampionBadgeSprite(art.badgeWhitesSpriteName), &_services.texts);
  view->SetupCallbacks([this] { OnClose(); });
}

void ChampionBadgeInfoPopupViewController::Present() {
  // Presenting twice would otherwise leave the first observer registered beside the new one.
  StopObserving();
  _playerObserver = core::MakeCacheObserver<metagame::IPlayerCacheReadonly>(
      [this](const metagame::IPlayerCacheReadonly& player) { PlayerCacheChanged(player); });
  _services.playerCache.AddCacheObserverCallback(_playerObserver, false);
  if (ChampionBadgeInfoPopupView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void ChampionBadgeInfoPopupViewController::PlayerCacheChanged(const metagame::IPlayerCacheReadonly& player) {
  ChampionBadgeInfoPopupView* view = TView();
  if (!view) return;
  RequestPicture(_services.pictureClient, _requestCanceler, player.ProviderUserPicUrl(), &view->GetGameObject(),
                 [self = engine::Weak<ChampionBadgeInfoPopupView>(view)](const engine::Sprite& sprite) {
                   if (ChampionBadgeInfoPopupView* live = self.Get()) live->SetupPicture(sprite);
                 });
}

void ChampionBadgeInfoPopupViewController::OnClose() {
  // Holds a copy of the action, so it stays valid even if running it replaces CloseFunction or
  // destroys this controller.
  auto close = [action = CloseFunction] {
    if (action) action();
  };
  ChampionBadgeInfoPopupView* view = TView();
  if (!view) {
    close();
    return;
  }
  // If the controller is destroyed while the effect plays, the action isn't run. The controller
  // must be owned by a shared_ptr for shared_from_this to work.
  view->TransitionExit(0.0, [alive = std::weak_ptr<framework::ViewController>(shared_from_this()), close] {
    if (!alive.expired()) close();
  });
}

void ChampionBadgeInfoPopupViewController::Dismiss() { StopObserving(); }

// May be called repeatedly: the exchange empties _playerObserver, so the observer is removed once.
// The cancelled canceler is swapped for a fresh one, which the requests of a later Present use.
void ChampionBadgeInfoPopupViewController::StopObserving() {
  if (_playerObserver) _services.playerCache.RemoveObserverCallback(std::exchange(_playerObserver, nullptr));
  _requestCanceler.CancelRequests();
  _requestCanceler = core::RequestCanceler();
}

}  // namespace progression
