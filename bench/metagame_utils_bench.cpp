// Per call: the gem price of bag time over two price tiers, the countdown texts through the
// localization manager, and the big-number text.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/atomic_file.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/temp_folder.h"
#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "services/localization_manager.h"

namespace {

// Measures small text and price helpers on inputs that change with every call. Tiers supplies the
// acceleration costs for the gem price and answers the rest of its interface with nulls, zeros or
// default objects. EnglishTexts brings up a world with a loaded localization manager for the
// countdown texts. The three countdown functions share one benchmark body, which receives the
// function to call as a pointer.
class Tiers final : public metagame::IBagsConfig {
 public:
  metagame::MatchBagConfigPtr GetMatchBagConfigWithType(const std::string&) const override { return nullptr; }
  metagame::VictoryBagConfig GetVictoryBagConfig() const override { return {}; }
  metagame::FreeBagConfig GetFreeBagConfig() const override { return {}; }
  std::shared_ptr<const metagame::QuestsBagConfig> GetQuestBagConfig() const override { return nullptr; }
  const std::vector<metagame::MatchChestAccelerationCost>& GetMatchChestAccelerationCosts() const override {
    return tiers_;
  }
  int32_t GetChestsRerolls(const metagame::PackReward&) const override { return 0; }
  int32_t GetMaxChestRerolls(const std::string&) const override { return 0; }
  int64_t GetTotalSecondsToOpen(const std::string&) const override { return 0; }

 private:
  // Three entries, rising in both numbers. The getter returns this vector by reference, so a call
  // copies nothing.
  std::vector<metagame::MatchChestAccelerationCost> tiers_{{0, 60}, {1, 120}, {3, 180}};
};

// A world whose manager holds an English table with the four duration keys.
class EnglishTexts {
 public:
  EnglishTexts() : root_(engine::TempFolder() / ("dp_utils_bench_" + std::to_string(getpid()))) {
    const auto strings = root_ / "streaming" / "Localization";
    // The folder has to exist before the two files are written into it.
    std::filesystem::create_directories(strings);
    core::WriteFileAtomically(strings / "localization_metadata.json",
                              R"({"build_time_languages": ["en-US"], "orvo_i18n_version": "1.0",
                                  "using_keep_file": false})");
    core::WriteFileAtomically(strings / "en-US.json",
                              R"({"day_abbreviation": "{0}d", "hour_abbreviation": "{0}h",
                                  "min_abbreviation": "{0}m", "second_abbreviation": "{0}s"})");
    engine::WorldOptions options;
    options.streaming_assets = root_ / "streaming";
    options.persistent_data = root_ / "persistent";
    world_ = std::make_unique<engine::World>(options);
    native::InstallDeviceInfoRetriever(*world_, std::make_shared<native::ScriptedDeviceInfoRetriever>());
    manager_ = world_->CreateGameObject("Localization")->AddComponent<services::LocalizationManager>();
    manager_->Initialize("en-US");
    bool loaded = false;
    manager_->StartLoadLanguageStrings([&loaded] { loaded = true; });
    // Loading finishes over frames, so the world is run until the callback sets the flag, for at
    // most 50 frames.
    for (int frame = 0; frame < 50 && !loaded; ++frame) world_->RunFrame(1.0f / 60.0f);
    // The adapter is built over the manager and belongs to this class, while the manager belongs
    // to the world.
    texts_ = std::make_unique<metagame::MetagameLocalization>(*manager_);
  }
  ~EnglishTexts() {
    // The adapter goes before the world that holds its manager, and the files go last, once
    // nothing in the world can use them.
    texts_.reset();
    world_.reset();
    std::filesystem::remove_all(root_);
  }
  metagame::IMetagameLocalization& Texts() { return *texts_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<engine::World> world_;
  services::LocalizationManager* manager_ = nullptr;
  std::unique_ptr<metagame::MetagameLocalization> texts_;
};

void BM_SecondsToHardCurrency(benchmark::State& state) {
  const Tiers tiers;
  int64_t seconds = 0;
  for (auto _ : state) {
    // The step shares no factor with 43200, so all values from 0 to 43199, just under twelve
    // hours, come up before one repeats. The sixth value wraps: 39595 + 7919 - 43200 = 4314.
    seconds = (seconds + 7919) % 43200;
    benchmark::DoNotOptimize(metagame::MetagameUtils::SecondsToHardCurrency(tiers, seconds));
  }
}
BENCHMARK(BM_SecondsToHardCurrency);

void BM_Countdown(benchmark::State& state, std::string (*text)(metagame::IMetagameLocalization&, int64_t)) {
  EnglishTexts texts;
  int64_t seconds = 0;
  for (auto _ : state) {
    // The range passes two days, so all four units come into play: 199999 seconds are 2 days, 7
    // hours, 33 minutes and 19 seconds.
    seconds = (seconds + 7919) % 200000;
    benchmark::DoNotOptimize(text(texts.Texts(), seconds));
  }
}
// The second argument becomes part of the reported name, as in
// BM_Countdown/PrettyStringFromSeconds, and the third is passed on as the text parameter.
BENCHMARK_CAPTURE(BM_Countdown, PrettyStringFromSeconds, &metagame::MetagameUtils::PrettyStringFromSeconds);
BENCHMARK_CAPTURE(BM_Countdown, PrettyStringFromSecondsFull, &metagame::MetagameUtils::PrettyStringFromSecondsFull);
BENCHMARK_CAPTURE(BM_Countdown, SimplePrettyStringFromSeconds, &metagame::MetagameUtils::SimplePrettyStringFromSeconds);

void BM_FormatBigNumber(benchmark::State& state) {
  int32_t n = 0;
  for (auto _ : state) {
    // The sum is made before the remainder and must fit 32 bits: at most 1999999999 + 1234567 =
    // 2001234566, below the limit of 2147483647. A larger step or modulus has to keep this margin.
    n = (n + 1234567) % 2000000000;
    benchmark::DoNotOptimize(metagame::MetagameUtils::FormatBigNumber(n));
  }
}
BENCHMARK(BM_FormatBigNumber);

}  // namespace
