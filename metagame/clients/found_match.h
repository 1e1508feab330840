#pragma once

// FoundMatch is what a match-found push becomes for the caller that starts the
// match: the matchmaking data, a gameplay client for the match server (not
// connected) and the gameplay tolerances. ReadFoundMatch reads a push whose
// code is a success; it never throws. A push the match cannot be played from
// gives a client-made code naming the fault and a message, and builds
// nothing: a team array empty or missing (kNoTeamCode), an "ip" that is no
// text (kBadIpCode), a "port" that is not a whole number from 1 to 65535
// (kBadPortCode), or anything else the descriptors, the networking settings,
// the transport or the tolerances refuse (kBadMatchCode). The tolerances are
// stored in the preferences only for a push that builds. Frame-loop only.

#include <memory>
#include <string>
#include <variant>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/match_data.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_remote_config.h"
#include "metagame/caches/region_cache.h"
#include "metagame/clients/gameplay_client_factory.h"
#include "platform/engine/preferences.h"

namespace metagame {

struct FoundMatch {
  gameplay_data::MatchmakingData data;
  std::shared_ptr<networking::IGameplayClient> client;
  std::shared_ptr<const networking::IGameplayRemoteConfig> tolerances;
};

struct MatchPushFault {
  static constexpr const char* kNoTeamCode = "MATCH-NO-TEAM";
  static constexpr const char* kBadIpCode = "MATCH-BAD-IP";
  static constexpr const char* kBadPortCode = "MATCH-BAD-PORT";
  static constexpr const char* kBadMatchCode = "MATCH-BAD-DATA";
  std::string code;
  std::string message;
};

// "code" read as text; empty when missing or no text, number or flag.
std::string PushCode(const core::Json& push);
// True when PushCode contains "200" or "201".
bool IsMatchFoundCode(const core::Json& push);

std::variant<FoundMatch, MatchPushFault> ReadFoundMatch(const core::Json& push, const std::string& tourId,
                                                        const match_descriptors::MatchmakingDataFactory& dataFactory,
                                                        IGameplayClientFactory& clientFactory,
                                                        engine::Preferences& preferences);

// The member `key` of `object` when it is text, else empty.
std::string TextMember(const core::Json& object, const char* key);

// The match-request "pings" object: one member per region, its average in ms.
core::Json PingsObject(const IRegionCacheReadonly& regionCache);

}  // namespace metagame
