#pragma once

// ProfileStatsItemView is one statistic row of a profile: its entry (which
// statistic, the title key, the value's format and the icon), a title, an
// icon and the value text. When the row starts, its title shows the entry's
// localized title (following later language changes) and its icon the
// entry's icon. The value is written through the entry's format (a
// localized-text format with the value as {0}: "{0}", "{0:N0}", "{0}%"); a
// format that does not fit the value is logged and the value shows plain.
// Frame-loop only.

#include <string>
#include <vector>

#include "assets/items/profile_stats_entry_assets.h"
#include "metagame/models/player_stat_type.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/localization_format.h"

namespace shared {

class ProfileStatsItemView : public engine::Component {
 public:
  // ---- Template fields ----
  assets::ProfileStatsEntryAssets _entry;
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Text> _value;
  engine::Weak<ui::Image> _icon;

  metagame::PlayerStatType type() const { return _entry.statType; }
  void SetValue(const services::LocalizationArgument& value);

 protected:
  void Start() override;
};

// The entries of the profile templates' rows, one per statistic in the order
// of PlayerStatType.
const std::vector<assets::ProfileStatsEntryAssets>& ProfileStatsEntries();

// A row "<name>" under `parent` with its icon "<name>Icon", title
// "<name>Title" and value "<name>Value", showing `entry`.
ProfileStatsItemView* BuildProfileStatsRow(engine::GameObject& parent, const std::string& name,
                                           engine::Vector2 position, assets::ProfileStatsEntryAssets entry);

}  // namespace shared
