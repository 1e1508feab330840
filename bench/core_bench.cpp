// Hot paths of the core: the logger's level test and line, a typed JSON read, and the parse of outside JSON with
// many members in one object (a remote config of N settings), beside the library's own parse of the same text.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/json/bounded_json.h"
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

// {"setting_0":{"enabled":true,"value":0},...}: `members` settings of one object, as a remote config sends them.
std::string WideObjectText(int64_t members) {
  std::string text = "{";
  for (int64_t i = 0; i < members; ++i) {
    if (i > 0) text += ',';
    text += R"("setting_)" + std::to_string(i) + R"(":{"enabled":true,"value":)" + std::to_string(i) + "}";
  }
  return text + "}";
}

void BM_ParseBoundedJsonWideObject(benchmark::State& state) {
  const std::string text = WideObjectText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(core::ParseBoundedJson(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetComplexityN(state.range(0));
}
// Up to the 120,000 settings that took a minute to parse at boot.
BENCHMARK(BM_ParseBoundedJsonWideObject)->RangeMultiplier(4)->Range(1 << 10, 1 << 17)->Complexity();

// The library's parse searches the object's members on every insert: kept small, its growth shows at a few thousand.
void BM_LibraryParseWideObject(benchmark::State& state) {
  const std::string text = WideObjectText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(core::Json::parse(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LibraryParseWideObject)->RangeMultiplier(2)->Range(1 << 10, 1 << 13)->Complexity();

}  // namespace
