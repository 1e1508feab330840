#pragma once

// IBaseMetagameConfigCollection is the part of a downloaded config bundle that client and match server share: the
// item catalogue, the bots config, the matches config and the hash of the loaded files. The configs are shared and
// read-only for their holders; a new download makes a new collection.

#include <memory>
#include <string>

#include "gameplay_data/bot_profile.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/matches_config.h"

namespace gameplay_data {

class IBaseMetagameConfigCollection {
 public:
  virtual ~IBaseMetagameConfigCollection() = default;
  // Null when no catalogue was loaded.
  virtual std::shared_ptr<const IItemConfigCollection> ItemsConfig() const = 0;
  virtual std::shared_ptr<const IBotsConfig> BotsConfig() const = 0;
  virtual std::shared_ptr<const IMatchesConfig> MatchesConfig() const = 0;
  virtual const std::string& LocalHash() const = 0;
};

}  // namespace gameplay_data
