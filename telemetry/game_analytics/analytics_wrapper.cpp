/*
 * Sets the service up for one login and keeps the match, onboarding and practice values that later
 * events read back. AnalyticsDependenciesOf collects pointers from the caches and configs, and the
 * constructor fixes them for the life of the service. The match setters all pass through
 * SetMatchMemoryFor, so each kind of match writes the same six keys. Start times come from Now,
 * the same clock that elapsed times are measured against.
 */
#include "telemetry/game_analytics/analytics_wrapper.h"

#include <utility>

#include "services/framework/player_profile.h"
#include "telemetry/game_analytics/analytics_encodings.h"

namespace telemetry {
namespace {

// Shared by the practice setter and reset. The order must match the values array in
// SetPracticeMemory, which pairs the two by index.
constexpr const char* kPracticeKeys[] = {"elapsedTime", "totalPoints", "ballsWithPoints", "ballsWithoutPoints"};

// Swaps a null item catalogue for an empty one, so lookups need no null check. It has to happen
// while the member is being initialised, because dependencies_ is const afterwards.
AnalyticsWrapper::Dependencies WithCatalogue(AnalyticsWrapper::Dependencies dependencies) {
  if (dependencies.itemsConfig == nullptr) {
    dependencies.itemsConfig = std::make_shared<gameplay_data::ItemConfigCollection>();
  }
  return dependencies;
}

}  // namespace

// Copies addresses, not data, so the results are usable only while the given collections keep
// their objects alive. The device information, loading state and attribution callback are not set
// here; a caller that wants them must add them before constructing the service.
AnalyticsWrapper::Dependencies AnalyticsDependenciesOf(const metagame::CacheCollection& caches,
                                                       const metagame::ConfigCollection& configs) {
  AnalyticsWrapper::Dependencies dependencies;
  dependencies.playerCache = caches.PlayerCache.get();
  dependencies.inventoryCache = caches.InventoryCache.get();
  dependencies.leagueCache = caches.LeagueCache.get();
  dependencies.shopCache = caches.ShopCache.get();
  dependencies.bagCache = caches.BagCache.get();
  dependencies.tournamentCache = caches.TournamentCache.get();
  dependencies.regionCache = caches.RegionCache.get();
  dependencies.piggyBankCache = caches.PiggyBankCache.get();
  dependencies.questsCache = caches.QuestsCache.get();
  dependencies.seasonCache = caches.SeasonCache.get();
  dependencies.toursConfig = configs.ToursConfig().get();
  dependencies.bagsConfig = configs.BagsConfig().get();
  // Kept as a shared pointer, unlike the raw pointers above, so the service shares ownership of
  // the catalogue.
  dependencies.itemsConfig = configs.ItemsConfig();
  return dependencies;
}

// The base class is initialised first and reads adjustLogEvent before the dependencies are moved
// into the member. Using the parameter after that move would find it emptied.
AnalyticsWrapper::AnalyticsWrapper(engine::World& world, const metagame::Player& player, Dependencies dependencies)
    : AnalyticsBase(world, dependencies.adjustLogEvent),
      dependencies_(WithCatalogue(std::move(dependencies))),
      bags_opened_(world.GetPreferences()) {
  services::PlayerProfile::SetPlayerId(world, player.Id());
  // The handler captures this, which stays valid because the service cannot be copied and holds
  // the subscription itself.
  low_memory_subscription_ = world.GetApplication().LowMemory.Subscribe([this] {
    ++low_memory_notices_;
    LogDeviceMemoryLow();
  });
}

// The subscription member is declared after the memories, so it is destroyed before them.
AnalyticsWrapper::~AnalyticsWrapper() = default;

float AnalyticsWrapper::Now() const { return GetWorld().GetTime().RealtimeSinceStartup(); }

void AnalyticsWrapper::UpdateLoadingState(bool is_loading) {
  // Without a loading state the call does nothing.
  if (dependencies_.loadingState != nullptr) dependencies_.loadingState->UpdateGameState({is_loading});
}

void AnalyticsWrapper::SetMatchMemoryFor(int32_t tour_number, const std::string& match_type,
                                         const std::optional<std::string>& match_id,
                                         const std::optional<std::string>& region,
                                         const std::optional<std::string>& opponent_id) {
  string_memory_.Set(kMatchIdKey, match_id);
  string_memory_.Set(kRegionKey, region);
  string_memory_.Set(kOpponentIdKey, opponent_id);
  string_memory_.Set(kMatchTypeKey, match_type);
  int_memory_.Set(kTourKey, tour_number);
  // This starts the match clock; calling a setter again during a match restarts its elapsed time.
  float_memory_.Set(kStartTimestampKey, Now());
}

void AnalyticsWrapper::SetMatchMemory(int32_t tour_number, const std::optional<std::string>& match_id,
                                      const std::optional<std::string>& match_region,
                                      const std::optional<std::string>& /*player_id*/,
                                      const std::optional<std::string>& opponent_id) {
  SetMatchMemoryFor(tour_number, kBetMatch, match_id, match_region, opponent_id);
}

void AnalyticsWrapper::SetTournamentMatchMemory(const metagame::PlayerTournament& /*tournament*/,
                                                const std::optional<std::string>& match_id,
                                                const std::optional<std::string>& match_region,
                                                const std::optional<std::string>& /*player_game_id*/,
                                                const std::optional<std::string>& opponent_id) {
  // A tournament match has no tour number of its own here, so 0 is stored.
  SetMatchMemoryFor(0, kTournamentMatch, match_id, match_region, opponent_id);
}

void AnalyticsWrapper::SetFriendMatchMemory(const std::optional<std::string>& /*tour_id*/, int32_t tour_number,
                                            const std::optional<std::string>& match_id,
                                            const std::optional<std::string>& region,
                                            const std::optional<std::string>& /*player_game_id*/,
                                            const std::optional<std::string>& opponent_id) {
  SetMatchMemoryFor(tour_number, kFriendMatch, match_id, region, opponent_id);
}

void AnalyticsWrapper::SetOnboardMemory(int32_t stage) {
  // Stage 2 is stored as match id "tutorialStage_2" on tour 0, with a fixed placeholder as the
  // opponent.
  SetMatchMemoryFor(0, kTutorialMatch, "tutorialStage_" + std::to_string(stage), std::string(),
                    std::string(AnalyticsEncodings::kEmptyId));
}

void AnalyticsWrapper::SetOnboardingStartMemory() { float_memory_.Set(kOnboardingStartKey, Now()); }

void AnalyticsWrapper::ResetMatchMemory() {
  // The region key is left out on purpose of this list: MatchRegion prefers the remembered region,
  // so the last match's region is still reported afterwards.
  for (const char* key : {kMatchIdKey, kOpponentIdKey, kMatchTypeKey}) string_memory_.Reset(key);
  int_memory_.Reset(kTourKey);
  float_memory_.Reset(kStartTimestampKey);
}

void AnalyticsWrapper::SetPracticeMemory(int32_t elapsed_time, int32_t total_points, int32_t balls_with_points,
                                         int32_t balls_without_points) {
  // Same order as kPracticeKeys: SetPracticeMemory(90, 12, 5, 3) stores 90 under elapsedTime and
  // 12 under totalPoints. A new key needs a value here too, or the loop would read past this
  // array.
  const int32_t values[] = {elapsed_time, total_points, balls_with_points, balls_without_points};
  for (size_t i = 0; i < std::size(kPracticeKeys); ++i) int_memory_.Set(kPracticeKeys[i], values[i]);
}

void AnalyticsWrapper::ResetPracticeMemory() {
  for (const char* key : kPracticeKeys) int_memory_.Reset(key);
}

}  // namespace telemetry
