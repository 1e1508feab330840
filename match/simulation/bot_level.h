#pragma once

// A bot level: nine values that set how strong the bot is, with progressions
// that replace them while the bot trails by enough goals. BotManager is the
// authored list of levels by difficulty and by tour; the shipped list is the
// data file bot_levels.json, built into the library. Every look-up is done
// anew, so a goal changes the bot from its next use of a value on. Immutable
// after loading.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "match/tuning/tuning_types.h"

namespace simulation {

enum class BotParameter : int32_t {
  LengthSwipeMin = 0,
  LengthSwipeMax = 1,
  TimeSwipeMin = 2,
  TimeSwipeMax = 3,
  DashProbability = 4,
  TimeWithBall = 5,
  ActionCooldown = 6,
  KickRadius = 7,
  AlignProbability = 8,
};

enum class TourId : int32_t { None = 0, Tour1, Tour2, Tour3, Tour4, Tour5, Tour6, Tour7, Tour8 };

// "Tour1" ... "Tour8", "None".
std::string_view TourIdName(TourId id);

struct BotValues {
  float LengthSwipeMin = 0.0f;
  float LengthSwipeMax = 0.0f;
  float TimeSwipeMin = 0.0f;
  float TimeSwipeMax = 0.0f;
  float DashProbability = 0.0f;
  float TimeWithBall = 0.0f;
  float ActionCooldown = 0.0f;
  float KickRadius = 0.0f;
  float AlignProbability = 0.0f;

  float operator[](BotParameter parameter) const;
};

struct BotProgression {
  int32_t losingByGoals = 0;
  BotValues botValues;
};

struct BotLevel {
  BotValues defaultValues;
  std::vector<BotProgression> botProgressions;

  // While losing, the last progression whose losingByGoals is at most the
  // goal difference; otherwise, or without one, the default values.
  float GetValue(BotParameter parameter, bool isBotLoosing, int32_t goalsDifference) const;
};

struct BotConfig {
  tuning::BotDifficulty difficulty = tuning::BotDifficulty::None;
  TourId tourId = TourId::None;
  BotLevel botLevel;
};

class BotManager {
 public:
  BotManager() = default;
  explicit BotManager(std::vector<BotConfig> bots) : _bots(std::move(bots)) {}

  // Reads {"bots": [{"difficulty", "tourId", "botLevel": {"defaultValues":
  // [nine numbers], "botProgressions": [{"losingByGoals", "botValues"}]}}]}.
  // Throws core::JsonError on a malformed document (unknown names, a value
  // list that is not nine numbers).
  static BotManager FromJson(const core::Json& document);
  // The list shipped with the game.
  static const BotManager& Default();

  // The first entry of that difficulty, or null.
  const BotLevel* GetBotByLevel(tuning::BotDifficulty difficulty) const;
  // The first entry whose tour name equals `tourId` exactly, or null.
  const BotLevel* GetBotByTour(std::string_view tourId) const;

  const std::vector<BotConfig>& Bots() const { return _bots; }

 private:
  std::vector<BotConfig> _bots;
};

}  // namespace simulation
