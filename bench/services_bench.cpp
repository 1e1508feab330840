// Hot paths of the services: the trusted clock's read and its per-frame step, the network-time reply check.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "services/framework/app_date_time.h"
#include "services/framework/date_changed_detector.h"
#include "services/framework/ntp_format.h"
#include "services/framework/time_text.h"

namespace {

// A world whose clock restored a stored offset at creation (validated) and contacts no server.
std::unique_ptr<engine::World> ValidatedWorld() {
  auto world = std::make_unique<engine::World>();
  auto device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  device->boot_time_ms = 1767225600000;
  native::InstallDeviceInfoRetriever(*world, device);
  world->GetPreferences().SetString(
      services::DateChangedDetector::kBootKey,
      services::FormatWholeSeconds(services::Instant(std::chrono::milliseconds(1767225600000))));
  world->GetPreferences().SetString(services::AppDateTime::kServerOffsetKey, "00:00:05");
  services::AppDateTimeSettings::Of(*world).device_clock = std::make_shared<core::ManualDeviceClock>(1767229200000);
  services::AppDateTime::Initialize(*world);
  world->RunFrame(1.0f / 60.0f);
  return world;
}

void BM_TrustedClockUtcNow(benchmark::State& state) {
  auto world = ValidatedWorld();
  for (auto _ : state) benchmark::DoNotOptimize(services::AppDateTime::UtcNow(*world));
}
BENCHMARK(BM_TrustedClockUtcNow);

// The whole frame of a world holding only the clock: the clock's step is most of it.
void BM_TrustedClockFrame(benchmark::State& state) {
  auto world = ValidatedWorld();
  for (auto _ : state) world->RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_TrustedClockFrame);

void BM_CheckNtpReply(benchmark::State& state) {
  services::NtpPacket reply = services::BuildNtpRequest(0x1122334455667788ULL);
  reply[0] = 0x24;
  reply[1] = 2;
  for (size_t i = 0; i < 8; ++i) reply[services::kNtpOriginateOffset + i] = reply[services::kNtpTransmitOffset + i];
  for (auto _ : state) benchmark::DoNotOptimize(services::CheckNtpReply(reply, 0x1122334455667788ULL));
}
BENCHMARK(BM_CheckNtpReply);

}  // namespace
