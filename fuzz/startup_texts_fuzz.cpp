// The texts the screens and the start-up read from stored records and the
// backend's answers, the first byte picking the reader: the tournament
// popup's stored day, the build number, the maintenance and ban answers'
// dates and server time, and the connection popup's remote settings (a JSON
// document over the defaults). Each ends in a value, the fallback its
// contract names or, for the settings, the JsonError it allows; a stored day
// reads back from its own text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/startup/app_delegate.h"
#include "app/startup/game_loader.h"
#include "core/clock.h"
#include "core/json/bounded_json.h"
#include "ui/screens/shared/connection_ui_handler.h"
#include "ui/screens/tournaments/tournament_event.h"

namespace {

// 2026-01-01T00:00:00Z: a device clock of today.
constexpr int64_t kDeviceTimeMs = 1767225600000;

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

void StoredDay(const std::string& text) {
  using tournaments::TournamentEvent;
  if (const auto day = TournamentEvent::ParseDay(text)) Check(TournamentEvent::DayText(*day) == text);
}

void ServerTime(const std::string& text) {
  const auto device = std::make_shared<core::ManualDeviceClock>(kDeviceTimeMs);
  const startup::GameLoader::ClockPtr clock = startup::GameLoader::ConvertClock(text, device);
  device->AdvanceMilliseconds(1000);
  (void)core::NowInMilliseconds(*clock);
  (void)core::ToDateTime(*clock);
}

void ConnectionSettings(const std::string& text) {
  const auto json = core::ParseBoundedJson(text);
  if (!json) return;
  try {
    (void)shared::ConnectionUiHandlerConfigs::FromJson(*json, shared::ConnectionUiHandlerConfigs{});
  } catch (const core::JsonError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      StoredDay(text);
      break;
    case 1:
      (void)startup::AppDelegate::ParseBuildNumber(text);
      break;
    case 2:
      (void)startup::GameLoader::ConvertDateTime(text);
      break;
    case 3:
      ServerTime(text);
      break;
    case 4:
      ConnectionSettings(text);
      break;
  }
  return 0;
}
