#pragma once

// PiggyBankPopupViewController is the piggy-bank popup: presented, it puts
// the wallet bar on itself, reports the show, draws the bank's state (open
// button unless empty, max-rewards control unless full, hint only when
// empty, the full-bank animation instead of the picture), the countdown to
// the second (kept current every frame), the level and fill, and the rewards
// summary by FullLayoutPriority; once its entry has played the bank is
// marked seen. The open button only raises Purchased: the owner opens the
// bank. Closing (its close control, the back key, or any change of the
// piggy-bank cache) plays the entry backwards, then dismisses and destroys
// the popup. Dismissed, it takes the wallet bar off and raises
// FinishedPresenting. Frame-loop only.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/piggy_bank_assets.h"
#include "core/event.h"
#include "core/metagame_cache.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/models/metagame_localization.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shop/piggy_bank_popup_view.h"

namespace shop {

// The reward type keys of the piggy bank's rewards.
struct PiggyBankRewardType {
  static constexpr const char* Soft = "soft";
  static constexpr const char* Hard = "hard";
  static constexpr const char* Common = "common";
  static constexpr const char* Rare = "rare";
  static constexpr const char* Epic = "epic";
  static constexpr const char* Unique = "unique";
  static constexpr const char* String = "string";
};

// REQUIRES: every reference outlives the popup.
struct PiggyBankPopupServices {
  metagame::IPiggyBankCacheReadonly& piggyBankCache;
  assets::IBasicItemAssetFactory& itemAssets;
  telemetry::IAnalytics& analytics;
  metagame::IMetagameLocalization& texts;
  shared::IWalletViewController& wallet;
  // The bank's art for the view and its summary; none keeps the template's.
  std::shared_ptr<const assets::PiggyBankAssets> assets = nullptr;
};

class PiggyBankPopupViewController final : public framework::ViewControllerImplementation<PiggyBankPopupView>,
                                           public main_hub::IPiggyBankPopupViewController {
 public:
  static constexpr const char* kAnalyticsType = "popup";
  // The order in which reward types take the summary's cells; "string"
  // twice, so two strings are shown.
  static constexpr std::array<const char*, 8> FullLayoutPriority = {"unique", "epic",   "string", "rare",
                                                                    "common", "string", "soft",   "hard"};

  // Builds the view from `viewTemplate` (throws as the base does), binds its
  // controls and starts observing the cache (no call now). Both modes show
  // the same popup.
  PiggyBankPopupViewController(engine::World& world, const std::string& viewTemplate, PiggyBankPopupServices services,
                               std::string location,
                               PiggyBankPopupView::Mode mode = PiggyBankPopupView::Mode::Standard);
  ~PiggyBankPopupViewController() override;

  void Present() override;
  void Dismiss() override;
  void Back() override { OnClose(); }
  void Destroy() override;

  // ---- main_hub::IPiggyBankPopupViewController ----
  void SetCallbacks(main_hub::PopupAction presented, main_hub::PopupAction finishedPresenting,
                    main_hub::PopupAction purchased) override;

  main_hub::ICurrencyAnimator& CurrencyAnimator() const { return _services.wallet; }
  const std::string& Location() const { return _location; }
  PiggyBankPopupView::Mode GetMode() const { return _mode; }

  core::Event<> Purchased;
  core::Event<> Presented;
  core::Event<> FinishedPresenting;

 private:
  void OnClose();
  void OnBuy() { Purchased.Raise(); }
  void OnShowMaxRewards() { UpdateRewards(_services.piggyBankCache.GetMaxRewards(), true); }
  void OnHideMaxRewards() { UpdateRewards(_services.piggyBankCache.GetCurrentRewards(), false); }
  void OnUpdate();
  void PopulateRewards(std::vector<metagame::PiggyBankReward> current, std::vector<metagame::PiggyBankReward> max);
  void AddReward(const metagame::PiggyBankReward& reward);
  void UpdateRewards(std::vector<metagame::PiggyBankReward> rewards, bool highlight);
  void StopObserving();

  // Fixed after construction.
  const PiggyBankPopupServices _services;
  const std::string _location;
  const PiggyBankPopupView::Mode _mode;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Frame-loop state.
  core::CacheObserver<metagame::IPiggyBankCacheReadonly> _cacheObserver;
  core::Subscription _buyClicked;
  std::vector<core::Subscription> _callbacks;
  // The priority slots that got a cell, in cell order.
  std::vector<size_t> _placedSlots;
  bool _closing = false;
};

}  // namespace shop
