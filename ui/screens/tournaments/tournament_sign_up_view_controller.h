#pragma once

// TournamentSignUpViewController is the screen through which the player enters the next tournament: its phase and
// countdowns, its leagues with the one the player may enter, the chosen league's fee, cap, match fee and reward, its
// prizes and round timeline, and the sign-up: confirmation (the tournament's own or the generic popup), a coin
// shortfall offered in gems, an optional registration form from the tournament's art, then the request. A refused
// request re-enables the button, shows the error and gives back the entry. Every popup is presented over the hub and,
// when closed, dismissed from it and destroyed. After a sign-up the tournament cache's observers replace this screen;
// it does not navigate by itself. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/tournament_assets.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/clients/events_client.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/tournaments/event_view_controller.h"
#include "ui/screens/tournaments/tournament_sign_up_view.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

// What the screen is built over; every reference outlives it. The wallet bar may be null.
struct TournamentSignUpServices {
  ITournamentViewControllerFactory& viewControllerFactory;
  // Presents every popup of the screen.
  framework::ViewController& mainHub;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  const assets::BagAssetsFactory& bagAssetsFactory;
  assets::IBasicItemAssetFactory& itemAssetsFactory;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::ITournamentLeagueCache& leagueCache;
  metagame::TournamentCache& eventsCache;
  std::shared_ptr<metagame::IEventsClient> eventsClient;
  const metagame::IEventsConfig& eventsConfig;
  telemetry::IAnalytics& analytics;
  metagame::IMetagameLocalization& texts;
  framework::ISceneWireframe& wireframe;
  shared::IWalletViewController* walletVc = nullptr;
};

class TournamentSignUpViewController final : public framework::ViewControllerImplementation<TournamentSignUpView>,
                                             public IEventViewController {
 public:
  static constexpr int64_t kTimeSpanToAlertSignUpSeconds = 3600;
  static constexpr const char* kSignUpLocation = "TournamentSignUp";
  static constexpr const char* kRewardLocation = "Tournament Signup";
  static constexpr const char* kCancelledConfirmation = "CancelledConfirmation";
  static constexpr const char* kNotEnoughCurrency = "NotEnoughCurrency";

  // Builds the view (throws as the screen base does) and sets it up. REQUIRES: `tournament` and `customization` are
  // not null; the tournament stays the same for the screen's life.
  TournamentSignUpViewController(engine::World& world, const std::string& viewTemplate,
                                 TournamentSignUpServices services,
                                 std::shared_ptr<const metagame::Tournament> tournament,
                                 shared::CustomizationPromisePtr<assets::TournamentAssets> customization);
  ~TournamentSignUpViewController() override;

  void Present() override;
  void Dismiss() override;

  const metagame::TournamentLeague* SelectedLeague() const { return _selectedLeague; }
  bool WaitingForSignUp() const { return _waitingForSignUp; }

  // Entries with an empty key or a value that is no string, number or bool are dropped (logged).
  static metagame::PlayerTournamentMetadata CheckedMetadata(const metagame::PlayerTournamentMetadata& metadata);

 private:
  using Metadata = std::optional<metagame::PlayerTournamentMetadata>;

  void SetupView();
  void UpdateLeague(const metagame::TournamentLeague* league);
  void UpdateView();
  std::string GetBlockedLeagueText(const metagame::TournamentLeague& league) const;
  const std::string& PlayerLeagueType() const;
  bool CanEnroll(const metagame::TournamentLeague& league) const;
  void SelectLeague(const metagame::TournamentLeague& league);
  void ShowReward(const metagame::TournamentReward& reward);
  void ShowRules();
  void SignUpClicked();
  void RequestSignUp(const Metadata& metadata);
  void ConfirmSignUp(const Metadata& metadata);
  void OnSignUpConfirmed(bool useGems, const Metadata& metadata);
  bool SetupExtraRegisterPopup(const std::string& viewTemplate, bool useGems, const Metadata& metadata);
  void SignUp(bool useGems, const Metadata& metadata);
  void SignUpFailed(const std::string& code);
  static Metadata ConcatTournamentMetadata(const Metadata& metadata, const Metadata& newMetadata);
  void ShowBuyCoins(int32_t missingCoins, int32_t gemsCost, int32_t missingGems);
  void ShowBuyGems(int32_t missingGems);

  std::shared_ptr<const assets::TournamentAssets> Customization() const;
  std::string Text(std::string_view key, const services::LocalizationArguments& arguments = {}) const;
  bool PresentOnHub(const framework::ViewControllerPtr& screen, const char* what);
  void CloseOnHub(const std::weak_ptr<framework::IViewController>& screen);
  void Unregister();
  // `call` with this screen while it exists.
  template <typename Call>
  auto WhileAlive(Call call);

  TournamentSignUpServices _s;
  const std::shared_ptr<const metagame::Tournament> _tournament;
  const shared::CustomizationPromisePtr<assets::TournamentAssets> _tournamentAssetsPromise;
  const metagame::TournamentLeague* _selectedLeague = nullptr;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
  bool _waitingForSignUp = false;
  core::Subscription _signUpClicked;
  core::Subscription _leagueSelected;
  core::Subscription _rewardSelected;
  core::Subscription _rulesClicked;
  core::Subscription _updated;
};

}  // namespace tournaments
