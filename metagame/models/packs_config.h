#pragma once

// The packs config: the consumable packs by id (price and reward) and the
// rename rule (free renames, then a gem price). Only packs of type
// "consumables" enter the catalogue. Built empty and filled by UpdateConfig;
// a failed update keeps what the config had. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "metagame/models/buy_info.h"
#include "metagame/models/pack_reward.h"

namespace metagame {

class NameChangeConfig {
 public:
  NameChangeConfig(int32_t free_name_change_count, int32_t name_change_cost)
      : free_name_change_count_(free_name_change_count), name_change_cost_(name_change_cost) {}

  int32_t FreeNameChangeCount() const { return free_name_change_count_; }
  // Gems for each rename after the free ones.
  int32_t NameChangeCost() const { return name_change_cost_; }

 private:
  int32_t free_name_change_count_;
  int32_t name_change_cost_;
};

struct PackConfig {
  std::string Id;
  metagame::BuyInfo BuyInfo;
  PackReward Reward;
};

class IPacksConfig {
 public:
  virtual ~IPacksConfig() = default;
  // The stored rule; 0 free renames at a cost of 0 before a file set one.
  virtual NameChangeConfig GetNameChangeConfig() const = 0;
};

class PacksConfig final : public IPacksConfig, public core::MetagameConfig {
 public:
  static constexpr const char* kCatalogueType = "consumables";

  PacksConfig() = default;

  // Throws core::JsonError for a "content", "byPackId" or pack that is not an object, a pack
  // without "type", a catalogue pack without "buyInfo" or "reward", or a "nameChange" without its
  // two ints; the config then keeps what it had. A file without "content" empties the catalogue.
  void UpdateConfig(const core::Json& data) override;

  NameChangeConfig GetNameChangeConfig() const override;
  // The pack of that id. For an id not in the catalogue, logs the error
  // "Error while getting pack id = {packId}" and throws std::out_of_range.
  const PackConfig& GetPackConfig(const std::string& pack_id) const;

 private:
  std::optional<NameChangeConfig> _nameChangeConfig;
  std::optional<core::OrderedMap<std::string, PackConfig>> _packConfigs;
};

}  // namespace metagame
