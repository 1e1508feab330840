/*
 * Checks how a RemoteConfig is built from JSON, compared and turned back into text, and how the
 * inbox popup's date window is worked out. Expected records come from kDefaults, a JSON text held
 * apart from the key macros: tests parse it, replace single members and compare the result with
 * ValuesToJson. CollectLeaves walks that same text to drive one read per leaf, with Changed or
 * Specials supplying the value sent. The RemoteConfigTest fixture installs a recording sink as the
 * logger before a test body runs, so warnings can be asserted as text. The date tests need no
 * fixture and build their popups through setters.
 */
#include "core/config/remote_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/logging/logger.h"

namespace core {
namespace {

using namespace std::chrono;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Every key with its default, written out by hand from the key tables: a typo
// in a name or a default in the record shows up as a difference here.
constexpr const char* kDefaults = R"({
  "EnableRemoteBundles": false, "EnableEvents": false, "EnableSocial": false, "EnableTournaments": false,
  "EnableSkins": false, "EnableConsumables": false, "EnableOffers": true, "EnableDeals": true,
  "EnableShopBags": true, "EnableShopCoins": true, "EnableShopGems": true, "EnableGemsPromotion": true,
  "EnableMaxedOutCards": false, "EnableAds": false, "EnableFreeStringsVideoReward": true,
  "EnableFreeCoinsVideoReward": true, "EnableRestartOnErrors": true, "EnableRestartOnForceDisconnect": true,
  "EnableStrokeTypeIndicator": false, "EnableTournamentRankUpAnimation": false, "EnableCustomRegions": false,
  "EnableCustomerSupport": false, "EnableInboxNews": true, "EnableInboxClaims": true, "EnableInbox": false,
  "EnableReplay": false, "EnableDeckCharacter": false, "EnableFullBagsPopup": true,
  "EnableGooglePlaySync": false, "EnableAppleIdSync": false, "EnableGameCenterSync": false,
  "EnableFacebookSync": true, "EnableHints": false, "EnableRedeem": false, "EnableLocalization": true,
  "EnableLanguages": ["pt-BR", "en-US"], "FallbackLanguage": "en-US",
  "MinimumMatchesToUnlockShop": 1, "MinimumMatchesToShowRemoteOffers": 1, "MinimumMatchesToShowAds": 1,
  "MinimumMatchesToShowAutomaticPopupOffers": 0, "DisableDefaultStrokeTypeIndicatorAtTour": 2147483647,
  "TournamentEventPopupMinTour": 3, "TournamentFaqSectionId": "265", "NylonStringsThreshold": 10,
  "TotalStringsThreshold": 10, "TimeToAllowCancelMatchmaking": 3.0, "VibrateOnMatchFoundAfterElapsedTime": 5,
  "GameplayLatencySamplingPeriod": 1000, "MailboxInboxMailTypes": null, "PingTTL": 1200.0,
  "PingBackOffDelay": 2.0, "PingBackOffMaxDelay": 12.0, "VeskelConnectionTimeout": 10,
  "VeskelConnectionRetries": 0, "MaxMetagameLagToleranceForWifiPopup": 1.5, "MetagameHealthcheckPeriod": 10.0,
  "MetagameHealthcheckEnabled": true, "MetagameForceDisconnectOnBackground": false,
  "MetagameForceDisconnectionThreshold": 60, "MetagameHealthcheckThreshold": 5,
  "PiggyBank": {"DefaultMaxResets": 1, "Enabled": true, "MaxResetsPerLevel": {}},
  "BagsSpeedUp": {"ChestAdsLimit": 0, "DailyAdsLimit": 0, "Enable": false, "SpeedUpInMinutes": 0},
  "InboxPopup": {"MessageId": null, "Starts": null, "Ends": null, "MinTourId": null,
                 "TitleKey": "inbox_popup_new_update", "MessageKey": "build_popup_update_description",
                 "ButtonKey": "button_got_it", "TriggerNews": true},
  "Premium": {"Enabled": false, "Group": ""},
  "Rating": {"FirstRatingMinWins": 2, "MaxRequests": 6, "RatingWinMultiplier": 10},
  "ChampionBadge": {"Enabled": false, "Group": ""},
  "Gameplay": {
    "UseJoystick": false,
    "InputConfiguration": {"LengthInMin": 0.4, "LengthInMax": 1.5, "DurationInMax": 0.8, "KT": 3.0, "KL": 40.0},
    "Onboarding": {"EnableLearnToShootTargetTutorial": true, "ReducedArenaSize": false},
    "Barriers": {"UseBarriers": false, "Mirrored": false, "UnitSize": {"x": [0.0], "y": [0.0], "z": [0.0]},
                 "Instances": []},
    "PowerUps": {"Enabled": false},
    "CharacterStats": {"BaseAgility": 0.114}
  },
  "EnableNativeRatingPopup": false, "EnableNativeSoftRatingPopup": false, "EnableCustomRatingPopup": false,
  "EnableCustomSoftRatingPopup": true,
  "MainHub": {"MenuArenaOverrideId": ""},
  "QualitySettings": {"DisableArenaObjectsList": [], "EnableArenaVideoQualityRequirement": 2},
  "LoadingForceCompletionTime": 0.5, "DisableGoogleMapping": false, "EnableFriendlyMatchTourSelection": true,
  "OrvoRemoteActions": {"audienceFeatureEnabled": false, "enabled": false, "apiToken": null, "rules": null}
})";

// Parses a new tree on each call, so a test may overwrite members of its copy without affecting
// the next caller.
Json Defaults() { return Json::parse(kDefaults); }

}  // namespace

// Failures show the values, not the bytes.
void PrintTo(const RemoteConfig& record, std::ostream* out) { *out << record.ValuesToJson().dump(); }

namespace {

// Lists the names of the top level only, in iteration order. Nested sections are not entered, so a
// section counts as one name.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

class RemoteConfigTest : public ::testing::Test {
 protected:
  // Runs before each test body. The same level switch goes to the Logger and to the logger's
  // configuration, so both work from the Warning level set here.
  void SetUp() override {
    auto level_switch = LoggerFactory::CreateLoggingLevelSwitch(LogEventLevel::Warning);
    Logger::SetLoggingLevelSwitch(level_switch);
    Logger::Install(LoggerFactory::CreateLoggerConfiguration(level_switch).WriteTo(sink_).CreateLogger());
  }
  // The logger is set through a static call and would outlast the fixture. Installing null keeps
  // this test's sink from staying in use when the next test starts.
  void TearDown() override { Logger::Install(nullptr); }

  // Joins the recorded lines, each ended by a newline. With nothing recorded the result is the
  // empty string, which the IsEmpty check relies on.
  std::string LogText() const {
    std::string text;
    for (const std::string& line : sink_->Lines()) text += line + "\n";
    return text;
  }

  // The framework builds a new fixture object for each test, so this sink starts empty every time
  // and lines from one test cannot satisfy another.
  std::shared_ptr<RecordingLogSink> sink_ = std::make_shared<RecordingLogSink>();
};

TEST_F(RemoteConfigTest, EveryKeyHasItsDefaultInDeclaredOrder) {
  const RemoteConfig defaults;
  // Counts top-level keys only: PiggyBank adds one, not one for each of its members. A key added
  // to DP_REMOTE_CONFIG_KEYS needs this number and kDefaults changed with it.
  EXPECT_EQ(RemoteConfig::KeyNames().size(), 78u);
  // Compares the name sequences on their own, so a key in the wrong place fails here with a short
  // list rather than two whole records.
  EXPECT_EQ(Keys(defaults.ValuesToJson()), Keys(Defaults()));
  // The text says 0.114 where the field holds 0.114f. Plain widening of that float to double gives
  // a slightly different number, so this equality needs ValuesToJson to give back the short
  // decimal value.
  EXPECT_EQ(defaults.ValuesToJson(), Defaults());
  EXPECT_TRUE(defaults.EnableOffers());
  EXPECT_FALSE(defaults.EnableAds());
  EXPECT_EQ(defaults.PingTTL(), 1200.0f);
  EXPECT_EQ(defaults.Gameplay().CharacterStats().BaseAgility(), 0.114f);
  EXPECT_EQ(defaults.RawPayload(), nullptr);
  EXPECT_EQ(defaults.ToString(), "");
}

// A value of the same JSON kind that differs from `value`.
Json Changed(const Json& value) {
  if (value.is_boolean()) return !value.get<bool>();
  // Steps down rather than up because one default is the largest int32_t: 2147483647 becomes
  // 2147483646, which still fits. Adding one would leave the range, and the record would keep its
  // default.
  if (value.is_number_integer()) return value.get<int64_t>() - 1;
  if (value.is_number_float()) return value.get<double>() + 0.5;
  if (value.is_string()) return value.get<std::string>() + "x";
  // Sends a list of one element made from the first: ["pt-BR", "en-US"] becomes ["pt-BRx"]. The
  // shorter length also shows that a list sent replaces the default list instead of being merged
  // into it.
  if (value.is_array() && !value.empty()) return Json::array({Changed(value[0])});
  return nullptr;  // no kind to follow: the caller's table gives the value
}

// Values for the keys whose default is absent or empty, with what the record
// then shows (the token masked).
struct Special {
  // The value placed in the payload at the leaf.
  Json sent;
  // The value ValuesToJson must then give. It differs from sent where the token is masked and
  // where a barrier sent in part is filled up with defaults.
  Json shown;
};
// Keyed by the JSON pointer text of a leaf, which must match the walk's pointer exactly. Both
// CollectLeaves and the read test look entries up here. In the braced values {{"2", 3}} makes an
// object, since its one element is a pair starting with a string, while {4, 5} makes an array.
const std::map<std::string, Special>& Specials() {
  static const std::map<std::string, Special> specials{
      {"/MailboxInboxMailTypes", {{"claim:resource"}, {"claim:resource"}}},
      {"/PiggyBank/MaxResetsPerLevel", {{{"2", 3}}, {{"2", 3}}}},
      {"/InboxPopup/MessageId", {"m1", "m1"}},
      {"/InboxPopup/Starts", {"2024-01-01T00:00:00Z", "2024-01-01T00:00:00Z"}},
      {"/InboxPopup/Ends", {"2024-02-01T00:00:00Z", "2024-02-01T00:00:00Z"}},
      {"/InboxPopup/MinTourId", {"tour_3", "tour_3"}},
      {"/Gameplay/Barriers/Instances",
       {Json::parse(R"([{"Quantity": [2]}])"),
        Json::parse(R"([{"Placement": null, "Quantity": [2], "Rotation": [0.0], "Reflection": [0.0]}])")}},
      {"/QualitySettings/DisableArenaObjectsList", {{4, 5}, {4, 5}}},
      {"/OrvoRemoteActions/apiToken", {"t0k3n", "***"}},
      {"/OrvoRemoteActions/rules",
       {Json::parse(R"({"12": {"enabled": false}})"), Json::parse(R"({"12": {"enabled": false}})")}},
  };
  return specials;
}

// Gathers the pointers of all values to be tested, going down through objects and extending the
// pointer by one name per level, as in /Gameplay/CharacterStats/BaseAgility.
void CollectLeaves(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& leaves) {
  // A path listed in Specials is a leaf even when it is an object. MaxResetsPerLevel defaults to
  // {}, so without this test the walk would enter it, find no members and leave that key
  // unchecked.
  if (value.is_object() && !Specials().contains(at.to_string())) {
    for (const auto& [key, member] : value.items()) CollectLeaves(member, at / key, leaves);
  } else {
    leaves.push_back(at);
  }
}

TEST_F(RemoteConfigTest, EveryKeyIsReadFromTheMemberOfItsExactName) {
  std::vector<Json::json_pointer> leaves;
  CollectLeaves(Defaults(), Json::json_pointer(), leaves);
  // Each pass sends a single member, so a failure points to one key, and the trace names its path.
  for (const Json::json_pointer& leaf : leaves) {
    SCOPED_TRACE(leaf.to_string());
    Json sent = Changed(Defaults()[leaf]);
    Json shown = sent;
    if (const auto special = Specials().find(leaf.to_string()); special != Specials().end()) {
      sent = special->second.sent;
      shown = special->second.shown;
    }
    // Changed gives null for a default that is null or an empty list. A new key of that kind
    // without an entry in Specials stops the test here instead of passing without a real value
    // sent.
    ASSERT_FALSE(sent.is_null());
    Json payload = Json::object();
    // Indexing by pointer creates the parents that are missing: for /PiggyBank/Enabled the payload
    // becomes {"PiggyBank": {"Enabled": false}}.
    payload[leaf] = sent;
    Json expected = Defaults();
    expected[leaf] = shown;
    const auto record = RemoteConfig::FromJson(payload);
    ASSERT_NE(record, nullptr);
    // Compares the whole record, not just the leaf, so a value that lands under a second key or
    // disturbs a neighbour fails as well.
    EXPECT_EQ(record->ValuesToJson(), expected);
  }
  // Checked after all leaves: well-typed values must not cause a single warning.
  EXPECT_THAT(LogText(), IsEmpty());
}

TEST_F(RemoteConfigTest, AnEmptyObjectGivesTheDefaultsAndKeepsThePayload) {
  const auto record = RemoteConfig::FromJson(Json::object());
  ASSERT_NE(record, nullptr);
  // Holds although one side has a payload and the other has none, because equality looks at values
  // only.
  EXPECT_EQ(*record, RemoteConfig());
  ASSERT_NE(record->RawPayload(), nullptr);
  EXPECT_EQ(*record->RawPayload(), Json::object());
  EXPECT_EQ(record->ToString(), "{}");
}

TEST_F(RemoteConfigTest, ThePayloadIsTheVeryObjectGiven) {
  auto payload = std::make_shared<Json>(Json::parse(R"({"EnableAds": true, "SomethingNew": [1, 2]})"));
  const auto record = RemoteConfig::FromJson(payload);
  ASSERT_NE(record, nullptr);
  // Compares the pointers, not the contents. An equal copy would fail, and later merges into the
  // payload would then not reach the caller's object.
  EXPECT_EQ(record->RawPayload(), payload);
  EXPECT_TRUE(record->EnableAds());
  // The unknown member has no effect but stays in the text form.
  RemoteConfig expected;
  expected.SetEnableAds(true);
  EXPECT_EQ(*record, expected);
  EXPECT_EQ(record->ToString(), R"({"EnableAds":true,"SomethingNew":[1,2]})");
}

TEST_F(RemoteConfigTest, ASectionSentInPartKeepsTheDefaultsOfItsOtherMembers) {
  const auto record = RemoteConfig::FromJson(Json::parse(R"({"PiggyBank": {"Enabled": false}})"));
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->PiggyBank().Enabled());
  EXPECT_EQ(record->PiggyBank().DefaultMaxResets(), 1);
  EXPECT_TRUE(record->PiggyBank().MaxResetsPerLevel().empty());
  RemoteConfig expected;
  // Name() hands out a const reference for a section, so a nested value is changed by filling a
  // section object and setting it whole.
  PiggyBankRemoteConfiguration piggy_bank;
  piggy_bank.SetEnabled(false);
  expected.SetPiggyBank(piggy_bank);
  EXPECT_EQ(*record, expected);
}

TEST_F(RemoteConfigTest, NamesAreCaseSensitive) {
  // Both values differ from their defaults (EnableAds is false, PiggyBank.Enabled is true), so a
  // match that ignored case would show up in the comparison.
  const auto record = RemoteConfig::FromJson(Json::parse(R"({"enableads": true, "piggybank": {"Enabled": false}})"));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(*record, RemoteConfig());
}

TEST_F(RemoteConfigTest, NumbersAreConvertedToTheKeysTypes) {
  // Covers an integer read into a float, a negative count taken without clamping, 2.0 read into an
  // int32_t as 2, and an empty list, which replaces the two default languages rather than counting
  // as not sent.
  const auto record = RemoteConfig::FromJson(
      Json::parse(R"({"PingTTL": 60, "MinimumMatchesToShowAds": -1, "VeskelConnectionTimeout": 2.0,
                      "EnableLanguages": []})"));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->PingTTL(), 60.0f);
  EXPECT_EQ(record->MinimumMatchesToShowAds(), -1);
  EXPECT_EQ(record->VeskelConnectionTimeout(), 2);
  EXPECT_TRUE(record->EnableLanguages().empty());
}

TEST_F(RemoteConfigTest, AnUnusableMemberKeepsItsDefaultAndTheWarningNamesOnlyTheKey) {
  // 1e20 is beyond int32_t and 1e300 beyond float. One wrong element, the 7, voids the whole
  // language list. Inside Gameplay the fault stays local: UseJoystick is still taken while
  // BaseAgility keeps 0.114.
  const auto record = RemoteConfig::FromJson(Json::parse(R"({
    "EnableAds": "yes-please", "PingTTL": "soon", "VeskelConnectionRetries": 1e20, "PingBackOffDelay": 1e300,
    "EnableLanguages": ["en-US", 7], "PiggyBank": 3, "InboxPopup": null, "FallbackLanguage": null,
    "Gameplay": {"UseJoystick": true, "CharacterStats": {"BaseAgility": "fast"}},
    "OrvoRemoteActions": {"apiToken": 424242, "rules": [1]}
  })"));
  ASSERT_NE(record, nullptr);
  RemoteConfig expected;
  GameplayRemoteConfiguration gameplay;
  gameplay.SetUseJoystick(true);
  expected.SetGameplay(gameplay);
  EXPECT_EQ(*record, expected);
  const std::string log = LogText();
  for (const char* key :
       {"EnableAds", "PingTTL", "VeskelConnectionRetries", "PingBackOffDelay", "EnableLanguages", "PiggyBank",
        "Gameplay.CharacterStats.BaseAgility", "OrvoRemoteActions.apiToken", "OrvoRemoteActions.rules"}) {
    // Looks for the key together with its quotes, so EnableAds cannot be matched by a longer name.
    // Members of sections are logged with their dotted path.
    EXPECT_THAT(log, HasSubstr(std::string("\"key\":\"") + key + "\"")) << key;
  }
  // Null is "not sent", not an error.
  EXPECT_THAT(log, Not(HasSubstr("InboxPopup")));
  EXPECT_THAT(log, Not(HasSubstr("FallbackLanguage")));
  EXPECT_THAT(log, Not(HasSubstr("424242")));
  EXPECT_THAT(log, Not(HasSubstr("yes-please")));
}

TEST_F(RemoteConfigTest, OnlyAJsonObjectMakesARecord) {
  EXPECT_EQ(RemoteConfig::FromJson(Json::array()), nullptr);
  EXPECT_EQ(RemoteConfig::FromJson(Json()), nullptr);
  // The argument is typed as a shared_ptr to pick the pointer overload; a bare nullptr could
  // convert to either parameter type. The line above passes a JSON null through the other
  // overload.
  EXPECT_EQ(RemoteConfig::FromJson(std::shared_ptr<Json>()), nullptr);
}

TEST_F(RemoteConfigTest, TextFormsNeverShowServiceTokens) {
  // Extra is not a known key, and its secrets sit in objects within an array, so ToString must
  // mask at depth and outside the key table. The names clientSecret and Password also need a match
  // inside a name and in any case.
  const auto record = RemoteConfig::FromJson(Json::parse(R"({
    "OrvoRemoteActions": {"enabled": true, "apiToken": "s3cr3t-value"},
    "Extra": [{"clientSecret": "hidden-1"}, {"Password": "hidden-2"}]
  })"));
  ASSERT_NE(record, nullptr);
  // The accessor still returns the real token; masking applies to the text forms alone.
  EXPECT_EQ(record->OrvoRemoteActions().apiToken(), "s3cr3t-value");
  for (const std::string& text : {record->ToString(), record->ValuesToJson().dump()}) {
    EXPECT_THAT(text, Not(HasSubstr("s3cr3t-value")));
    EXPECT_THAT(text, Not(HasSubstr("hidden-")));
    EXPECT_THAT(text, HasSubstr(R"("apiToken":"***")"));
  }
  // The payload object itself is left as sent.
  EXPECT_EQ((*record->RawPayload())["OrvoRemoteActions"]["apiToken"], "s3cr3t-value");
}

TEST_F(RemoteConfigTest, RulesSwitchOffOnlyWhereAnEntrySaysSo) {
  RCConfig settings;
  // The rules are absent here, not merely empty, and a rule is on in that case too.
  EXPECT_TRUE(settings.IsRuleEnabled("1"));
  const auto record = RemoteConfig::FromJson(
      Json::parse(R"({"OrvoRemoteActions": {"rules": {"1": {"enabled": false}, "2": {"enabled": true}}}})"));
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->OrvoRemoteActions().IsRuleEnabled("1"));
  EXPECT_TRUE(record->OrvoRemoteActions().IsRuleEnabled("2"));
  // An id with no entry counts as on, even though the rules are present.
  EXPECT_TRUE(record->OrvoRemoteActions().IsRuleEnabled("3"));
}

// ---- the inbox popup's window

DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
  // The calendar date is turned into days since the epoch and the time of day added. The arguments
  // are not checked, so callers must pass a real date.
  return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

// The message id is filled in so that HasMessage holds and only the dates vary between tests.
// Leaving out ends means the popup has no end.
InboxPopupRemoteConfiguration Popup(OptionalText starts, OptionalText ends = std::nullopt) {
  InboxPopupRemoteConfiguration popup;
  popup.SetMessageId("news-1");
  popup.SetStarts(std::move(starts));
  popup.SetEnds(std::move(ends));
  return popup;
}

TEST(InboxPopupDatesTest, DatesParseWithTheExactPatternAndAreUniversalTime) {
  struct Case {
    const char* text;
    // None means that the text must be refused.
    std::optional<DateTime> date;
  };
  // An offset is subtracted to reach UTC: 10:00 at +02:00 is 08:00, and 00:15 at -01:30 is 01:45.
  // The refused texts each break one thing, such as a space for the T, missing seconds, a
  // fraction, 29 February in a common year, hour 24, a zone without its colon, or trailing text.
  const Case cases[] = {
      {"2024-03-01T10:00:00", Utc(2024, 3, 1, 10, 0, 0)},  // no zone: UTC
      {"2024-03-01T10:00:00Z", Utc(2024, 3, 1, 10, 0, 0)},
      {"2024-03-01T10:00:00+02:00", Utc(2024, 3, 1, 8, 0, 0)},
      {"2024-03-01T00:15:00-01:30", Utc(2024, 3, 1, 1, 45, 0)},
      {"2024-02-29T23:59:59Z", Utc(2024, 2, 29, 23, 59, 59)},
      {"9999-12-31T23:59:59Z", Utc(9999, 12, 31, 23, 59, 59)},
      {"0001-01-01T00:00:00Z", Utc(1, 1, 1, 0, 0, 0)},
      {"2024-03-01 10:00:00", std::nullopt},
      {"2024-03-01T10:00", std::nullopt},
      {"2024-03-01T10:00:00.5Z", std::nullopt},
      {"2023-02-29T10:00:00", std::nullopt},
      {"2024-03-01T24:00:00", std::nullopt},
      {"2024-03-01T10:00:00+0200", std::nullopt},
      {"2024-03-01T10:00:00Zjunk", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Every text goes through Starts and then Ends, so the two accessors are held to the same
    // parsing rules.
    EXPECT_EQ(Popup(c.text).StartDate(), c.date);
    EXPECT_EQ(Popup(std::nullopt, c.text).EndDate(), c.date);
  }
}

TEST(InboxPopupDatesTest, WithoutBoundsTheMessageIsDueAtAnyTime) {
  // Uses both forms of a missing bound: Starts is absent and Ends is an empty string.
  const InboxPopupRemoteConfiguration popup = Popup(std::nullopt, "");
  EXPECT_TRUE(popup.HasMessage());
  // The extreme instants stand for open ends, so a plain comparison with now works without a
  // separate case for a missing bound.
  EXPECT_EQ(popup.StartDate(), DateTime::min());
  EXPECT_EQ(popup.EndDate(), DateTime::max());
  EXPECT_TRUE(popup.IsWithinWindow(Utc(1990, 1, 1, 0, 0, 0)));
  EXPECT_TRUE(popup.IsWithinWindow(Utc(2200, 1, 1, 0, 0, 0)));
  EXPECT_FALSE(InboxPopupRemoteConfiguration().HasMessage());
  // An id that is present but empty must count as no message, just like an absent one.
  InboxPopupRemoteConfiguration empty_id;
  empty_id.SetMessageId("");
  EXPECT_FALSE(empty_id.HasMessage());
}

TEST(InboxPopupDatesTest, TheWindowIncludesBothBoundsAndAFaultyDateClosesIt) {
  const InboxPopupRemoteConfiguration popup = Popup("2024-03-01T10:00:00Z", "2024-03-02T10:00:00Z");
  // The four instants lie on the bounds and one second outside them, which pins both ends as
  // inclusive.
  EXPECT_FALSE(popup.IsWithinWindow(Utc(2024, 3, 1, 9, 59, 59)));
  EXPECT_TRUE(popup.IsWithinWindow(Utc(2024, 3, 1, 10, 0, 0)));
  EXPECT_TRUE(popup.IsWithinWindow(Utc(2024, 3, 2, 10, 0, 0)));
  EXPECT_FALSE(popup.IsWithinWindow(Utc(2024, 3, 2, 10, 0, 1)));
  // Ends is absent here, so the faulty start alone closes the window. Treating it as missing would
  // leave the popup open at any time.
  EXPECT_FALSE(Popup("tomorrow").IsWithinWindow(Utc(2024, 3, 1, 10, 0, 0)));
}

}  // namespace
}  // namespace core
