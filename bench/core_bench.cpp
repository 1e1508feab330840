// Hot paths of the core: the logger's level test and line, a typed JSON read.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/json/json_object_extensions.h"
#include "core/logging/logger.h"

namespace {

// Formats every event into a line and drops it, so the figure is the logger's own cost.
class FormattingSink : public core::ILogSink {
 public:
  void Emit(const core::LogEvent& event) override {
    line_.clear();
    core::CustomJsonFormatter::FormatEvent(event, line_);
    benchmark::DoNotOptimize(line_.data());
  }

 private:
  std::string line_;
};

std::shared_ptr<core::StructuredLogger> MakeLogger() {
  return core::LoggerFactory::CreateLoggerConfiguration(
             core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
      .WriteTo(std::make_shared<FormattingSink>())
      .WithProperty("App", "GameServer")
      .CreateLogger();
}

void BM_LogFilteredBelowLevel(benchmark::State& state) {
  core::Logger::Install(MakeLogger());
  const std::string player = "0f8e2c1a-7d3b-4c5e-9a6f-1b2c3d4e5f60";
  for (auto _ : state) core::Logger::LogInfo("Player {playerId} moved to {x}, {y}", player, 1.5f, 2.5f);
  core::Logger::Install(nullptr);
}
BENCHMARK(BM_LogFilteredBelowLevel);

void BM_LogFormattedLine(benchmark::State& state) {
  core::Logger::Install(MakeLogger());
  const std::string player = "0f8e2c1a-7d3b-4c5e-9a6f-1b2c3d4e5f60";
  for (auto _ : state) {
    core::Logger::LogWarning("ReceivedReadyForMatch for player {playerId}, Started = {started} in {Seconds:0.0} s",
                             player, true, 3.14159);
  }
  core::Logger::Install(nullptr);
}
BENCHMARK(BM_LogFormattedLine);

void BM_JsonTypedRead(benchmark::State& state) {
  const core::Json item =
      core::Json::parse(R"({"id":"ball_01","rarity":2,"level":"7","speed":12.5,"enabled":true,"tags":[1,2,3]})");
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::Get<int32_t>(item, "rarity"));
    benchmark::DoNotOptimize(core::Get<int32_t>(item, "level"));
    benchmark::DoNotOptimize(core::Get<float>(item, "speed"));
    benchmark::DoNotOptimize(core::GetWithDefault<bool>(item, "enabled", false));
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_JsonTypedRead);

}  // namespace
