// Hot paths of localization: a lookup with its format and case rule, the formatter alone, and the
// right-to-left processing of an Arabic text with tags.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/atomic_file.h"
#include "platform/engine/temp_folder.h"
#include "platform/engine/world.h"
#include "services/localization_format.h"
#include "services/localization_manager.h"
#include "services/localization_support.h"

namespace {

// A world whose manager has English and Portuguese tables loaded.
class LoadedManager {
 public:
  // The process id in the folder name keeps benchmark processes that run at the same time out of
  // each other's files. The tables are written before the world is created, because its options
  // point at this folder.
  LoadedManager() : root_(engine::TempFolder() / ("dp_localization_bench_" + std::to_string(getpid()))) {
    const std::filesystem::path strings = root_ / "streaming" / "Localization";
    core::WriteFileAtomically(strings / "localization_metadata.json",
                              R"({"build_time_languages": ["en-US", "pt-BR"], "orvo_i18n_version": "1.0",)"
                              R"( "using_keep_file": true})");
    // "only" is left out of the Portuguese table below, so a lookup of it has to go on to the
    // English one.
    core::WriteFileAtomically(strings / "en-US.json", R"({"coins": "{0:N0} coins for {1}", "only": "Only"})");
    core::WriteFileAtomically(strings / "pt-BR.json", R"({"coins": "{0:N0} moedas para {1}"})");
    engine::WorldOptions options;
    options.streaming_assets = root_ / "streaming";
    options.persistent_data = root_ / "persistent";
    world_ = std::make_unique<engine::World>(options);
    manager_ = world_->CreateGameObject("Localization")->AddComponent<services::LocalizationManager>();
    manager_->Initialize("en-US");
    bool loaded = false;
    // Loading starts from the callback of the language change, so the strings are requested once
    // the preferred language has been set.
    manager_->StartSetPreferredLanguage("pt-BR", [&] { manager_->StartLoadLanguageStrings([&] { loaded = true; }); });
    // The callbacks need frames to run. The loop stops as soon as loading reports back, or after
    // 20 frames, a third of a second of world time, so a load that never reports cannot hang the
    // benchmark.
    for (int frame = 0; frame < 20 && !loaded; ++frame) world_->RunFrame(1.0f / 60.0f);
  }
  ~LoadedManager() {
    // The world goes first, so nothing in it still uses the folder when that is deleted. manager_
    // points to a component of this world and must not be used afterwards.
    world_.reset();
    std::filesystem::remove_all(root_);
  }
  services::LocalizationManager& Manager() { return *manager_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<engine::World> world_;
  services::LocalizationManager* manager_ = nullptr;
};

void BM_LookupWithFormatAndCaseRule(benchmark::State& state) {
  LoadedManager loaded;
  for (auto _ : state) {
    // The Portuguese template uses both arguments, 12500 for {0} with its number format and "Ana"
    // for {1}, and the case rule is applied in the same call.
    std::string text = loaded.Manager().GetLocalizedStringWithPreprocessing(
        "coins", services::LocalizationPreprocess::AllUpperCase, {12500, "Ana"});
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_LookupWithFormatAndCaseRule);

void BM_LookupFallingBackToEnglish(benchmark::State& state) {
  LoadedManager loaded;
  for (auto _ : state) {
    std::string text = loaded.Manager().GetLocalizedString("only");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_LookupFallingBackToEnglish);

void BM_FormatLocalizedText(benchmark::State& state) {
  // Built once outside the loop, so only the formatting is timed, not the making of the arguments.
  const services::LocalizationArguments arguments{12500, 3.25, "Ana"};
  for (auto _ : state) {
    // Placeholders pick arguments by index, not by position: {2} takes "Ana" first, then {0} takes
    // 12500 and {1} takes 3.25.
    std::string text = services::FormatLocalizedText("{2} won {0:N0} coins ({1:F1} per match) {{bonus}}", arguments);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatLocalizedText);

void BM_ArabicWithTags(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = services::LocalizationSupport::ApplyLanguageSupport("مرحبا<b>بك</b>هنا|{كلمة} مرحبا",
                                                                           services::Language::Arabic);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ArabicWithTags);

}  // namespace
