/*
 * Supplies the profile's statistic entries, builds a row for one of them and fills the row's texts
 * and icon. BuildProfileStatsRow stores the entry and wires the parts; Start then reads that entry
 * once for the title and icon. SetValue is independent of Start and can be repeated whenever the
 * number changes.
 */
#include "ui/screens/shared/profile_stats_item_view.h"

#include <utility>

#include "core/logging/logger.h"
#include "services/localized_text.h"
#include "ui/screens/shared/view_templates.h"

namespace shared {

void ProfileStatsItemView::Start() {
  if (ui::Text* title = _title.Get()) {
    auto* localizer = title->GetGameObject().GetComponent<services::LocalizedText>();
    // Added only when the title has none, so a template that already carries a localizer does not
    // get a second one.
    if (!localizer) localizer = title->GetGameObject().AddComponent<services::LocalizedText>();
    localizer->SetKey(_entry.titleKey);
    localizer->Refresh();
  }
  if (ui::Image* icon = _icon.Get()) {
    // An entry without an icon leaves the image's sprite as it was.
    if (_entry.icon) icon->SetSprite(*_entry.icon);
  }
}

void ProfileStatsItemView::SetValue(const services::LocalizationArgument& value) {
  ui::Text* text = _value.Get();
  if (!text) return;
  try {
    text->SetText(services::FormatLocalizedText(_entry.format, {value}));
  } catch (const services::LocalizationFormatError& error) {
    core::Logger::LogWarning("The statistic format {Format} does not fit its value: {Error}", _entry.format,
                             error.what());
    // The bare placeholder has no format specifier to clash with the value, so the row shows the
    // new value instead of keeping its old text.
    text->SetText(services::FormatLocalizedText("{0}", {value}));
  }
}

const std::vector<assets::ProfileStatsEntryAssets>& ProfileStatsEntries() {
  using Stat = metagame::PlayerStatType;
  // Built on the first call and shared by reference afterwards, so the sprites are not looked up
  // before then.
  static const std::vector<assets::ProfileStatsEntryAssets> entries = {
      {"profile_stat_total_games", "{0:N0}", engine::Sprite::Named("profile_stat_total_games"), Stat::TotalGames},
      {"profile_stat_games_won", "{0:N0}", engine::Sprite::Named("profile_stat_games_won"), Stat::GamesWon},
      {"profile_stat_win_ratio", "{0}", engine::Sprite::Named("profile_stat_win_ratio"), Stat::WinRatio},
      {"profile_stat_max_trophies", "{0:N0}", engine::Sprite::Named("profile_stat_max_trophies"), Stat::MaxTrophies},
      {"profile_stat_win_streak", "{0:N0}", engine::Sprite::Named("profile_stat_win_streak"), Stat::WinStreak},
      {"profile_stat_max_win_streak", "{0:N0}", engine::Sprite::Named("profile_stat_max_win_streak"),
       Stat::MaxWinStreak},
  };
  return entries;
}

ProfileStatsItemView* BuildProfileStatsRow(engine::GameObject& parent, const std::string& name,
                                           engine::Vector2 position, assets::ProfileStatsEntryAssets entry) {
  engine::GameObject* row = UiChild(parent, name, position, {520.0f, 80.0f});
  auto* stat = row->AddComponent<ProfileStatsItemView>();
  // Must be in place before Start runs: changing _entry later would not update the title or icon.
  stat->_entry = std::move(entry);
  stat->_icon = UiChild(*row, name + "Icon", {-220.0f, 0.0f}, {70.0f, 70.0f})->AddComponent<ui::Image>();
  stat->_title = UiLabel(*row, name + "Title", {-60.0f, 0.0f}, {220.0f, 80.0f});
  stat->_value = UiLabel(*row, name + "Value", {150.0f, 0.0f}, {200.0f, 80.0f});
  return stat;
}

}  // namespace shared
