#pragma once

// ProfileStatsItemView is one statistic row of a profile: which statistic it
// shows (`type`) and its value text, written through the row's format (a
// localized-text format with the value as {0}: "{0}", "{0:N0}", "{0}%"). A
// format that does not fit the value is logged and the value shows plain.
// Frame-loop only.

#include <string>

#include "metagame/models/player_stat_type.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "services/localization_format.h"

namespace shared {

class ProfileStatsItemView : public engine::Component {
 public:
  // ---- Template fields ----
  metagame::PlayerStatType type = metagame::PlayerStatType::TotalGames;
  engine::Weak<ui::Text> _value;
  std::string _format = "{0}";

  void SetValue(const services::LocalizationArgument& value);
};

}  // namespace shared
