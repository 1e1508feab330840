// The metagame records and economy configs read from backend answers, the
// first byte picking the reader. Each ends in the record or a JsonError; a
// config whose update fails keeps what it had.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/json_readers.h"
#include "metagame/models/ads_config.h"
#include "metagame/models/attributes_config.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/bag_prize_distribution.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/battle_request_info.h"
#include "metagame/models/buy_info.h"
#include "metagame/models/champion_badge.h"
#include "metagame/models/events_config.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/maxed_card_trade_config.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/packs_config.h"
#include "metagame/models/piggy_bank_config.h"
#include "metagame/models/player_config.h"
#include "metagame/models/quest_templates.h"
#include "metagame/models/quests_config.h"
#include "metagame/models/ranking_entry.h"
#include "metagame/models/rejoin_match_info.h"
#include "metagame/models/reward_track_config.h"
#include "metagame/models/skin_config_collection.h"
#include "metagame/models/tours_configs.h"

namespace {

using core::Json;

// Each instantiation is a plain function with the JsonReader signature, so it sits in the table
// beside the captureless lambdas. A Config needs a default constructor and an UpdateConfig that
// takes the document.
template <typename Config>
void Update(const Json& json) {
  // A new config for each input keeps one document's values from reaching the next, so the update
  // starts from the default state every time.
  Config config;
  // A JsonError is left to pass through to RunJsonReader, which catches it; other exception types
  // are not caught there.
  config.UpdateConfig(json);
}

// clang-format off
const fuzz::JsonReader kReaders[] = {
    [](const Json& j) { (void)metagame::PackReward(j, [] { return std::string("T1"); }); },
    [](const Json& j) { (void)metagame::BagPrize(j); },
    [](const Json& j) { (void)metagame::BagPrizeDistribution(j); },
    [](const Json& j) { (void)metagame::BuyInfo(j); },
    [](const Json& j) { (void)metagame::ChampionBadge(j); },
    [](const Json& j) { (void)metagame::QuestTypeSpec(j); },
    [](const Json& j) { (void)metagame::RankingEntry(j, "p-1"); },
    [](const Json& j) { (void)metagame::RejoinMatchInfo(j, "p-1"); },
    [](const Json& j) { (void)metagame::BattleTeamMemberInfo(j, "p-1"); },
    [](const Json& j) { (void)metagame::SkinConfig(j); },
    Update<metagame::ToursConfigs>,
    Update<metagame::AttributesConfig>,
    Update<metagame::SkinConfigCollection>,
    Update<metagame::QuestsConfig>,
    Update<metagame::RewardTrackConfig>,
    Update<metagame::BagsConfig>,
    Update<metagame::AdsConfig>,
    Update<metagame::EventsConfig>,
    Update<metagame::LeaguesConfig>,
    Update<metagame::PacksConfig>,
    Update<metagame::PiggyBankConfig>,
    Update<metagame::PlayerConfig>,
    Update<metagame::MaxedCardTradeConfig>,
};
// clang-format on

}  // namespace

// The first byte is taken modulo the 23 table entries: 33 gives index 10, the ToursConfigs update,
// and the document starts at the second byte. Adding, removing or moving an entry therefore
// changes which reader a saved input reaches. Empty input returns before a reader is picked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The array converts to a span that carries its length, so a new entry needs no count kept here.
  return fuzz::RunJsonReader(kReaders, data, size);
}
