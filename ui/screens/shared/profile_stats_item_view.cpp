#include "ui/screens/shared/profile_stats_item_view.h"

#include "core/logging/logger.h"

namespace shared {

void ProfileStatsItemView::SetValue(const services::LocalizationArgument& value) {
  ui::Text* text = _value.Get();
  if (!text) return;
  try {
    text->SetText(services::FormatLocalizedText(_format, {value}));
  } catch (const services::LocalizationFormatError& error) {
    core::Logger::LogWarning("The statistic format {Format} does not fit its value: {Error}", _format, error.what());
    text->SetText(services::FormatLocalizedText("{0}", {value}));
  }
}

}  // namespace shared
