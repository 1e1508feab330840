#pragma once

// Shared by the cache tests: the payload fixtures, an observer that counts
// its calls, and a localization that knows one key.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/metagame_cache.h"
#include "metagame/models/metagame_localization.h"

namespace metagame::testing {

inline core::Json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return core::Json::parse(text.str());
}

inline core::Json CacheFixture(const std::string& name) {
  return ReadJson(std::string(DP_CACHES_TESTDATA) + "/" + name);
}
inline core::Json ModelsFixture(const std::string& name) {
  return ReadJson(std::string(DP_MODELS_TESTDATA) + "/" + name);
}

// Registered add-only, so Count() is the number of notifications since.
template <typename T>
class CountingObserver {
 public:
  explicit CountingObserver(core::MetagameCache<T>& cache)
      : observer_(core::MakeCacheObserver<T>([this](const T&) { ++count_; })) {
    cache.AddCacheObserverCallback(observer_, true);
  }
  int Count() const { return count_; }
  // The count since the last call.
  int Take() { return std::exchange(count_, 0); }

 private:
  int count_ = 0;
  core::CacheObserver<T> observer_;
};

class OneKeyLocalization final : public IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return key == "you" ? "You" : std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

}  // namespace metagame::testing
