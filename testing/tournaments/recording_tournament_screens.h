#pragma once

// RecordingTournamentScreens is the tournament screens' screen factory in tests: each Create call is recorded by a
// short name ("RankingBagPopup", "EventPopup" ...). The prize popup and the event popup are the real ones on the
// bench's templates, over the services given, and so is the rules popup when a configuration is given; the currency
// popups, the generic popup, the registration form and the tournament's confirmation are what the test's makers
// answer; the other screens are not built (null). The last popup of each kind is kept so that a test can reach the
// one a screen opened. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/shop_assets_factory.h"
#include "core/config/runtime_configuration.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/tournaments/tournament_event_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_ranking_bag_content_view_controller.h"
#include "ui/screens/tournaments/tournament_register_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_rules_view_controller.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace testing_tournaments {

class RecordingTournamentScreens final : public tournaments::ITournamentViewControllerFactory {
 public:
  struct Services {
    engine::World& world;
    telemetry::IAnalytics& analytics;
    const assets::BagAssetsFactory& bags;
    assets::IBasicItemAssetFactory& items;
    const metagame::IShopCacheReadonly& shopCache;
    const assets::ShopCoinsAssetsFactory& coins;
    const assets::ShopGemsAssetsFactory& gems;
    const metagame::IToursConfig& tours;
    const metagame::IEventsConfig& events;
    const metagame::ILeagueCacheReadonly& leagueCache;
    const metagame::ITournamentCacheReadonly& tournamentCache;
    const shared::ViewAssetsFactory& views;
    metagame::IMetagameLocalization& texts;
    // The rules popup's FAQ link; null: no rules popup is built.
    const core::IRuntimeConfiguration* configuration = nullptr;
  };
  template <typename T>
  using Maker = std::function<std::shared_ptr<T>()>;

  // REQUIRES: every service outlives the factory; the world has the tournament builders registered.
  explicit RecordingTournamentScreens(Services services) : services_(services) {}

  framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController&) override;
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet*) override;
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(Wallet*) override;
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override;
  std::shared_ptr<tournaments::ITournamentMatchmakingViewController>
  CreateTournamentMatchmakingViewControllerWithWallet(const std::shared_ptr<const metagame::PlayerTournament>&,
                                                      const metagame::TournamentBracket&, bool, Wallet*) override;
  std::shared_ptr<tournaments::TournamentDeckSelectionViewController> CreateTournamentDeckSelectionViewController()
      override;
  std::shared_ptr<tournaments::TournamentTryAgainViewController> CreateTournamentTryAgainViewController(
      const std::shared_ptr<const metagame::PlayerTournament>&, const metagame::TournamentBracket&) override;

  // ---- Prizes and the event popup ----
  std::shared_ptr<tournaments::TournamentRankingBagContentViewController> CreateTournamentRankingBagPopupController(
      Wallet* wallet, std::shared_ptr<const assets::TournamentAssets> customization) override;
  std::shared_ptr<tournaments::TournamentEventPopupViewController> CreateTournamentEventPopupViewController(
      Wallet* wallet, std::shared_ptr<const assets::TournamentAssets> customization) override;

  // ---- The player profile hub and the round-end sequence (recorded only) ----
  std::shared_ptr<tournaments::TournamentProfileViewController> CreateTournamentProfileViewController(
      framework::ViewController& hub, const std::string& playerId, const std::string& tournamentId,
      int32_t capLevel) override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardViewController(Wallet* wallet) override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterViewController(Wallet* wallet) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      Wallet* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      Wallet* wallet, bool showMyStrings) override;
  std::shared_ptr<tournaments::TournamentRoundEndViewController> CreateTournamentRoundEndViewController(
      framework::ViewController& hub, const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& bracket, tournaments::RoundEndState state) override;
  std::shared_ptr<tournaments::TournamentRewardViewController> CreateTournamentRewardViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament) override;
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override;
  // ---- The sign-up screen's popups ----
  // "Rules": the real popup, of the customization's rules template when it has one.
  std::shared_ptr<tournaments::ITournamentRulesViewController> CreateTournamentRulesViewController(
      std::shared_ptr<const assets::TournamentAssets> customization) override;
  // "RegisterPopup(<template>)", "ConfirmationPopup(<template>)": the makers' answers.
  std::shared_ptr<tournaments::TournamentRegisterPopupViewController> CreateTournamentRegisterPopupViewController(
      const std::string& viewTemplate, framework::ViewController& hub) override;
  std::shared_ptr<framework::IGenericPopupViewController> CreateTournamentConfirmationPopupViewController(
      const std::string& viewTemplate) override;

  // What the currency popups, the generic popup and the sign-up's form and confirmation answer (null when unset).
  Maker<main_hub::IBuyCoinsPopUpViewController> makeBuyCoins;
  Maker<main_hub::IGemsPromotionViewController> makeGemsPromotion;
  Maker<framework::IGenericPopupViewController> makeGeneric;
  std::function<std::shared_ptr<tournaments::TournamentRegisterPopupViewController>(const std::string&,
                                                                                    framework::ViewController&)>
      makeRegisterPopup;
  std::function<std::shared_ptr<framework::IGenericPopupViewController>(const std::string&)> makeConfirmation;

  // The popups asked for, in order.
  std::vector<std::string> built;
  std::shared_ptr<tournaments::TournamentRankingBagContentViewController> bagPopup;
  std::shared_ptr<tournaments::TournamentEventPopupViewController> eventPopup;
  std::shared_ptr<tournaments::TournamentRulesViewController> rulesPopup;

 private:
  Services services_;
};

}  // namespace testing_tournaments
