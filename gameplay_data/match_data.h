#pragma once

// Match descriptors: which match is played and by whom. Two stages (the
// matchmaking result before game ids exist, and the descriptor with game ids,
// seed and delay) on two sides (client and match server). Built once per
// match, owned by whoever built it, changed only by UpdateProfile and
// UpdateMatchdata. The look-up maps are built once per change, not per call,
// since the match and the room read them for every message. Frame-loop only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/bot_profile.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_profiles.h"

namespace gameplay_data {

template <typename Profile>
class BaseMatchData {
 public:
  using ProfilePtr = std::shared_ptr<Profile>;

  BaseMatchData(std::string match_id, std::string region, std::string tour_id, int32_t seed, int32_t delay,
                float time_scale, ProfilePtr p1, ProfilePtr p2, int32_t points_to_win_game, bool forfeit_allowed,
                std::string match_type)
      : Delay(delay),
        ForfeitAllowed(forfeit_allowed),
        MatchId(std::move(match_id)),
        MatchType(std::move(match_type)),
        PointsToWinGame(points_to_win_game),
        Region(std::move(region)),
        Seed(seed),
        TimeScale(time_scale),
        TourId(std::move(tour_id)),
        p1_(std::move(p1)),
        p2_(std::move(p2)) {
    is_bot_match_ = p1_ && p2_ && (p1_->IsBot() || p2_->IsBot());
    Rebuild();
  }
  virtual ~BaseMatchData() = default;

  int32_t Delay;
  bool ForfeitAllowed;
  std::string MatchId;
  std::string MatchType;
  int32_t PointsToWinGame;
  std::string Region;
  int32_t RematchCount = 0;
  int32_t Seed;
  float TimeScale;
  std::string TourId;

  // True when both participants are given and at least one is a bot.
  bool IsBotMatch() const { return is_bot_match_; }
  const ProfilePtr& P1() const { return p1_; }
  const ProfilePtr& P2() const { return p2_; }

  // Each map has P1 entered first, then P2, and enumerates them in that order
  // (the room copies them onto the wire): a P2 entry under the same key
  // replaces P1's value.
  const core::OrderedMap<std::string, int16_t>& GameIds() const { return game_ids_; }
  const core::OrderedMap<Team, int16_t>& GameIdsByTeam() const { return game_ids_by_team_; }
  const core::OrderedMap<int16_t, Team>& TeamsByGameId() const { return teams_by_game_id_; }
  const core::OrderedMap<int16_t, std::string>& MetagameIds() const { return metagame_ids_; }
  const core::OrderedMap<int16_t, ProfilePtr>& Profiles() const { return profiles_; }

  // Throws std::out_of_range for an id neither participant has.
  const ProfilePtr& GetPlayerGameplayProfile(const std::string& player_id) const {
    return profiles_.at(game_ids_.at(player_id));
  }

  // Replaces the participant with that game id; another id changes nothing.
  void UpdateProfile(int16_t game_id, ProfilePtr profile) {
    if (p1_ && p1_->Id() == game_id) {
      p1_ = std::move(profile);
    } else if (p2_ && p2_->Id() == game_id) {
      p2_ = std::move(profile);
    } else {
      return;
    }
    Rebuild();
  }

 protected:
  void Rebuild() {
    game_ids_.clear();
    game_ids_by_team_.clear();
    teams_by_game_id_.clear();
    metagame_ids_.clear();
    profiles_.clear();
    for (const ProfilePtr* p : {&p1_, &p2_}) {
      if (!*p) continue;
      const Profile& profile = **p;
      game_ids_[profile.PlayerId()] = profile.Id();
      game_ids_by_team_[profile.Team()] = profile.Id();
      teams_by_game_id_[profile.Id()] = profile.Team();
      metagame_ids_[profile.Id()] = profile.PlayerId();
      profiles_[profile.Id()] = *p;
    }
  }

  ProfilePtr p1_;
  ProfilePtr p2_;

 private:
  bool is_bot_match_ = false;
  core::OrderedMap<std::string, int16_t> game_ids_;
  core::OrderedMap<Team, int16_t> game_ids_by_team_;
  core::OrderedMap<int16_t, Team> teams_by_game_id_;
  core::OrderedMap<int16_t, std::string> metagame_ids_;
  core::OrderedMap<int16_t, ProfilePtr> profiles_;
};

class MatchData : public BaseMatchData<IPlayerGameplayProfile> {
 public:
  using BaseMatchData::BaseMatchData;

  // Applies the consumable each player chose for this match (game id -> item
  // id, from the handshake). A choice is applied only to a real player and
  // only when the catalogue gives the item type String; any other id is
  // logged and ignored, so a peer cannot add equipment by naming an item.
  // Throws std::out_of_range (after the catalogue's log) when a rebuilt
  // player's equipped item is not in the catalogue; the pairs applied before
  // stay applied, and the look-up maps always match P1 and P2.
  void UpdateMatchdata(const std::map<int32_t, std::string>& player_item_ids,
                       const IItemConfigCollection& item_configs);

  static std::shared_ptr<PlayerGameplayProfile> CreatePlayerGameplayProfile(const IPlayerGameplayProfile& player,
                                                                            const std::string& item_id,
                                                                            const IItemConfigCollection& item_configs);
  // The player's items with every String replaced by `item_id` (when not
  // empty) at level 0, and attributes aggregated afresh from them.
  static std::shared_ptr<PlayerMatchmakingProfile> CreateMatchmakingProfile(const IPlayerGameplayProfile& player,
                                                                            const std::string& item_id,
                                                                            const IItemConfigCollection& item_configs);
};

class NullMatchData final : public MatchData {
 public:
  NullMatchData() : MatchData("", "", "", 0, 0, 0, nullptr, nullptr, 0, false, "") {}
};

class ServerMatchData : public BaseMatchData<IPlayerServerGameplayProfile> {
 public:
  using BaseMatchData::BaseMatchData;

  // Secrets: never log these maps.
  core::OrderedMap<std::string, std::string> AccessTokensByMetagameId() const;
  core::OrderedMap<std::string, std::string> MetagameIdsByAccessToken() const;
  // The client form over the same profile objects; RematchCount is not carried.
  std::shared_ptr<gameplay_data::MatchData> MatchData() const;
};

class NullServerMatchData final : public ServerMatchData {
 public:
  NullServerMatchData() : ServerMatchData("", "", "", 0, 0, 0, nullptr, nullptr, 0, false, "") {}
};

template <typename Profile>
class MatchmakingDataBase {
 public:
  using ProfilePtr = std::shared_ptr<Profile>;
  MatchmakingDataBase(std::string match_id, std::string tour_id, float time_scale, int32_t points, ProfilePtr p1,
                      ProfilePtr p2, std::string match_type)
      : match_id_(std::move(match_id)),
        match_type_(std::move(match_type)),
        p1_(std::move(p1)),
        p2_(std::move(p2)),
        points_(points),
        time_scale_(time_scale),
        tour_id_(std::move(tour_id)) {}
  virtual ~MatchmakingDataBase() = default;

  const std::string& MatchId() const { return match_id_; }
  const std::string& TourId() const { return tour_id_; }
  float TimeScale() const { return time_scale_; }
  float SlowdownFactor() const { return 1 / time_scale_; }
  int32_t Points() const { return points_; }
  const ProfilePtr& P1() const { return p1_; }
  const ProfilePtr& P2() const { return p2_; }
  const std::string& MatchType() const { return match_type_; }

 private:
  std::string match_id_;
  std::string match_type_;
  ProfilePtr p1_;
  ProfilePtr p2_;
  int32_t points_;
  float time_scale_;
  std::string tour_id_;
};

class MatchmakingData final : public MatchmakingDataBase<PlayerMatchmakingProfile> {
 public:
  MatchmakingData(std::string match_id, std::optional<std::string> region, std::string match_type, std::string tour_id,
                  float time_scale, int32_t points, ProfilePtr p1, ProfilePtr p2, int32_t match_quality);

  const std::optional<std::string>& Region() const { return region_; }
  int32_t MatchQuality() const { return match_quality_; }
  // P1 when it carries `my_id`, else P2.
  const ProfilePtr& GetPlayerProfile(const std::string& my_id) const;
  // P2 when P1 carries `my_id`, else P1.
  const ProfilePtr& GetOpponentProfile(const std::string& my_id) const;

 private:
  std::optional<std::string> region_;
  int32_t match_quality_;
};

class ServerMatchmakingData final : public MatchmakingDataBase<PlayerServerMatchmakingProfile> {
 public:
  ServerMatchmakingData(std::string match_id, std::string tour_id, float time_scale, int32_t points, ProfilePtr p1,
                        ProfilePtr p2, std::vector<BotProfile> bot_profiles, int32_t room_index,
                        std::string match_type);

  const std::vector<BotProfile>& BotProfiles() const { return bot_profiles_; }
  // Access token -> player id, P1 then P2. Secrets: never log it.
  core::OrderedMap<std::string, std::string> GetAccessTokens() const;

  int32_t RoomIndex;

 private:
  std::vector<BotProfile> bot_profiles_;
};

// A participant as a replay file stores it: plain values.
struct BasicGameplayProfile {
  BasicGameplayProfile() = default;
  BasicGameplayProfile(int16_t id, std::string player_id, std::string provider_user_pic_url, Team team,
                       std::string name, int32_t trophies, int32_t max_trophies, std::vector<ServerItem> equipped_items,
                       std::string equipped_skin, const gameplay_data::AttributesWrapper& attributes, int32_t mu,
                       int32_t sigma);

  int16_t id = 0;
  std::string playerId;
  std::string providerUserPicUrl;
  Team team = Team::None;
  std::string name;
  int32_t trophies = 0;
  int32_t maxTrophies = 0;
  std::vector<ServerItem> equippedItems;
  std::string equippedSkin;
  PhysicsAttributes physicsAttributes;
  DeckDependentAttributes deckDependentAttributes;
  StringSkillsAttributes stringSkillsAttributes;
  int32_t mu = 0;
  int32_t sigma = 0;
};

// A descriptor as a replay file stores it. "poinsToWinMatch" is the stored
// name, misspelling included.
struct BasicMatchData {
  int32_t seed = 0;
  int32_t delay = 0;
  int32_t poinsToWinMatch = 0;
  std::string matchId;
  float timeScale = 0;
  std::string tourId;
  std::vector<BasicGameplayProfile> profiles;
  std::string matchType;
  bool isBotMatch = false;

  core::OrderedMap<std::string, int16_t> GameIds() const;
  core::OrderedMap<int16_t, std::string> MetagameIds() const;
};

struct FriendMatchConfiguration {
  FriendMatchConfiguration(int32_t level_cap, std::string tour_id, bool all_strings)
      : AllStrings(all_strings), LevelCap(level_cap), TourId(std::move(tour_id)) {}
  bool AllStrings;
  int32_t LevelCap;
  std::string TourId;
};

}  // namespace gameplay_data
