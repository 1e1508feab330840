/*
 * Keeps one wallet bar in step with the player cache and lends it to a stack of views. Present
 * subscribes to the cache, and each change refreshes the balances and requests the avatar again.
 * Views join through Add and leave through RemoveFromView; the last one in the list decides
 * visibility, button access and parent, while the first one owns the bar and its removal dismisses
 * it. The shortcut actions are kept here as well as in the view, so they can be taken away for one
 * usage and given back for the next.
 */
#include "ui/screens/economy/wallet_view_controller.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"

namespace economy {

// Only stores its dependencies; nothing is observed before Present. The cache must outlive the
// controller, as Clear still uses it to unsubscribe.
WalletViewController::WalletViewController(engine::World& world, const std::string& viewTemplate,
                                           metagame::IPlayerCacheReadonly& playerCache,
                                           std::shared_ptr<metagame::IPictureClient> pictures,
                                           std::shared_ptr<const assets::MetagameAudioCollection::Player> audio)
    : ViewControllerImplementation(world, viewTemplate),
      _playerCache(playerCache),
      _pictures(std::move(pictures)),
      _audio(std::move(audio)) {}

// Covers a controller that is dropped without Destroy. After a Destroy this second Clear finds no
// observer and does no harm.
WalletViewController::~WalletViewController() { Clear(); }

void WalletViewController::Present() {
  // A second Present would otherwise register another observer and lose the handle needed to
  // remove the first.
  if (_observer) return;
  _observer = core::MakeCacheObserver<metagame::IPlayerCacheReadonly>(
      [this](const metagame::IPlayerCacheReadonly& cache) { PlayerCacheChanged(cache); });
  _playerCache.AddCacheObserverCallback(_observer, false);
}

void WalletViewController::Destroy() {
  ViewControllerImplementation::Destroy();
  Clear();
  _destroyed = true;
}

// The observer captures this controller, so it has to be removed from the cache before the
// controller goes. The canceler is replaced after use so that later requests start with a fresh
// one.
void WalletViewController::Clear() {
  if (_observer) _playerCache.RemoveObserverCallback(_observer);
  _observer.reset();
  _canceler.CancelRequests();
  _canceler = core::RequestCanceler{};
}

void WalletViewController::PlayerCacheChanged(const metagame::IPlayerCacheReadonly& cache) {
  WalletView* view = TView();
  if (!view) return;
  view->Setup(cache.SoftCurrency(), cache.HardCurrency(), cache.Trophies());
  // The picture may arrive after the view is destroyed; the weak reference then drops it. This
  // also covers picture clients that cannot cancel, for which no request is recorded below.
  const engine::Weak<WalletView> weak(view);
  const int32_t request = _pictures->GetPicture(
      cache.ProviderUserPicUrl(), &view->GetGameObject(),
      [weak](const ui::Sprite& sprite) {
        if (WalletView* live = weak.Get()) live->SetupPicture(sprite);
      },
      0);
  // 0: answered inside the call, nothing to cancel.
  if (auto cancelable = std::dynamic_pointer_cast<core::ICancelableClient>(_pictures); cancelable && request != 0) {
    _canceler.Add(cancelable, request);
  }
}

float WalletViewController::Height() const {
  const WalletView* view = TView();
  const ui::RectTransform* background = view ? view->rectBackground.Get() : nullptr;
  // Adds the background's downward offset to its height: a rect 200 high at y -30 gives 230.
  // Without a view or background the result is 0.
  return background ? background->GetRect().height - background->AnchoredPosition().y : 0.0f;
}

// The view receives copies and the originals stay here, because Apply needs them when an
// interactable usage follows one that was not.
void WalletViewController::SetupCallbacks(Action openSettings, Action openShopCoins, Action openShopGems,
                                          Action openRanking) {
  _openSettings = std::move(openSettings);
  _openShopCoins = std::move(openShopCoins);
  _openShopGems = std::move(openShopGems);
  _openRanking = std::move(openRanking);
  if (WalletView* view = TView()) view->SetupCallbacks(_openSettings, _openShopCoins, _openShopGems, _openRanking);
}

void WalletViewController::PlayEnterAnimation() {
  if (WalletView* view = TView()) view->PlayEnterAnimation();
}

void WalletViewController::PlayLeaveAnimation() {
  if (WalletView* view = TView()) view->PlayLeaveAnimation();
}

void WalletViewController::SetLightBackground() {
  if (WalletView* view = TView()) view->SetWalletBackgroungAlpha(kLightBackgroundAlpha);
}

void WalletViewController::SetDarkBackground() {
  if (WalletView* view = TView()) view->SetWalletBackgroungAlpha(kDarkBackgroundAlpha);
}

void WalletViewController::SetVisible(bool visible) {
  if (WalletView* view = TView()) view->GetGameObject().SetActive(visible);
}

void WalletViewController::Add(framework::View& view, bool hidden, bool interactable) {
  // A view added again moves to the top instead of holding two usages.
  std::erase_if(_usages, [&view](const WalletUsage& usage) { return usage.Key == &view; });
  // The first view of an empty list becomes the owner. Adding the only view again passes through
  // here too, as its old entry has just been erased. With A and B listed, adding A again gives B,
  // A, and A remains the owner.
  if (_usages.empty()) _owner = &view;
  // The same view fills both fields: Key is compared to find the usage, View is resolved through
  // Get when the usage is applied.
  _usages.push_back({&view, &view, hidden, interactable});
  Apply(_usages.back());
}

void WalletViewController::Apply(const WalletUsage& usage) {
  SetVisible(!usage.IsHiddden);
  WalletView* view = TView();
  if (!view) return;
  if (usage.IsInteractable) {
    view->SetupCallbacks(_openSettings, _openShopCoins, _openShopGems, _openRanking);
  } else {
    // Empty actions also make the buttons non-interactable in the view. The controller's own
    // copies stay untouched.
    view->SetupCallbacks(nullptr, nullptr, nullptr, nullptr);
  }
  view->AddAsSubview(usage.View.Get());
}

void WalletViewController::RemoveFromView(framework::View& view) {
  const auto found =
      std::find_if(_usages.begin(), _usages.end(), [&view](const WalletUsage& usage) { return usage.Key == &view; });
  if (found == _usages.end()) {
    core::Logger::LogError("The wallet holds no usage of the view removed: nothing changes");
    return;
  }
  _usages.erase(found);
  // With A, B, C added in that order, removing C hands the bar to B, and removing B applies C
  // again. Removing A, the owner, dismisses the bar even though B and C are still listed.
  if (&view != _owner && !_usages.empty()) {
    Apply(_usages.back());
    return;
  }
  SelfDismiss();
}

void WalletViewController::RunCoinsAnimation(int64_t coins, int32_t coinsDelta, engine::Vector3 origin,
                                             std::function<void()> completion) {
  WalletView* view = TView();
  // In these cases the completion is not called, so a caller must not make further progress depend
  // on it when the delta may be 0. Negative deltas are passed on.
  if (coinsDelta == 0 || _destroyed || !view) return;
  // The step callback holds its own share of the audio player, so the sound for each arriving icon
  // does not depend on this controller still being alive.
  view->RunCoinsAnimation(coins, coinsDelta, origin, std::move(completion),
                          [audio = _audio] { audio->PlayGoldEarn(); });
}

// Same guards and ownership as for coins, with the gem label and the gem sound.
void WalletViewController::RunGemsAnimation(int32_t gems, int32_t gemsDelta, engine::Vector3 origin,
                                            std::function<void()> completion) {
  WalletView* view = TView();
  if (gemsDelta == 0 || _destroyed || !view) return;
  view->RunGemsAnimation(gems, gemsDelta, origin, std::move(completion), [audio = _audio] { audio->PlayGemEarn(); });
}

}  // namespace economy
