#pragma once

// The standings of one weekly league: LeaguePlayerEntry is one row (its rank
// and points can be changed to show the standings before the last match),
// LeagueRanking the rows with how many places move up and down.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace metagame {

class LeaguePlayerEntry {
 public:
  LeaguePlayerEntry(std::string player_id, std::string name, int32_t rank, int32_t earnings, bool is_player,
                    std::optional<std::string> provider_user_pic_url)
      : provider_user_pic_url_(std::move(provider_user_pic_url)),
        player_id_(std::move(player_id)),
        name_(std::move(name)),
        rank_(rank),
        earnings_(earnings),
        is_player_(is_player) {}

  const std::optional<std::string>& ProviderUserPicUrl() const { return provider_user_pic_url_; }
  const std::string& PlayerId() const { return player_id_; }
  const std::string& Name() const { return name_; }
  int32_t Rank() const { return rank_; }
  void SetRank(int32_t value) { rank_ = value; }
  int32_t Earnings() const { return earnings_; }
  void SetEarnings(int32_t value) { earnings_ = value; }
  bool IsPlayer() const { return is_player_; }
  void AddEarning(int32_t earning) { earnings_ += earning; }
  void SubtractEarning(int32_t earning) { earnings_ -= earning; }
  void ChangeRank(int32_t new_rank) { rank_ = new_rank; }

 private:
  std::optional<std::string> provider_user_pic_url_;
  std::string player_id_;
  std::string name_;
  int32_t rank_;
  int32_t earnings_;
  bool is_player_;
};

struct LeagueRanking {
  LeagueRanking(int32_t promotion, int32_t demotion, std::vector<std::shared_ptr<LeaguePlayerEntry>> entries)
      : Promotion(promotion), Demotion(demotion), Entries(std::move(entries)) {}

  // Top places that move up.
  int32_t Promotion;
  // Bottom places that move down.
  int32_t Demotion;
  std::vector<std::shared_ptr<LeaguePlayerEntry>> Entries;
};

}  // namespace metagame
