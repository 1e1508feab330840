// A login's configuration work: reading a full remote-configuration record
// and installing it through the runtime configuration.

#include <benchmark/benchmark.h>

#include "core/config/remote_config.h"
#include "core/config/runtime_configuration.h"

namespace {

// Every key sent, as a backend reply carries them.
core::Json FullPayload() {
  core::Json payload = core::RemoteConfig().ValuesToJson();
  payload["EnableAds"] = true;
  payload["OrvoRemoteActions"]["apiToken"] = "token";
  payload["Gameplay"]["Barriers"]["Instances"] = core::Json::parse(R"([{"Quantity": [1, 2]}, {"Quantity": [3]}])");
  return payload;
}

void BM_RemoteConfigFromFullPayload(benchmark::State& state) {
  const core::Json payload = FullPayload();
  for (auto _ : state) benchmark::DoNotOptimize(core::RemoteConfig::FromJson(payload));
}
BENCHMARK(BM_RemoteConfigFromFullPayload);

void BM_ReleaseConfigurationInstallsARecord(benchmark::State& state) {
  core::ReleaseRuntimeConfiguration configuration;
  const core::RemoteConfigPtr record = core::RemoteConfig::FromJson(FullPayload());
  for (auto _ : state) configuration.UpdateRemoteConfiguration(record);
}
BENCHMARK(BM_ReleaseConfigurationInstallsARecord);

}  // namespace
