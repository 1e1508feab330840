/*
 * Turns a match push into a FoundMatch, made of match data, a gameplay client and tolerances, or
 * into a fault with a code and a text. The push is checked member by member and parsed before a
 * client is created, so most bad pushes cost no client. Small helpers read text and codes from a
 * push without throwing on a wrong shape, and one lists the region pings as an object.
 */
#include "metagame/clients/found_match.h"

#include <stdexcept>

#include "match/networking/api.h"
#include "match/networking/networking_config.h"

namespace metagame {
namespace {

// The result points into the push and lives no longer than it. A key holding a JSON null still
// gives a pointer, so callers check the type too.
const core::Json* MemberOrNull(const core::Json& push, const char* key) {
  const auto it = push.find(key);
  return it == push.end() ? nullptr : &*it;
}

}  // namespace

// A missing member, one that is not text and an empty text all give "", so callers cannot tell
// them apart.
std::string TextMember(const core::Json& object, const char* key) {
  if (!object.is_object()) return "";
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

std::string PushCode(const core::Json& push) {
  if (!push.is_object()) return "";
  try {
    return core::Get<std::string>(push, "code");
  } catch (const core::JsonError&) {
    return "";  // an object or array is no code
  }
}

// Searches inside the code, so a longer one such as "X-201" counts too. A push without a readable
// code gives "" and therefore false.
bool IsMatchFoundCode(const core::Json& push) {
  const std::string code = PushCode(push);
  return code.find("200") != std::string::npos || code.find("201") != std::string::npos;
}

std::variant<FoundMatch, MatchPushFault> ReadFoundMatch(const core::Json& push, const std::string& tourId,
                                                        const match_descriptors::MatchmakingDataFactory& dataFactory,
                                                        IGameplayClientFactory& clientFactory,
                                                        engine::Preferences& preferences) {
  if (!push.is_object()) return MatchPushFault{MatchPushFault::kBadMatchCode, "The match push is no object"};
  // teamA is checked first, so a push lacking both teams reports teamA.
  for (const char* team : {"teamA", "teamB"}) {
    const core::Json* members = MemberOrNull(push, team);
    if (members == nullptr || !members->is_array() || members->empty()) {
      return MatchPushFault{MatchPushFault::kNoTeamCode, std::string("The match push has no ") + team};
    }
  }
  const core::Json* ip = MemberOrNull(push, "ip");
  if (ip == nullptr || !ip->is_string()) return MatchPushFault{MatchPushFault::kBadIpCode, "The match ip is no text"};
  const core::Json* port = MemberOrNull(push, "port");
  // The type is tested before the range, so 7000.0 or "7000" is refused like 0 and 65536.
  if (port == nullptr || !port->is_number_integer() || *port < 1 || *port > 65535) {
    return MatchPushFault{MatchPushFault::kBadPortCode, "The match port is not from 1 to 65535"};
  }
  // The proxy is optional: missing or not text, it becomes empty instead of a fault.
  const core::Json* proxy = MemberOrNull(push, "proxyAddress");
  const std::string proxyAddress = proxy != nullptr && proxy->is_string() ? proxy->get<std::string>() : "";

  core::Parsed<gameplay_data::MatchmakingData> read = dataFactory.CreateMatchmakingData(tourId, push);
  if (!read) return MatchPushFault{MatchPushFault::kBadMatchCode, read.Error()};
  gameplay_data::MatchmakingData& data = *read;

  const core::Json* protocol = MemberOrNull(push, "protocolConfig");
  const core::Json* gameplay = MemberOrNull(push, "gameplayConfig");
  // Declared outside the try so that the handler can still reach a client that was already
  // created.
  std::unique_ptr<networking::IGameplayClient> client;
  try {
    const networking::NetworkingConfig networking({}, protocol);
    const networking::API api = networking::APIExtensions::Get(protocol);
    client = clientFactory.CreateGameplayClient(data.MatchId(), ip->get<std::string>(), port->get<int32_t>(),
                                                networking, api, proxyAddress);
    // Comes after the client, so bad tolerances throw while one exists, and the handler disposes
    // it.
    auto tolerances = std::make_shared<networking::GameplayRemoteConfig>(gameplay, preferences);
    return FoundMatch{std::move(data), std::shared_ptr<networking::IGameplayClient>(std::move(client)),
                      std::move(tolerances)};
  } catch (const std::exception& error) {  // bad settings, an unknown transport, bad tolerances
    // Null when the settings, the transport or the creation itself threw.
    if (client) client->Dispose();
    return MatchPushFault{MatchPushFault::kBadMatchCode, error.what()};
  }
}

core::Json PingsObject(const IRegionCacheReadonly& regionCache) {
  // Starts as an object, so without pings the result is {} and not null.
  core::Json pings = core::Json::object();
  for (const auto& [region, average] : regionCache.Pings()) pings[region] = average;
  return pings;
}

}  // namespace metagame
