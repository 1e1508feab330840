#pragma once

// TournamentPlayFlow is what the tournament screen's Play and Try again start: the chain of checks before a tournament
// match (a negative balance, the once-per-inventory starter-item popup, no string at all, then the league's match fee,
// converting gems into the missing coins), the extra match bought with gems, the arena load with the hub's elements
// hidden, the string that ran out swapped before matchmaking, and the way back when matchmaking ends without a match.
// Every popup is presented over the hub and, when closed, dismissed from it and destroyed. The tournament screen owns
// one per bracket and gives it its view's play transitions. Continuations do nothing once the flow is destroyed. A
// tournament without a league, a shortfall the shop cannot price, a string that cannot be replaced and a factory that
// builds nothing are logged and end the request. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "assets/items/basic_item_assets_factory.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/events_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_tournament.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/shared/out_of_strings_handler.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

// What the flow is built over; every reference outlives it. The wallet bar may be null.
struct TournamentPlayServices {
  ITournamentViewControllerFactory& viewControllerFactory;
  ITournamentMatchHub& hub;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IShopCacheReadonly& shopCache;
  metagame::InventoryCache& inventoryCache;
  metagame::IPlayerClient& playerClient;
  metagame::IShopClient& shopClient;
  const metagame::IEventsConfig& eventsConfig;
  shared::IOutOfStringsHandler& outOfStringHandler;
  assets::IBasicItemAssetFactory& itemAssetsFactory;
  telemetry::IAnalytics& analytics;
  framework::ISceneWireframe& wireframe;
  metagame::IMetagameLocalization& texts;
  shared::IWalletViewController* walletVc = nullptr;
};

// The tournament view's transitions around matchmaking; either may be empty (the completion then runs at once).
struct TournamentPlayTransitions {
  std::function<void()> play;
  std::function<void(std::function<void()> completion)> leavePlay;
};

class TournamentPlayFlow {
 public:
  using Action = std::function<void()>;

  // The locations of the shortfalls and conversions, and the equip of a replaced string.
  static constexpr const char* kEntryFeeLocation = "TournamentMatchEntryFee";
  static constexpr const char* kContinueMatchLocation = "TournamentContinueMatch";
  static constexpr const char* kConvertedLocation = "TournamentMatch";
  static constexpr const char* kAutoEquipLocation = "TournamentMatchmaking auto-equip";
  static constexpr int32_t kOutOfStringsTourNumber = 0;
  // The texts.
  static constexpr const char* kStarterItemTitleKey = "starter_item_equipped_title";
  static constexpr const char* kStarterItemDescriptionKey = "starter_item_equipped_description";
  static constexpr const char* kPlayKey = "cell_dialog_play";
  static constexpr const char* kStringOutKey = "string_out_message";

  // REQUIRES: `tournament` is not null and `bracket` is one of its brackets.
  TournamentPlayFlow(TournamentPlayServices services, std::shared_ptr<const metagame::PlayerTournament> tournament,
                     const metagame::TournamentBracket& bracket, TournamentPlayTransitions transitions);
  ~TournamentPlayFlow();
  TournamentPlayFlow(const TournamentPlayFlow&) = delete;
  TournamentPlayFlow& operator=(const TournamentPlayFlow&) = delete;

  // Play: the next match of the round.
  void Play() { RequestMatch(false, 0); }
  // The first check that applies decides; `gemsCost` is the extra match's price, reserved when coins are bought.
  void RequestMatch(bool burnWorstMatch, int32_t gemsCost);
  // An extra match for gems, replacing the round's worst.
  void RequestContinueMatch();
  void PrepareMatchmaking(bool burnWorstMatch);
  void PresentMatchmaking(bool burnWorstMatch);
  // The matchmaking screen's cancel callback.
  void DismissedMatchmaking();
  void ShowBuyCoins(int32_t missingCoins, int32_t reservedHardCurrencyCost, const std::string& location,
                    Action callback);
  void ShowBuyGems(int32_t missingGems, const std::string& location);
  void ShowUnableToEnterMatchMakingPopup();
  // The league's level cap; 0 for a tournament without a league.
  int32_t CapLevel() const;

 private:
  // A callback that runs `action` only while the flow exists.
  Action WhileAlive(std::function<void(TournamentPlayFlow&)> action);
  std::string Text(std::string_view key, const services::LocalizationArguments& arguments = {}) const;
  void PresentOnHub(framework::ViewControllerPtr screen, const char* what);
  void CloseOnHub(const std::weak_ptr<framework::IViewController>& screen);
  void ShowStarterItemPopup(bool burnWorstMatch, int32_t gemsCost);
  // The league's match fee; null (logged) for a tournament without a league.
  const metagame::TournamentLeague* League() const;
  const std::string& TourId() const { return _tournament->GetTournament().TourId(); }

  TournamentPlayServices _s;
  const std::shared_ptr<const metagame::PlayerTournament> _tournament;
  const metagame::TournamentBracket& _tournamentBracket;
  const TournamentPlayTransitions _transitions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tournaments
