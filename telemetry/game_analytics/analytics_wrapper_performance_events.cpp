/*
 * Turns raw performance readings into named analytics events and hands each one to SendEvent. The
 * templates at the top reduce a sample vector to a joined text, a 32-bit sum and a mean; the event
 * methods combine these with the match id, region and tour held in the wrapper's match memory.
 * That memory has to be set before a match's events are sent, because it is read at the time of
 * each call. Numbers inside joined texts follow the current culture.
 */
#include <cstdio>
#include <limits>
#include <numeric>

#include "assets/arenas/quality_wrapper.h"
#include "platform/engine/world.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// Match performance events: latency, wait times, frame rates, histograms, screen presentation and match health.

namespace telemetry {
namespace {

constexpr const char* kEmptyDataSet = "empty_data_set";
constexpr const char* kGamePlaySource = "gamePlay";

// Joins the samples with semicolons, so {100, 51} becomes "100;51". The semicolon keeps samples
// apart even where the culture writes a decimal comma, as in "60,5;30". An empty vector yields a
// marker word instead of an empty text.
template <typename T>
std::string SampleText(const std::vector<T>& samples, const engine::CultureInfo& culture) {
  if (samples.empty()) return kEmptyDataSet;
  std::string text;
  for (const T& sample : samples) {
    if (!text.empty()) text += ';';
    text += AnalyticsValueText(AnalyticsValue(sample), culture);
  }
  return text;
}

// The mean of 32-bit sums, rounded toward zero; 0 without samples.
template <typename T>
int32_t IntegerMean(const std::vector<T>& samples, int32_t sum) {
  // The size is cast to a signed type because dividing by size_t would convert a negative sum to a
  // huge unsigned number. With the cast, {-7, 2} gives -5 / 2 = -2.
  return samples.empty() ? 0 : sum / static_cast<int32_t>(samples.size());
}

template <typename T>
int32_t WrappingSum(const std::vector<T>& samples) {
  // The sum wraps as a 32-bit integer would; unsigned arithmetic keeps that defined.
  uint32_t sum = 0;
  // The inner cast widens with the sign kept, so -7 adds 4294967289; adding 2 gives 4294967291,
  // which reads back as -5.
  for (const T& sample : samples) sum += static_cast<uint32_t>(static_cast<int32_t>(sample));
  return static_cast<int32_t>(sum);
}

}  // namespace

// Formats the world's fixed time step with exactly three decimals, then swaps in the culture's
// separator and sign character by character. A step of 0.02 becomes "0.020", and 0.0166667 becomes
// "0.017", or "0,017" with a decimal comma.
std::string AnalyticsWrapper::FixedStepText() const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(GetWorld().GetTime().FixedDeltaTime()));
  const engine::CultureInfo& culture = Culture();
  std::string text;
  for (const char* c = buffer; *c != '\0'; ++c) {
    if (*c == '.') {
      text += culture.decimal_separator;
    } else if (*c == '-') {
      text += culture.negative_sign;
    } else {
      text += *c;
    }
  }
  return text;
}

std::string AnalyticsWrapper::QualityName() const {
  return assets::QualityWrapper::QualityName(assets::QualityWrapper::Level(GetWorld()));
}

// Depends on both the tour configuration and the player cache; if either is null the id is an
// empty string. The coin balance is read at the call, so the answer can change between two events.
std::string AnalyticsWrapper::HighestAffordableUnlockedTourId() const {
  if (dependencies_.toursConfig == nullptr || dependencies_.playerCache == nullptr) return "";
  return dependencies_.toursConfig->GetHighestAffordableUnlockedTour(dependencies_.playerCache->InfoPerTour(), Coins())
      .TourId();
}

// Sends two events from one sample set: the joined samples with their sampling period, then the
// mean alone. For {100, 51} the mean is 151 / 2 = 75, the fraction being dropped.
void AnalyticsWrapper::GameplayLatency(const std::vector<int16_t>& latency_samples, int32_t period) {
  const engine::CultureInfo& culture = Culture();
  SendEvent("GameplayLatency", {{"PlayerId", CurrentPlayerId()},
                                {"MatchId", MemoryString(kMatchIdKey)},
                                {"SamplingPeriodMs", period},
                                {"Locale", RegionId()},
                                {"Region", MatchRegion()},
                                {"Sample", SampleText(latency_samples, culture)}});
  SendEvent("GameplayLatencyAvg", {{"PlayerId", CurrentPlayerId()},
                                   {"MatchId", MemoryString(kMatchIdKey)},
                                   {"Latency", IntegerMean(latency_samples, WrappingSum(latency_samples))},
                                   {"Locale", RegionId()},
                                   {"Region", MatchRegion()}});
}

void AnalyticsWrapper::ReceivePositionWaitTime(const std::vector<int32_t>& wait_time_samples) {
  // Summed once so that the reported total and the mean rest on the same value: {10, 21} gives 31
  // and 15.
  const int32_t total = WrappingSum(wait_time_samples);
  SendEvent("ReceivePositionWaitTime", {{"MatchId", MemoryString(kMatchIdKey)},
                                        {"WaitSamples", SampleText(wait_time_samples, Culture())},
                                        {"WaitTimeAvg", IntegerMean(wait_time_samples, total)},
                                        {"TotalWaitTime", total},
                                        {"Locale", RegionId()},
                                        {"Region", MatchRegion()}});
}

void AnalyticsWrapper::GameplayFramerate(const std::vector<float>& framerate_samples) {
  // Starts at the largest float so that the first ordinary sample replaces it. Without samples it
  // stays there and is sent as FPSMin, while the average is 0.
  float min = std::numeric_limits<float>::max();
  float sum = 0.0f;
  for (float sample : framerate_samples) {
    min = std::min(min, sample);
    sum += sample;
  }
  const float average = framerate_samples.empty() ? 0.0f : sum / static_cast<float>(framerate_samples.size());
  SendEvent("GameplayFramerate", {{"MatchId", MemoryString(kMatchIdKey)},
                                  {"FixedDeltaTime", FixedStepText()},
                                  {"FPSAvg", average},
                                  {"FPSMin", min},
                                  {"FPSSamples", SampleText(framerate_samples, Culture())},
                                  {"Tour", int_memory_.Get(kTourKey)},
                                  {"Quality", QualityName()}});
}

void AnalyticsWrapper::FramerateHistogram(const std::string& source, float min, float max, float bucket_size,
                                          const std::string& histogram) {
  SendEvent("FramerateHistogram", {{"Source", source},
                                   {"FixedDeltaTime", FixedStepText()},
                                   {"FrameTimeMin", min},
                                   {"FrameTimeMax", max},
                                   {"BucketSize", bucket_size},
                                   {"Histogram", histogram},
                                   {"Quality", QualityName()},
                                   {"highestAffordableUnlockedTour", HighestAffordableUnlockedTourId()},
                                   {"Tour", source == kGamePlaySource ? int_memory_.Get(kTourKey) : 0}});
}

void AnalyticsWrapper::OpenViewDuration(const std::string& source, float duration) {
  SendEvent("OpenViewDuration", {{"Source", source},
                                 {"Duration", duration},
                                 {"Quality", QualityName()},
                                 {"highestAffordableUnlockedTour", HighestAffordableUnlockedTourId()}});
}

void AnalyticsWrapper::MissedStroke(float fps_average, bool valid_trajectory, bool is_volley) {
  SendEvent("MissedStroke", {{"MatchId", MemoryString(kMatchIdKey)},
                             {"FPSAvg", fps_average},
                             {"ValidTrajectory", valid_trajectory},
                             {"IsVolley", is_volley}});
}

// The match id goes out under the key "MatchID" here and in GameStopped, unlike "MatchId" in the
// other events. The tests compare the keys literally, so the two spellings are not
// interchangeable.
void AnalyticsWrapper::MatchResynced(int32_t resync_count, int32_t resync_score_count) {
  SendEvent(
      "MatchResynced",
      {{"ResyncNumber", resync_count}, {"ScoringChanges", resync_score_count}, {"MatchID", MemoryString(kMatchIdKey)}});
}

void AnalyticsWrapper::GameStopped(int32_t zero_ticks_count) {
  SendEvent("GameStopped", {{"NumberOfStops", zero_ticks_count}, {"MatchID", MemoryString(kMatchIdKey)}});
}

}  // namespace telemetry
