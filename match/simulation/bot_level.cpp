/*
 * Reads bot levels from JSON and looks up single values in them. FromJson turns names into enum
 * values and number lists into BotValues; a bad entry throws, so no half-read list is returned. A
 * manager then finds a level by difficulty or tour, and the level chooses between its default
 * values and its progressions from the score given with each call. The level pointers handed out
 * point into the manager's own list, so they must not be used after that manager is gone.
 */
#include "match/simulation/bot_level.h"

#include <array>
#include <stdexcept>

#include "match/simulation/bot_levels_data.h"

namespace simulation {
namespace {

// clang-format off
constexpr std::array<std::string_view, 10> kDifficultyNames{
    "None", "Onboarding", "VeryEasy", "Easy", "NormalLow", "NormalHigh",
    "HardLow", "HardHigh", "VeryHardLow", "VeryHardHigh"};
// The index in the table is the enum value, both for EnumByName and for TourIdName: "Tour3" stands
// at index 3. Names and enumerators must therefore keep the same order.
constexpr std::array<std::string_view, 9> kTourNames{
    "None", "Tour1", "Tour2", "Tour3", "Tour4", "Tour5", "Tour6", "Tour7", "Tour8"};
// clang-format on

template <class Enum, size_t N>
Enum EnumByName(const std::array<std::string_view, N>& names, const std::string& name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  throw core::JsonError("Unknown bot name " + name);
}

BotValues ValuesFrom(const core::Json& object, std::string_view key) {
  const core::Json* list = core::detail::FindMember(object, key);
  if (list == nullptr || !list->is_array() || list->size() != 9) {
    throw core::JsonError("Bot values at " + std::string(key) + " are not nine numbers");
  }
  std::array<float, 9> v{};
  for (size_t i = 0; i < 9; ++i) {
    if (!(*list)[i].is_number()) throw core::JsonError("Bot values at " + std::string(key) + " are not nine numbers");
    v[i] = (*list)[i].get<float>();
  }
  // The JSON list has no keys, so its order carries the meaning and must match the field order of
  // BotValues: the seventh number becomes ActionCooldown.
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
}

}  // namespace

std::string_view TourIdName(TourId id) { return kTourNames.at(static_cast<size_t>(id)); }

float BotValues::operator[](BotParameter parameter) const {
  switch (parameter) {
    case BotParameter::LengthSwipeMin:
      return LengthSwipeMin;
    case BotParameter::LengthSwipeMax:
      return LengthSwipeMax;
    case BotParameter::TimeSwipeMin:
      return TimeSwipeMin;
    case BotParameter::TimeSwipeMax:
      return TimeSwipeMax;
    case BotParameter::DashProbability:
      return DashProbability;
    case BotParameter::TimeWithBall:
      return TimeWithBall;
    case BotParameter::ActionCooldown:
      return ActionCooldown;
    case BotParameter::KickRadius:
      return KickRadius;
    case BotParameter::AlignProbability:
      return AlignProbability;
  }
  // Reached when a number outside the enumerators was cast to BotParameter.
  throw std::logic_error("unknown bot parameter");
}

float BotLevel::GetValue(BotParameter parameter, bool isBotLoosing, int32_t goalsDifference) const {
  const BotValues* chosen = &defaultValues;
  if (isBotLoosing) {
    // There is no break, so the last match wins and the progressions must be listed by rising
    // losingByGoals. With thresholds 1 and 3 a difference of 5 takes the second; listed as 3 and 1
    // it would take the values for 1.
    for (const BotProgression& p : botProgressions) {
      if (p.losingByGoals <= goalsDifference) chosen = &p.botValues;
    }
  }
  return (*chosen)[parameter];
}

BotManager BotManager::FromJson(const core::Json& document) {
  std::vector<BotConfig> bots;
  for (const core::Json& entry : core::GetList<core::Json>(document, "bots")) {
    BotConfig config;
    // A missing difficulty or tour counts as "None", so an entry can be listed under just one of
    // the two.
    config.difficulty = EnumByName<tuning::BotDifficulty>(
        kDifficultyNames, core::GetWithDefault<std::string>(entry, "difficulty", "None"));
    config.tourId = EnumByName<TourId>(kTourNames, core::GetWithDefault<std::string>(entry, "tourId", "None"));
    const core::Json level = core::Get<core::Json>(entry, "botLevel");
    config.botLevel.defaultValues = ValuesFrom(level, "defaultValues");
    for (const core::Json& p : core::GetList<core::Json>(level, "botProgressions")) {
      config.botLevel.botProgressions.push_back({core::Get<int32_t>(p, "losingByGoals"), ValuesFrom(p, "botValues")});
    }
    bots.push_back(std::move(config));
  }
  return BotManager(std::move(bots));
}

const BotManager& BotManager::Default() {
  // Parsed once, on the first call; the list then lives until the program ends, so pointers to its
  // levels stay valid.
  static const BotManager shipped = FromJson(core::Json::parse(kBotLevelsJson));
  return shipped;
}

const BotLevel* BotManager::GetBotByLevel(tuning::BotDifficulty difficulty) const {
  for (const BotConfig& c : _bots) {
    if (c.difficulty == difficulty) return &c.botLevel;
  }
  return nullptr;
}

const BotLevel* BotManager::GetBotByTour(std::string_view tourId) const {
  for (const BotConfig& c : _bots) {
    if (TourIdName(c.tourId) == tourId) return &c.botLevel;
  }
  return nullptr;
}

}  // namespace simulation
