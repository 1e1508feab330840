/*
 * These tests drive both configurations through their public interface, with an in-memory record
 * of installs and a preferences object as the only collaborators. The release tests check
 * replacement and null handling. The debug tests write preferences under literal key names before
 * constructing a configuration, then check what it reads, what it writes back and how overrides
 * survive new records. Using literal names instead of the class constants makes a renamed key fail
 * here, which matters because stored values would otherwise be lost.
 */
#include "core/config/runtime_configuration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace core {
namespace {

using ::testing::ElementsAre;

// Each call parses its text afresh, so records made here share no payload and a merge into one
// can't leak into another.
RemoteConfigPtr Reply(const char* remote_configs) { return RemoteConfig::FromJson(Json::parse(remote_configs)); }

// Records every installed record.
class Installs {
 public:
  // The callback captures this, so an instance has to stay where it was built. Installs made
  // before construction are not recorded.
  explicit Installs(IRuntimeConfiguration& configuration)
      : subscription_(configuration.RemoteConfigurationUpdated().Subscribe(
            [this](const RemoteConfigPtr& record) { records.push_back(record); })) {}
  std::vector<RemoteConfigPtr> records;

 private:
  // Declared after records, so the vector exists before the callback can run and is destroyed
  // after the subscription.
  Subscription subscription_;
};

TEST(ReleaseRuntimeConfigurationTest, StartsWithTheDefaultsAndAnswersEverySwitchOff) {
  ReleaseRuntimeConfiguration configuration;
  // Compares the records' contents, not the pointers.
  EXPECT_EQ(*configuration.RemoteConfig(), RemoteConfig());
  EXPECT_FALSE(configuration.GlobalFriends());
  EXPECT_FALSE(configuration.ForceAccountSyncError());
  EXPECT_EQ(configuration.Throttling(), ThrottlingType::Disabled);
  EXPECT_EQ(configuration.ThrottlingMean(), 0.0f);
  EXPECT_EQ(configuration.ThrottlingVariance(), 0.0f);
  EXPECT_FALSE(configuration.MetagameThrottling());
  EXPECT_EQ(configuration.MetagameThrottlingMean(), 0.0f);
  EXPECT_EQ(configuration.MetagameThrottlingVariance(), 0.0f);
  EXPECT_FALSE(IsCustomThrottlingEnabled(configuration));
  EXPECT_FALSE(IsEngineThrottlingEnabled(configuration));
}

TEST(ReleaseRuntimeConfigurationTest, EachLoginReplacesTheWholeRecord) {
  ReleaseRuntimeConfiguration configuration;
  Installs installs(configuration);
  const RemoteConfigPtr first = Reply(R"({"EnableAds": true, "PingTTL": 60})");
  configuration.UpdateRemoteConfiguration(first);
  const RemoteConfigPtr second = Reply(R"({"PingTTL": 30})");
  configuration.UpdateRemoteConfiguration(second);
  EXPECT_FALSE(configuration.RemoteConfig()->EnableAds());  // back at its default
  EXPECT_EQ(configuration.RemoteConfig()->PingTTL(), 30.0f);
  // Pointer equality: the release configuration installs the very records it was given, in order.
  EXPECT_THAT(installs.records, ElementsAre(first, second));
}

TEST(ReleaseRuntimeConfigurationTest, AnAbsentRecordIsIgnored) {
  ReleaseRuntimeConfiguration configuration;
  Installs installs(configuration);
  const RemoteConfigPtr before = configuration.RemoteConfig();
  configuration.UpdateRemoteConfiguration(nullptr);
  // The same pointer as before shows that no equal but new record was put in its place.
  EXPECT_EQ(configuration.RemoteConfig(), before);
  EXPECT_TRUE(installs.records.empty());
}

// ---- debug configuration

class DebugRuntimeConfigurationTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so nothing stored by one test reaches the next.
  // Several configurations within a test can share it, which is how a restart is imitated.
  engine::Preferences preferences_;
};

TEST_F(DebugRuntimeConfigurationTest, SwitchesHaveTheirDefaultsWhenNothingIsStored) {
  const DebugRuntimeConfiguration configuration(preferences_);
  EXPECT_FALSE(configuration.FakeFriends());
  EXPECT_FALSE(configuration.GlobalFriends());
  EXPECT_FALSE(configuration.ForceAccountSyncError());
  EXPECT_EQ(configuration.Throttling(), ThrottlingType::Disabled);
  EXPECT_EQ(configuration.ThrottlingMean(), 0.5f);
  EXPECT_EQ(configuration.ThrottlingVariance(), 0.25f);
  EXPECT_FALSE(configuration.MetagameThrottling());
  EXPECT_EQ(configuration.MetagameThrottlingMean(), 0.5f);
  EXPECT_EQ(configuration.MetagameThrottlingVariance(), 0.25f);
  EXPECT_EQ(configuration.CustomSlowdownFactor(), 0.0f);
  EXPECT_FALSE(configuration.IsFakeBuild());
  // With nothing stored, the editor flag alone decides this switch.
  EXPECT_TRUE(DebugRuntimeConfiguration(preferences_, /*in_development_editor=*/true).MetagameThrottling());
}

TEST_F(DebugRuntimeConfigurationTest, SwitchesAreReadFromAndWrittenToThePreferences) {
  // The configuration below is built with the editor flag on, so an off result proves that the
  // stored 2 beats the default.
  preferences_.SetInt("metagame_throttling", 2);  // only exactly 1 is on
  preferences_.SetInt("global_friends", 1);
  preferences_.SetInt("throttling", 2);
  preferences_.SetFloat("throttling_mean", 1.25f);
  {
    const DebugRuntimeConfiguration configuration(preferences_, true);
    EXPECT_FALSE(configuration.MetagameThrottling());
    EXPECT_TRUE(configuration.GlobalFriends());
    EXPECT_TRUE(IsEngineThrottlingEnabled(configuration));
    EXPECT_EQ(configuration.ThrottlingMean(), 1.25f);
  }
  DebugRuntimeConfiguration configuration(preferences_);
  // Counted after construction, so the difference below covers only the four setters.
  const int saves = preferences_.SaveCount();
  configuration.SetThrottling(ThrottlingType::Custom);
  configuration.SetForceAccountSyncError(true);
  configuration.SetGlobalFriends(false);
  configuration.SetMetagameThrottlingVariance(0.75f);
  EXPECT_EQ(preferences_.SaveCount(), saves + 4);  // each setter saves at once
  // Custom is stored as its enumerator value, 1, replacing the 2 written at the start.
  EXPECT_EQ(preferences_.GetInt("throttling"), 1);
  EXPECT_EQ(preferences_.GetInt("force_account_sync_error"), 1);
  EXPECT_EQ(preferences_.GetInt("global_friends"), 0);
  EXPECT_EQ(preferences_.GetFloat("metagame_throttling_variance"), 0.75f);
  EXPECT_TRUE(IsCustomThrottlingEnabled(configuration));
}

TEST_F(DebugRuntimeConfigurationTest, AnUnknownStoredThrottlingReadsAsDisabled) {
  // The enumerators are 0, 1 and 2, so 7 matches none of them.
  preferences_.SetInt("throttling", 7);
  EXPECT_EQ(DebugRuntimeConfiguration(preferences_).Throttling(), ThrottlingType::Disabled);
}

TEST_F(DebugRuntimeConfigurationTest, StoredOverridesHoldFromTheStartAndAcrossLogins) {
  preferences_.SetString("debug_rc_overrides", R"({"EnableAds": true})");
  DebugRuntimeConfiguration configuration(preferences_);
  EXPECT_TRUE(configuration.RemoteConfig()->EnableAds());
  // Subscribed after the constructor has installed its own record, which is why exactly one
  // install is expected below.
  Installs installs(configuration);
  configuration.UpdateRemoteConfiguration(Reply(R"({"EnableAds": false, "PingTTL": 60})"));
  EXPECT_TRUE(configuration.RemoteConfig()->EnableAds());
  EXPECT_EQ(configuration.RemoteConfig()->PingTTL(), 60.0f);
  ASSERT_EQ(installs.records.size(), 1u);
  // The event carries the merged record that is now current, not the reply passed in.
  EXPECT_EQ(installs.records[0], configuration.RemoteConfig());

  // Reset keeps the merged values until the next login replaces the record.
  configuration.Overrider().Reset();
  EXPECT_FALSE(preferences_.HasKey("debug_rc_overrides"));
  EXPECT_TRUE(configuration.RemoteConfig()->EnableAds());
  // This reply brings its own payload, without the values merged earlier, and no override is
  // stored any more, so its false takes effect.
  configuration.UpdateRemoteConfiguration(Reply(R"({"EnableAds": false})"));
  EXPECT_FALSE(configuration.RemoteConfig()->EnableAds());
}

TEST_F(DebugRuntimeConfigurationTest, MergingChangesTheGivenRecordsPayloadInPlace) {
  preferences_.SetString("debug_rc_overrides", R"({"PingTTL": 5})");
  DebugRuntimeConfiguration configuration(preferences_);
  const RemoteConfigPtr reply = Reply(R"({"PingTTL": 60, "EnableHints": true})");
  configuration.UpdateRemoteConfiguration(reply);
  // The merge wrote 5 over the reply's 60 in the payload that the reply still shares.
  EXPECT_EQ((*reply->RawPayload())["PingTTL"], 5);
  EXPECT_EQ(reply->PingTTL(), 60.0f);  // the values of a record never change
  EXPECT_EQ(configuration.RemoteConfig()->PingTTL(), 5.0f);
  // A key without an override passes through the merge unchanged.
  EXPECT_TRUE(configuration.RemoteConfig()->EnableHints());
}

TEST_F(DebugRuntimeConfigurationTest, SetOverrideStoresAndAppliesAtOnce) {
  DebugRuntimeConfiguration configuration(preferences_);
  RemoteConfigOverrider& overrider = configuration.Overrider();
  overrider.SetOverride("MinimumMatchesToShowAds", -1);
  // The second call must read the first override back from the preferences and keep it; the stored
  // text checked below contains both.
  overrider.SetOverride("Rating", Json{{"MaxRequests", 1}});
  EXPECT_EQ(configuration.RemoteConfig()->MinimumMatchesToShowAds(), -1);
  EXPECT_EQ(configuration.RemoteConfig()->Rating().MaxRequests(), 1);
  EXPECT_EQ(overrider.ReadOverrides(), Json::parse(R"({"MinimumMatchesToShowAds": -1, "Rating": {"MaxRequests": 1}})"));
  // A new configuration over the same preferences forces them again.
  EXPECT_EQ(DebugRuntimeConfiguration(preferences_).RemoteConfig()->MinimumMatchesToShowAds(), -1);
}

TEST_F(DebugRuntimeConfigurationTest, GetValueReadsTheCurrentRecordByName) {
  DebugRuntimeConfiguration configuration(preferences_);
  const RemoteConfigOverrider& overrider = configuration.Overrider();
  EXPECT_EQ(overrider.GetValue<bool>("EnableOffers"), true);
  EXPECT_EQ(overrider.GetValue<float>("PingTTL"), 1200.0f);
  EXPECT_EQ(overrider.GetValue<std::string>("FallbackLanguage"), "en-US");
  // The key exists but its list has no value, so the result is empty instead of an exception.
  EXPECT_EQ(overrider.GetValue<TextList>("MailboxInboxMailTypes"), std::nullopt);
  EXPECT_EQ(overrider.GetValue<RatingRemoteConfiguration>("Rating")->MaxRequests(), 6);
  EXPECT_THROW(overrider.GetValue<bool>("NoSuchKey"), std::invalid_argument);
  // The key is known, but its value is neither an int32_t nor an optional one; a bool is not
  // converted.
  EXPECT_THROW(overrider.GetValue<int32_t>("EnableOffers"), std::invalid_argument);
}

TEST_F(DebugRuntimeConfigurationTest, UnreadableStoredOverridesAreIgnored) {
  // Deep nesting must not drive the recursion of the merge and its copies.
  const std::string deep = R"({"EnableAds": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // Three ways to be rejected: text cut off mid-array, valid JSON that is an array, and an object
  // whose brackets balance but nest 100000 deep. Each pass overwrites the text stored by the one
  // before.
  for (const std::string& stored : {std::string("[1, 2"), std::string("[1, 2]"), deep}) {
    // Shortened so that a failure doesn't print the roughly 200000 characters of the deep case.
    SCOPED_TRACE(stored.substr(0, 20));
    preferences_.SetString("debug_rc_overrides", stored);
    DebugRuntimeConfiguration configuration(preferences_);
    // Construction still succeeds and leaves a record equal to the defaults; not even the
    // "EnableAds" key of the deep text is applied.
    EXPECT_EQ(*configuration.RemoteConfig(), RemoteConfig());
    EXPECT_EQ(configuration.Overrider().ReadOverrides(), Json::object());
  }
}

}  // namespace
}  // namespace core
