#pragma once

// WalletViewController is the wallet bar laid over the metagame screens:
// the player's coins, gems and trophies from the player cache, the avatar
// from the picture client, the four shortcuts, and the currency fly-in the
// screens ask for after a gain (ICurrencyAnimator).
//
// Screens share one bar through its usage list: each adds its view (live,
// static or hidden) and the newest usage decides whether the bar shows,
// whether its shortcuts answer and which view it stands over. Removing a
// usage hands the bar back to the newest one left; removing the owner's
// (the view added first) dismisses and destroys the wallet. Adding a view
// that holds a usage already moves that usage to the top (the owner stays
// the owner); removing a view that holds none is logged and changes
// nothing, as a screen's close may run twice.
//
// Presenting registers the player-cache observer (called at once);
// dismissing removes it and cancels the pending pictures. After Destroy the
// fly-ins do nothing, and a gain of 0 starts nothing; neither calls the
// completion. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "core/connection/request_canceler.h"
#include "core/metagame_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/picture_client.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/wallet_view.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace economy {

// One screen that shows the wallet.
struct WalletUsage {
  // The screen's view; `Key` names it after it is gone.
  engine::Weak<framework::View> View;
  const framework::View* Key = nullptr;
  bool IsHiddden = false;
  bool IsInteractable = false;
};

class WalletViewController final : public framework::ViewControllerImplementation<WalletView>,
                                   public shared::IWalletViewController {
 public:
  // Why 0.4 and 0.7: the panels' tint behind the bar on light and on dark screens.
  static constexpr float kLightBackgroundAlpha = 0.4f;
  static constexpr float kDarkBackgroundAlpha = 0.7f;

  // Builds the view from `viewTemplate`; throws std::invalid_argument as the
  // base does. REQUIRES: the cache outlives the controller; pictures and
  // audio set.
  WalletViewController(engine::World& world, const std::string& viewTemplate,
                       metagame::IPlayerCacheReadonly& playerCache, std::shared_ptr<metagame::IPictureClient> pictures,
                       std::shared_ptr<const assets::MetagameAudioCollection::Player> audio);
  ~WalletViewController() override;

  // ---- framework::IViewController ----
  void Present() override;
  void Dismiss() override { Clear(); }
  void Destroy() override;

  // ---- shared::IWalletViewController ----
  // rectBackground's height minus the y of its anchored position.
  float Height() const override;
  void SetupCallbacks(Action openSettings, Action openShopCoins, Action openShopGems, Action openRanking) override;
  void PlayEnterAnimation() override;
  void PlayLeaveAnimation() override;
  void SetLightBackground() override;
  void SetDarkBackground() override;
  void AddOnView(framework::View& view) override { Add(view, false, true); }
  void AddStaticOnView(framework::View& view) override { Add(view, false, false); }
  void AddHiddenOnView(framework::View& view) override { Add(view, true, false); }
  void RemoveFromView(framework::View& view) override;
  void SetVisible(bool visible) override;

  // ---- main_hub::ICurrencyAnimator ----
  void RunCoinsAnimation(int64_t coins, int32_t coinsDelta, engine::Vector3 origin,
                         std::function<void()> completion) override;
  void RunGemsAnimation(int32_t gems, int32_t gemsDelta, engine::Vector3 origin,
                        std::function<void()> completion) override;

  // ---- Test hooks ----
  const std::vector<WalletUsage>& Usages() const { return _usages; }
  bool Destroyed() const { return _destroyed; }

 private:
  void PlayerCacheChanged(const metagame::IPlayerCacheReadonly& cache);
  void Add(framework::View& view, bool hidden, bool interactable);
  void Apply(const WalletUsage& usage);
  // Removes the observer and cancels the pending pictures.
  void Clear();

  metagame::IPlayerCacheReadonly& _playerCache;
  const std::shared_ptr<metagame::IPictureClient> _pictures;
  const std::shared_ptr<const assets::MetagameAudioCollection::Player> _audio;
  core::RequestCanceler _canceler;
  core::CacheObserver<metagame::IPlayerCacheReadonly> _observer;
  std::vector<WalletUsage> _usages;
  // The view added to an empty list; compared, never read.
  const framework::View* _owner = nullptr;
  bool _destroyed = false;
  Action _openSettings, _openShopCoins, _openShopGems, _openRanking;
};

}  // namespace economy
