/*
 * Turns the bags JSON into match, victory, free and quest bag settings plus reroll limits, and
 * answers lookups on them. The Read helpers build one part each and throw on bad input.
 * UpdateConfig gathers their results in locals and only then moves them into the fields, so bad
 * content leaves the earlier configuration in force. The lookups fall back to null, 0 or no limit
 * for names they do not find.
 */
#include "metagame/models/bags_config.h"

#include <algorithm>
#include <limits>

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

// The largest int32, so taking the smaller of it and a reroll count gives the count back
// unchanged.
constexpr int32_t kNoRerollLimit = std::numeric_limits<int32_t>::max();

// An optional object member: absent or null is nothing.
const core::Json* OptionalObject(const core::Json& object, std::string_view key) {
  // A member that is present but not an object does not count as absent; RequireObjectMember is
  // left to refuse it.
  const core::Json* value = FindOptional(object, key);
  return value != nullptr ? &RequireObjectMember(object, key) : nullptr;
}

RarityToProbabilityMap ReadProbabilities(const core::Json& bag) {
  return core::ToDictionary<float>(RequireObjectMember(bag, "itemProbabilities"));
}

// Tours first, then tutorials: a tutorial's last step stands, and a tutorial
// id equal to a tour id replaces the tour's entry.
PrizePerTourMap ReadPrizePerTour(const core::Json& bag) {
  PrizePerTourMap prizes;
  if (const core::Json* tours = OptionalObject(bag, "tours")) {
    for (const auto& [tour_id, prize] : tours->items()) {
      InsertOrAssign(prizes, tour_id, BagPrizeDistribution(RequireObjectElement(prize, "tours")));
    }
  }
  if (const core::Json* tutorials = OptionalObject(bag, "tutorials")) {
    for (const auto& [tutorial_id, tutorial] : tutorials->items()) {
      const core::Json& steps = RequireObjectMember(RequireObjectElement(tutorial, "tutorials"), "steps");
      for (const auto& [step, prize] : steps.items()) {
        // Every step writes under the tutorial's id, so of steps 1 and 2 the entry of 2 remains.
        // An invalid earlier step still throws, although its result would be replaced.
        InsertOrAssign(prizes, tutorial_id, BagPrizeDistribution(RequireObjectElement(prize, "steps")));
      }
    }
  }
  return prizes;
}

std::vector<MatchChestAccelerationCost> ReadAccelerationCosts(const core::Json& match) {
  std::vector<MatchChestAccelerationCost> costs;
  for (const core::Json& element : RequireArray(match, "accelerationCost")) {
    const core::Json& tier = RequireObjectElement(element, "accelerationCost");
    costs.push_back({core::Get<int32_t>(tier, "hoursRemaining"), core::Get<int32_t>(tier, "secondsPerGem")});
  }
  // Emptiness is tested first because front() on an empty vector is undefined. A first tier at 1
  // hour is refused like an empty list.
  if (costs.empty() || costs.front().HoursRemaining != 0) {
    throw core::JsonError("Bags config: the accelerationCost tiers must start at 0 hours");
  }
  if (std::any_of(costs.begin(), costs.end(), [](const auto& tier) { return tier.SecondsPerGem <= 0; })) {
    throw core::JsonError("Bags config: every accelerationCost tier needs secondsPerGem above 0");
  }
  return costs;
}

VictoryBagConfig ReadVictory(const core::Json& victory) {
  VictoryBagConfig config;
  config.PointsToUnlock = core::Get<int32_t>(victory, "pointsToUnlock");
  config.QuestChestPointsDifficulty =
      QuestUtils::StringToQuestDifficulty(core::Get<std::string>(victory, "questChestPointsDifficulty"));
  config.RewardTrackClaimScore = core::Get<int32_t>(victory, "rewardTrackClaimScore");
  return config;
}

FreeBagConfig ReadFree(const core::Json& free) {
  FreeBagConfig config;
  config.SetClaimInterval(core::Get<int32_t>(free, "claimInterval"));
  config.SetTourTrophiesThreshold(core::Get<float>(free, "tourTrophiesThreshold"));
  config.SetMaxNumberOfRerolls(core::GetWithDefault<int32_t>(free, "maxNumberOfRerolls", 0));
  config.SetRarityToProbability(std::make_shared<const RarityToProbabilityMap>(ReadProbabilities(free)));
  config.SetPrizePerTour(std::make_shared<const PrizePerTourMap>(ReadPrizePerTour(free)));
  return config;
}

std::shared_ptr<const QuestsBagConfig> ReadQuest(const core::Json& quest) {
  auto config = std::make_shared<QuestsBagConfig>();
  // Engaged before the loop, so an empty "types" object yields an empty map rather than no map,
  // and the dereference below has a value to write into. Cycle is treated the same way.
  config->Types.emplace();
  for (const auto& [sub_type, entry] : RequireObjectMember(quest, "types").items()) {
    InsertOrAssign(*config->Types, sub_type,
                   QuestBagTypeSpec(core::Get<int32_t>(RequireObjectElement(entry, "types"), "pointsToClaim")));
  }
  config->Cycle.emplace();
  for (const core::Json& name : RequireArray(quest, "cycle")) {
    // A null entry keeps its place as an empty string, so ["a", null, "b"] gives three entries; a
    // number throws.
    if (!name.is_null() && !name.is_string()) throw core::JsonInvalidCastError("A cycle entry is not a string");
    config->Cycle->push_back(name.is_null() ? std::string() : name.get<std::string>());
  }
  return config;
}

}  // namespace

void BagsConfig::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  const core::Json* content = FindOptional(data, "content");
  // Without content the match, victory and quest parts are reset, while the acceleration costs,
  // the free bag and the reroll limits stay as they were.
  if (content == nullptr) {
    if (hash != nullptr) SetHashFrom(*hash);
    _bagConfigs.clear();
    _victoryBagConfig = VictoryBagConfig();
    _questsBagConfig = std::make_shared<QuestsBagConfig>();
    return;
  }
  core::detail::RequireObject(*content);
  const core::Json& match = RequireObjectMember(*content, "match");
  std::vector<MatchBagConfigPtr> bags;
  for (const auto& [sub_type, value] : RequireObjectMember(match, "subType").items()) {
    const core::Json& bag = RequireObjectElement(value, "subType");
    bags.push_back(std::make_shared<const MatchBagConfig>("match", sub_type, core::Get<int64_t>(bag, "unlockTime"),
                                                          ReadProbabilities(bag), ReadPrizePerTour(bag)));
  }
  std::vector<MatchChestAccelerationCost> costs = ReadAccelerationCosts(match);
  const VictoryBagConfig victory = ReadVictory(RequireObjectMember(*content, "victory"));
  FreeBagConfig free = ReadFree(RequireObjectMember(*content, "free"));
  std::shared_ptr<const QuestsBagConfig> quest = ReadQuest(RequireObjectMember(*content, "quest"));
  core::OrderedMap<std::string, int32_t> max_rerolls =
      core::ToDictionary<int32_t>(RequireObjectMember(*content, "maxRerollsPerTour"));

  // Reading of the content ends above this line. A new section must be parsed up there too, or its
  // failure would leave old and new parts mixed.
  if (hash != nullptr) SetHashFrom(*hash);
  _bagConfigs = std::move(bags);
  _accelerationCosts = std::move(costs);
  _victoryBagConfig = victory;
  _freeBagConfig = std::move(free);
  _questsBagConfig = std::move(quest);
  _maxRerolls = std::move(max_rerolls);
}

// Searches in file order and returns null for an unknown type. The pointer shares ownership, so a
// bag stays usable after a later update replaces the list.
MatchBagConfigPtr BagsConfig::GetMatchBagConfigWithType(const std::string& type) const {
  for (const MatchBagConfigPtr& bag : _bagConfigs) {
    if (bag->SubType() == type) return bag;
  }
  return nullptr;
}

// With 5 rerolls in the reward and a limit of 3 for its tour the result is 3; for a tour without a
// limit it is 5.
int32_t BagsConfig::GetChestsRerolls(const PackReward& reward) const {
  return std::min(reward.ChestsRerolls(), GetMaxChestRerolls(reward.ChestsTourId()));
}

int32_t BagsConfig::GetMaxChestRerolls(const std::string& tour_id) const {
  const auto it = _maxRerolls.find(tour_id);
  return it != _maxRerolls.end() ? it->second : kNoRerollLimit;
}

// An unknown subtype gives 0 instead of dereferencing the null that the lookup returns.
int64_t BagsConfig::GetTotalSecondsToOpen(const std::string& subtype) const {
  const MatchBagConfigPtr bag = GetMatchBagConfigWithType(subtype);
  return bag ? bag->SecondsToOpen() : 0;
}

}  // namespace metagame
