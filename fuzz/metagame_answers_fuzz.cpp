// The backend's answers and pushes that the metagame clients read, the first
// byte picking the reader: the whole match-found push (descriptors, settings,
// transport and tolerances), a public profile, a ranking, league rows and
// pending chests, the sync answer's pending bags, a recovered account, a
// claim's reward, a bracket entry and a round's score card. Each ends in its
// value, a push fault or the JsonError its contract allows; the clients read
// over one login filled from the fixture files.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <variant>

#include "core/coroutine_wrapper.h"
#include "fuzz/json_readers.h"
#include "match/descriptors/descriptor_test_support.h"
#include "metagame/clients/claims_client.h"
#include "metagame/clients/found_match.h"
#include "metagame/clients/gameplay_client_factory.h"
#include "metagame/clients/leagues_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/clients/ranking_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/clients/sync_provider_requests.h"
#include "metagame/models/tournament_bracket.h"
#include "metagame/models/tournament_score_card.h"
#include "testing/fixtures/fake_backend.h"

namespace {

using core::Json;

struct Session {
  Session() { backend.Login().LoadAll(); }

  testing_support::FakeBackend backend;
  const metagame::CacheCollection& caches = backend.Caches();
  const metagame::ConfigCollection& configs = backend.Configs();
  core::CoroutineWrapper host{backend.World(), "gameplay-host"};
  metagame::GameplayClientFactory gameplay{backend.World(), host, backend.Login().Runtime()};
  match_descriptors::testing::DescriptorConfigs descriptors;
  match_descriptors::MatchmakingDataFactory data_factory{descriptors.items, descriptors.bots, descriptors.matches};
  metagame::ProfileClient profile{backend.Queue(),        *caches.PlayerCache,          *caches.InventoryCache,
                                  *caches.LeagueCache,    *configs.LeaguesConfig(),     configs.ItemsConfig(),
                                  *configs.SkinsConfig(), configs.PlayerConfig().get(), configs.PremiumConfig().get()};
  metagame::RankingClient ranking{backend.Queue(), *caches.PlayerCache};
  metagame::LeaguesClient leagues{backend.Client(), *caches.LeagueCache, *caches.PlayerCache, *caches.BagCache};
};

Session& TheSession() {
  static Session* session = new Session();  // never destroyed: the process ends with the fuzzer
  return *session;
}

void MatchPush(const Json& push) {
  Session& s = TheSession();
  (void)metagame::IsMatchFoundCode(push);
  auto read = metagame::ReadFoundMatch(push, "T1", s.data_factory, s.gameplay, s.backend.Login().Preferences());
  if (auto* found = std::get_if<metagame::FoundMatch>(&read)) {
    if (!found->client || !found->tolerances) __builtin_trap();  // a push that builds builds everything
    found->client->Dispose();
  }
}

// The caller also takes std::out_of_range: a league type the config lacks.
void Profile(const Json& answer) {
  try {
    (void)TheSession().profile.ReadProfile(answer);
  } catch (const std::out_of_range&) {
  }
}

// clang-format off
const fuzz::JsonReader kReaders[] = {
    MatchPush,
    Profile,
    [](const Json& j) { (void)TheSession().ranking.ReadRanking(j); },
    [](const Json& j) { (void)TheSession().leagues.ReadPlayers(metagame::LeaguesClient::ReadRows(j)); },
    [](const Json& j) { (void)metagame::LeaguesClient::ReadPendingChests(j); },
    [](const Json& j) { (void)metagame::SyncClient::ReadPendingBags(j); },
    [](const Json& j) { (void)metagame::ReadRecoveryInfo(j); },
    [](const Json& j) { (void)metagame::ClaimsClient::ReadReward(j); },
    [](const Json& j) { (void)metagame::TournamentPlayerEntry::FromJson(j); },
    [](const Json& j) { (void)metagame::TournamentRoundScoreCard(j); },
};
// clang-format on

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::RunJsonReader(kReaders, data, size);
}
