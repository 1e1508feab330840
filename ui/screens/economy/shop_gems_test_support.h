#pragma once

// For the tests of the gem-pack screens: the store payload's list of gem
// packs (its "gemPacks" or "gemPromotionPacks"), one pack per (id, gems),
// named "<id>_name", without a price.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace economy::testing {

inline core::Json GemPacks(const std::vector<std::pair<std::string, int32_t>>& packs) {
  core::Json list = core::Json::array();
  for (const auto& [id, gems] : packs) {
    list.push_back({{"packInfo",
                     {{"packId", id},
                      {"name", id + "_name"},
                      {"buyInfo", core::Json::object()},
                      {"reward", {{"hardCurrency", gems}}}}}});
  }
  return list;
}

}  // namespace economy::testing
