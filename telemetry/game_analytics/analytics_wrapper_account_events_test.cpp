/*
 * Drives the account, login and download methods of a built AnalyticsWrapper and compares the
 * recorded events by name, parameters and order. The fixture builds the wrapper and empties the
 * record, so each test begins with only its own calls. Tests then either state the full list
 * through ExpectEvents or fetch it with Take() and inspect single entries. Expected values are
 * text, because the recorded parameters are strings: true reads "True" and 420 reads "420".
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "metagame/models/player_recovery_info.h"
#include "telemetry/game_analytics/analytics_events_test_support.h"

namespace telemetry {
namespace {

using std::chrono::milliseconds;

// Adds a ready wrapper to the shared analytics fixture, whose Build() creates it and whose Take()
// hands over the events seen so far.
class AccountEventsTest : public testing::AnalyticsEventsTest {
 protected:
  // The member is initialized before the constructor body runs, so Take() discards anything
  // recorded while building. Without it such events would precede the expected ones in every test.
  AccountEventsTest() : service(Build()) { Take(); }
  // Owned by the derived fixture and therefore destroyed before the base part, which is still
  // intact while the wrapper shuts down.
  std::unique_ptr<AnalyticsWrapper> service;
};

// Calls each provider method once and checks two things on the same record: that no token text
// appears in a value, and that names and parameters match in call order.
TEST_F(AccountEventsTest, ProviderEventsReportRecoveredAccountsWithoutTheirTokens) {
  // Both tokens share the text "secret-token", so one search finds either. The accounts differ in
  // every field, which would expose a mix-up between the first and the second.
  const metagame::PlayerRecoveryInfo one("p1", "secret-token-1", "Ann", 420);
  const metagame::PlayerRecoveryInfo two("p2", "secret-token-2", "Bob", 77);
  service->AccountProviderLoginSuccess("google", "g-1");
  service->AccountProviderLoginFailed("google", "g-1", true, false);
  service->AccountProviderLogout("google", "g-1");
  service->AccountProviderGetPlayerSuccess("google", "g-1", one);
  service->AccountProviderGetPlayerConflict("google", "g-1", two);
  service->AccountProviderGetPlayerMultipleAccounts("google", "g-1", one, two);
  service->AccountProviderGetPlayerFailed("google", "g-1", "ProviderIsNotLoggedIn");
  service->AccountProviderNewLink("google", "g-1");

  // Kept in a local because both the token search and the comparison below read it.
  const std::vector<testing::SeenEvent> seen = Take();
  // Searches all values of all events, so a token would be found under any key, including one the
  // expected list does not name.
  for (const testing::SeenEvent& event : seen) {
    for (const auto& [key, value] : event.parameters) {
      EXPECT_EQ(value.find("secret-token"), std::string::npos) << event.name << " " << key;
    }
  }
  // The argument order of Joined mirrors how the wrapper fills its lists: the provider pair comes
  // last in the single-account lookups and first elsewhere.
  const AnalyticsParameters provider = {{"Provider", "google"}, {"ProviderUserId", "g-1"}};
  // clang-format off
  const testing::ExpectedEvents expected = {
      {"AccountProviderLoginSuccess", provider},
      {"AccountProviderLoginFailed", testing::Joined(provider, {{"CanLogin", "True"}, {"IsEnabled", "False"}})},
      {"AccountProviderLogout", provider},
      {"AccountProviderGetPlayerSuccess",
       testing::Joined({{"RecoveryPlayerId", "p1"}, {"RecoveryName", "Ann"}, {"RecoveryTrophies", "420"}}, provider)},
      {"AccountProviderGetPlayerConflict",
       testing::Joined({{"RecoveryPlayerId", "p2"}, {"RecoveryName", "Bob"}, {"RecoveryTrophies", "77"}}, provider)},
      {"AccountProviderGetPlayerMultipleAccounts",
       testing::Joined(provider, {{"RecoveryPlayerId_1", "p1"}, {"RecoveryName_1", "Ann"}, {"RecoveryTrophies_1", "420"},
                                  {"RecoveryPlayerId_2", "p2"}, {"RecoveryName_2", "Bob"}, {"RecoveryTrophies_2", "77"}})},
      {"AccountProviderGetPlayerFailed", testing::Joined(provider, {{"Error", "ProviderIsNotLoggedIn"}})},
      {"AccountProviderNewLink", provider},
  };
  // clang-format on
  ASSERT_EQ(seen.size(), expected.size());
  // The size assertion above ends the test on a mismatch, so expected[i] stays in range here.
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].name, expected[i].first);
    EXPECT_EQ(seen[i].parameters, expected[i].second) << expected[i].first;
  }
}

// Covers the events without provider data, including how the number of failed tasks determines the
// number of events.
TEST_F(AccountEventsTest, LoginAndDataLoading) {
  service->LoginSucceeded(true);
  service->LoginFailed(false);
  service->LoginRequestDataSucceeded();
  // With no failed tasks only the closing LoginRequestDataFailed is expected; the next call, with
  // two tasks, must give two task events before its closing one.
  service->LoginRequestDataFailed({});
  service->LoginRequestDataFailed({{"load_shop", "500"}, {"load_remote_bundles", "remote_bundle_collection_error"}});
  // The time is larger than a 32-bit integer can hold, so narrowing it anywhere on the way would
  // change the expected text.
  service->DownloadLanguageTimeoutError(2, 12'000'000'000);
  service->DownloadLanguageUnexpectedError(350);
  // The "FR" locale is not passed by any call above; the wrapper takes it from RegionId().
  ExpectEvents({
      {"LoginSucceeded", {{"NewAccount", "True"}}},
      {"LoginFailed", {{"NewAccount", "False"}}},
      {"LoginRequestDataSucceeded", {}},
      {"LoginRequestDataFailed", {}},
      {"LoginRequestDataTaskFailed", {{"Task", "load_shop"}, {"Error", "500"}}},
      {"LoginRequestDataTaskFailed", {{"Task", "load_remote_bundles"}, {"Error", "remote_bundle_collection_error"}}},
      {"LoginRequestDataFailed", {}},
      {"DownloadLanguageTimeoutError", {{"timeoutNumber", "2"}, {"timeSpent", "12000000000"}, {"locale", "FR"}}},
      {"DownloadLanguageUnexpectedError", {{"timeSpent", "350"}, {"locale", "FR"}}},
  });
}

// Runs one successful-download event per row to check how status, progress and duration turn into
// text.
TEST_F(AccountEventsTest, DownloadFigures) {
  struct Case {
    // 64 bits wide so that the third row can exceed the 32-bit range: 4294967296 + 503 must be
    // reported as 503.
    int64_t status_code;
    float progress;
    milliseconds duration;
    std::string status_text, progress_text;
  };
  // clang-format off
  const Case cases[] = {
      {200, 1.0f, milliseconds(1500), "200", "100"},
      {404, 0.999f, milliseconds(0), "404", "99"},           // truncated, never rounded up
      {(int64_t{1} << 32) + 503, 0.5f, milliseconds(7), "503", "50"},  // the status's low 32 bits
  };
  // clang-format on
  for (const Case& c : cases) {
    // The address carries both a query and a fragment, and the cut must fall at the first of them.
    // The byte count is 2 to the power of 40, which shows that the figure is not narrowed to 32
    // bits.
    service->AssetBundleDownloaded("arena_2", "https://cdn.example/b/arena_2?sig=abc&exp=1#frag", c.status_code,
                                   uint64_t{1} << 40, c.progress, c.duration, true);
    // Checked inside the loop, so each row is compared with its own single event.
    ExpectEvents({{"AssetBundleDownloaded",
                   {{"Name", "arena_2"},
                    {"Url", "https://cdn.example/b/arena_2"},
                    {"StatusCode", c.status_text},
                    {"Duration", std::to_string(c.duration.count())},
                    {"DownloadedBytes", "1099511627776"},
                    {"Progress", c.progress_text},
                    {"IsBackground", "True"}}}});
  }
}

// Tells a cancellation from an error by the exception text, with a null exception as the third
// case.
TEST_F(AccountEventsTest, AnAbortedDownloadIsACancellationWithoutError) {
  const std::runtime_error aborted("Request aborted");
  // Begins with the full abort text, so a prefix comparison in the wrapper would wrongly make this
  // a cancellation.
  const std::runtime_error other("Request aborted by peer");
  service->AssetBundleDownloadError("ui", "https://cdn/ui", 0, 10, 0.25f, milliseconds(40), false, &aborted);
  service->AssetBundleDownloadError("ui", "https://cdn/ui", 500, 0, 0.0f, milliseconds(41), false, &other);
  // A missing exception is accepted and expected as an error event, not as a cancellation.
  service->AssetBundleDownloadError("ui", "https://cdn/ui", 500, 0, 0.0f, milliseconds(42), false, nullptr);
  const std::vector<testing::SeenEvent> seen = Take();
  // An assertion, not an expectation, because the checks below index three events.
  ASSERT_EQ(Names(seen), (std::vector<std::string>{"AssetBundleDownloadCancelled", "AssetBundleDownloadError",
                                                   "AssetBundleDownloadError"}));
  EXPECT_FALSE(seen[0].Has("Error"));
  EXPECT_EQ(seen[0]["Progress"], "25");
  // Error comes last because it is appended after the shared download figures.
  EXPECT_EQ(seen[1].Keys().back(), "Error");
  EXPECT_EQ(seen[1]["Error"], "Request aborted by peer");
  EXPECT_EQ(seen[2]["Error"], "");
}

}  // namespace
}  // namespace telemetry
