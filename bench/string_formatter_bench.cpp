// Emoji removal on a local notification's text (about 120 bytes with five emoji, one of them a joined family
// and one a flag), and the device-name clean-up. Items are texts.

#include <benchmark/benchmark.h>

#include <string>

#include "core/string_formatter.h"

namespace core {
namespace {

const std::string kNotification =
    "\U0001F3C6 Your bag is ready! Open it now \U0001F381 and see what's inside \U0001F468\u200D\U0001F469\u200D"
    "\U0001F467 \u2764\uFE0F Tournament starts at 18:00 \U0001F1E7\U0001F1F7";

void BM_WithoutEmojis(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StringFormatter::WithoutEmojis(kNotification));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WithoutEmojis);

void BM_SanitizeDeviceName(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StringFormatter::SanitizeDeviceName("Christopher's iPhone 6s Plus"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SanitizeDeviceName);

}  // namespace
}  // namespace core
