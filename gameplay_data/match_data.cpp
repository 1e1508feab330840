/*
 * Applies the items players choose for a match and derives id and token look-ups from the
 * participants. UpdateMatchdata finds the real player behind a game id, checks the choice, builds
 * a replacement profile from the old one and swaps it in, then refreshes the cached maps of the
 * base class. The old profile object is left untouched, so other holders of it keep seeing the
 * previous items. The token maps and the replay maps are computed on each call instead, and so
 * need no refresh.
 */
#include "gameplay_data/match_data.h"

#include "core/logging/logger.h"
#include "gameplay_data/physics_aggregator.h"

namespace gameplay_data {

namespace {

// A chosen consumable must be a String of the catalogue; anything else would
// let a peer add stats by naming an item.
bool IsAcceptableChoice(const std::string& item_id, const IItemConfigCollection& catalogue) {
  // An empty id means no choice was made. It passes, and the player is then rebuilt with the
  // equipped Strings kept.
  if (item_id.empty()) return true;
  // HasItem has to come first: GetItemConfig throws for an id the catalogue lacks, and a bad
  // choice should cost a warning, not the whole update.
  if (!catalogue.HasItem(item_id) || !catalogue.GetItemConfig(item_id)->IsString()) {
    core::Logger::LogWarning("Ignoring match item {itemId}: not a String of the catalogue", item_id);
    return false;
  }
  return true;
}

}  // namespace

void MatchData::UpdateMatchdata(const std::map<int32_t, std::string>& player_item_ids,
                                const IItemConfigCollection& item_configs) {
  // Pairs are visited in ascending game id, which decides who is already updated if a later one
  // throws.
  for (const auto& [game_id, item_id] : player_item_ids) {
    ProfilePtr* target = nullptr;
    if (p1_ && p1_->Id() == game_id && !p1_->IsBot()) {
      target = &p1_;
    } else if (p2_ && p2_->Id() == game_id && !p2_->IsBot()) {
      target = &p2_;
    }
    // The target is tested first, so a pair naming a bot or an unknown game id is dropped without
    // a catalogue look-up or a warning.
    if (target == nullptr || !IsAcceptableChoice(item_id, item_configs)) continue;
    *target = CreatePlayerGameplayProfile(**target, item_id, item_configs);
    // At once: a later pair may throw, and the maps must still match P1 and P2.
    Rebuild();
  }
}

std::shared_ptr<PlayerGameplayProfile> MatchData::CreatePlayerGameplayProfile(
    const IPlayerGameplayProfile& player, const std::string& item_id, const IItemConfigCollection& item_configs) {
  // The game id is carried over, so the replacement takes the same place in the maps keyed by it.
  return std::make_shared<PlayerGameplayProfile>(player.Id(), CreateMatchmakingProfile(player, item_id, item_configs));
}

std::shared_ptr<PlayerMatchmakingProfile> MatchData::CreateMatchmakingProfile(
    const IPlayerGameplayProfile& player, const std::string& item_id, const IItemConfigCollection& item_configs) {
  std::vector<ServerItem> items;
  for (const ServerItem& item : player.EquippedItems()) {
    // The look-up is skipped for an empty choice. Otherwise each equipped item must be in the
    // catalogue. With "string2" chosen, the set char, coach, string becomes char, coach, string2.
    if (!item_id.empty() && item_configs.GetItemConfig(item.Id)->IsString()) continue;
    items.push_back(item);
  }
  if (!item_id.empty()) items.push_back({item_id, 0});

  // Has to be a statement of its own before the call below: items is moved from there, and the
  // order in which arguments are evaluated is not fixed.
  auto attributes = AggregateProfileAttributes(item_configs, items);
  return std::make_shared<PlayerMatchmakingProfile>(
      player.PlayerId(), player.Name(), player.ProviderUserPicUrl(), player.Trophies(), player.Team(),
      std::move(attributes), std::move(items), player.EquippedSkin(), player.HardCurrency(), player.BotSkill(),
      player.NumberOfMatches(), player.MaxTrophies(), player.Mu(), player.Sigma());
}

// Absent participants are skipped. If both share a player id, one entry remains, holding P2's
// token.
core::OrderedMap<std::string, std::string> ServerMatchData::AccessTokensByMetagameId() const {
  core::OrderedMap<std::string, std::string> tokens;
  for (const ProfilePtr* p : {&p1_, &p2_}) {
    if (*p) tokens[(*p)->PlayerId()] = (*p)->AccessToken();
  }
  return tokens;
}

core::OrderedMap<std::string, std::string> ServerMatchData::MetagameIdsByAccessToken() const {
  core::OrderedMap<std::string, std::string> ids;
  for (const ProfilePtr* p : {&p1_, &p2_}) {
    if (*p) ids[(*p)->AccessToken()] = (*p)->PlayerId();
  }
  return ids;
}

// Each call builds a new descriptor. A rename through a shared profile shows on both sides, but
// replacing a participant in one descriptor leaves the other as it was. The class name is
// qualified because this method hides it.
std::shared_ptr<MatchData> ServerMatchData::MatchData() const {
  return std::make_shared<gameplay_data::MatchData>(MatchId, Region, TourId, Seed, Delay, TimeScale, p1_, p2_,
                                                    PointsToWinGame, ForfeitAllowed, MatchType);
}

// match_type precedes tour_id here but comes last in the base and in ServerMatchmakingData. All
// are strings, so a swapped pair still compiles.
MatchmakingData::MatchmakingData(std::string match_id, std::optional<std::string> region, std::string match_type,
                                 std::string tour_id, float time_scale, int32_t points, ProfilePtr p1, ProfilePtr p2,
                                 int32_t match_quality)
    : MatchmakingDataBase(std::move(match_id), std::move(tour_id), time_scale, points, std::move(p1), std::move(p2),
                          std::move(match_type)),
      region_(std::move(region)),
      match_quality_(match_quality) {}

// P1 must be set, since it is read without a check; P2 may be null and is then returned as such.
// An id that neither carries yields P2 here and P1 from GetOpponentProfile.
const MatchmakingData::ProfilePtr& MatchmakingData::GetPlayerProfile(const std::string& my_id) const {
  return P1()->PlayerId() == my_id ? P1() : P2();
}

const MatchmakingData::ProfilePtr& MatchmakingData::GetOpponentProfile(const std::string& my_id) const {
  return P1()->PlayerId() == my_id ? P2() : P1();
}

ServerMatchmakingData::ServerMatchmakingData(std::string match_id, std::string tour_id, float time_scale,
                                             int32_t points, ProfilePtr p1, ProfilePtr p2,
                                             std::vector<BotProfile> bot_profiles, int32_t room_index,
                                             std::string match_type)
    : MatchmakingDataBase(std::move(match_id), std::move(tour_id), time_scale, points, std::move(p1), std::move(p2),
                          std::move(match_type)),
      RoomIndex(room_index),
      bot_profiles_(std::move(bot_profiles)) {}

// Keyed by token, the opposite direction to AccessTokensByMetagameId.
core::OrderedMap<std::string, std::string> ServerMatchmakingData::GetAccessTokens() const {
  core::OrderedMap<std::string, std::string> tokens;
  for (const ProfilePtr* p : {&P1(), &P2()}) {
    if (*p) tokens[(*p)->AccessToken()] = (*p)->PlayerId();
  }
  return tokens;
}

BasicGameplayProfile::BasicGameplayProfile(int16_t id_, std::string player_id, std::string provider_user_pic_url,
                                           Team team_, std::string name_, int32_t trophies_, int32_t max_trophies,
                                           std::vector<ServerItem> equipped_items, std::string equipped_skin,
                                           const gameplay_data::AttributesWrapper& attributes, int32_t mu_,
                                           int32_t sigma_)
    : id(id_),
      playerId(std::move(player_id)),
      providerUserPicUrl(std::move(provider_user_pic_url)),
      team(team_),
      name(std::move(name_)),
      trophies(trophies_),
      maxTrophies(max_trophies),
      equippedItems(std::move(equipped_items)),
      equippedSkin(std::move(equipped_skin)),
      mu(mu_),
      sigma(sigma_) {
  // The groups are copied by value, so the record stays as it was when the live attributes change.
  // A missing group leaves its member at the defaults.
  if (attributes.Physics) physicsAttributes = *attributes.Physics;
  if (attributes.DeckDependent) deckDependentAttributes = *attributes.DeckDependent;
  if (attributes.StringSkills) stringSkillsAttributes = *attributes.StringSkills;
}

// When two profiles share a player id, the later one's game id wins.
core::OrderedMap<std::string, int16_t> BasicMatchData::GameIds() const {
  core::OrderedMap<std::string, int16_t> ids;
  for (const auto& profile : profiles) ids[profile.playerId] = profile.id;
  return ids;
}

core::OrderedMap<int16_t, std::string> BasicMatchData::MetagameIds() const {
  core::OrderedMap<int16_t, std::string> ids;
  for (const auto& profile : profiles) ids[profile.id] = profile.playerId;
  return ids;
}

}  // namespace gameplay_data
