#pragma once

// One row of the profile statistics: which statistic, its title key, the
// format of its value and its icon. A value record; frame-loop only.

#include <string>
#include <utility>

#include "assets/items/art_fields.h"
#include "metagame/models/player_stat_type.h"

namespace assets {

struct ProfileStatsEntryAssets {
  ProfileStatsEntryAssets() = default;
  ProfileStatsEntryAssets(std::string title_key, std::string value_format, SpriteField row_icon,
                          metagame::PlayerStatType stat_type)
      : statType(stat_type),
        titleKey(std::move(title_key)),
        format(std::move(value_format)),
        icon(std::move(row_icon)) {}

  metagame::PlayerStatType statType = metagame::PlayerStatType::TotalGames;
  std::string titleKey;
  std::string format;
  SpriteField icon;
};

}  // namespace assets
