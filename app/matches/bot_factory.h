#pragma once

// BotFactory builds the profile of a bot opponent for a skill level from fixed tuning values, one set per level;
// every call makes a new profile with new configs, and every bot of one factory gets the factory's three emoji
// lists. A level outside Tutorial to Hard gives a NullBotProfile (empty id, no configs). Stateless apart from the
// emoji lists; any thread.

#include <string>
#include <vector>

#include "gameplay_data/bot_profile.h"

namespace matches {

enum class BotSkillLevel : int { Tutorial = 0, SuperEasy = 1, Easy = 2, Medium = 3, Hard = 4 };

class IBotFactory {
 public:
  virtual ~IBotFactory() = default;
  virtual gameplay_data::BotProfile CreateBot(const std::string& bot_id, BotSkillLevel level) const = 0;
};

class BotFactory final : public IBotFactory {
 public:
  BotFactory();

  gameplay_data::BotProfile CreateBot(const std::string& bot_id, BotSkillLevel level) const override;

  const std::vector<std::string>& MatchBeginChat() const { return match_begin_chat_; }
  const std::vector<std::string>& ScorePointChat() const { return score_point_chat_; }
  const std::vector<std::string>& DeuceChat() const { return deuce_chat_; }

 private:
  std::vector<std::string> match_begin_chat_;
  std::vector<std::string> score_point_chat_;
  std::vector<std::string> deuce_chat_;
};

}  // namespace matches
