#pragma once

// What the game analytics service reads of the player-state caches and
// metagame records that are not built yet, in the smallest form that the
// service's own operations need and with the names the design gives them.
// Types that the service only passes on by reference are declared, not
// defined. When the caches and records land, their own types replace these.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/player_item_info.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/quest_utils.h"

namespace telemetry {

// Records passed through the interface only.
class ItemAttributeFactory;

// Read-only views the service keeps but does not read in its frame.
class IDeviceAnalyticsInfo;
class IPiggyBankCacheReadonly;
class IQuestsCacheReadonly;

// The reward of a quest: gems, coins, items and bags, in their order.
struct QuestRewards {
  int32_t HardCurrency = 0;
  int32_t SoftCurrency = 0;
  core::OrderedMap<std::string, int32_t> Items;
  core::OrderedMap<std::string, int32_t> Chests;

  metagame::QuestRewardType GetMainRewardType() const;
  // The coins, the gems, the count of the first item or of the first bag; 0 for Null.
  int32_t GetMainRewardAmount() const;
};

struct Quest {
  std::optional<std::string> Id;
  std::optional<std::string> TemplateId;
  metagame::QuestDifficulty Difficulty = metagame::QuestDifficulty::Null;
  QuestRewards Rewards;
  int32_t Score = 0;
  int32_t TargetScore = 0;
  bool Claimed = false;
  bool Completed() const { return Score >= TargetScore; }
};

class IInventoryCacheReadonly {
 public:
  virtual ~IInventoryCacheReadonly() = default;
  // Owned items by item id.
  virtual const core::OrderedMap<std::string, gameplay_data::PlayerItemInfo>& Inventory() const = 0;
  // Decks in deck order; ActiveDeck is one of these objects.
  virtual const std::vector<std::shared_ptr<gameplay_data::Deck>>& Decks() const = 0;
  virtual std::shared_ptr<const gameplay_data::Deck> ActiveDeck() const = 0;
};

}  // namespace telemetry
