// Transport choice, transport settings and the stored gameplay tolerances.

#include <gtest/gtest.h>

#include "core/json/json_object_extensions.h"
#include "match/networking/api.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/networking_config.h"
#include "platform/legacy_net/network_transport.h"

namespace networking {
namespace {

using Json = nlohmann::ordered_json;

// Digits are taken as the enum value itself, unchecked against the named transports: "7" gives API
// 7, which the client factories refuse later. Names match whatever their letter case in the
// spellings tried here.
TEST(APIExtensions, ChoosesTheTransportByNameOrNumber) {
  struct Case {
    const char* value;
    int32_t api;
  };
  const Case cases[] = {{"", 2},  {"legacynet", 1}, {"LegacyNet", 1}, {"UDPLIBRARY", 2}, {"MultiplayerPackage", 0},
                        {"0", 0}, {"1", 1},         {"7", 7}};
  for (const Case& c : cases) EXPECT_EQ(static_cast<int32_t>(APIExtensions::Get(c.value)), c.api) << c.value;
  // A sign, a decimal point or a leading space is refused just like an unknown name, and
  // 99999999999 is refused because it does not fit 32 bits.
  for (const char* bad : {"foo", "-1", "1.0", " 1", "99999999999"}) {
    EXPECT_THROW(APIExtensions::Get(bad), std::invalid_argument) << bad;
  }
}

TEST(APIExtensions, AMissingOrNullConnectionApiSelectsTheDefault) {
  const Json null_member = {{"connectionAPI", nullptr}};
  const Json no_member = Json::object();
  const Json empty = {{"connectionAPI", ""}};
  const Json legacy = {{"connectionAPI", "legacynet"}};
  // A default-constructed Json holds null, so this is a JSON null, distinct from the null pointer
  // passed first below.
  const Json null_object;
  EXPECT_EQ(APIExtensions::Get(nullptr), API::UdpLibrary);
  EXPECT_EQ(APIExtensions::Get(&null_object), API::UdpLibrary);
  EXPECT_EQ(APIExtensions::Get(&null_member), API::UdpLibrary);
  EXPECT_EQ(APIExtensions::Get(&no_member), API::UdpLibrary);
  EXPECT_EQ(APIExtensions::Get(&empty), API::UdpLibrary);
  EXPECT_EQ(APIExtensions::Get(&legacy), API::LegacyNet);
  // The member is read as text: a number counts as its digits.
  const Json number = {{"connectionAPI", 1}};
  EXPECT_EQ(APIExtensions::Get(&number), API::LegacyNet);
  const Json seven = {{"connectionAPI", "7"}};
  EXPECT_EQ(static_cast<int32_t>(APIExtensions::Get(&seven)), 7);
  // Null means the default, but a wrong shape throws: an object cannot be read as text, and an
  // array has no members to look in.
  const Json nested = {{"connectionAPI", Json::object()}};
  EXPECT_THROW(APIExtensions::Get(&nested), core::JsonError);
  const Json not_an_object = Json::array();
  EXPECT_THROW(APIExtensions::Get(&not_an_object), core::JsonError);
  EXPECT_EQ(APIExtensions::Name(API::LegacyNet), "LegacyNet");
  EXPECT_EQ(APIExtensions::Name(static_cast<API>(7)), "7");
}

TEST(NetworkingConfig, TakesTheServerDefinesThenTheOverridesCutToWidth) {
  const NetworkingConfig defaults;
  const LegacyNetHostTopology topology = defaults.GetLegacyNetConfig();
  EXPECT_EQ(topology.MaxDefaultConnections, 32);
  EXPECT_EQ(topology.DefaultConfig.Channels,
            (std::vector<LegacyNetChannel>{LegacyNetChannel::ReliableSequenced, LegacyNetChannel::Unreliable}));
  EXPECT_EQ(topology.DefaultConfig.PingTimeoutMs, 500u);
  EXPECT_EQ(topology.DefaultConfig.DisconnectTimeoutMs, 4000u);
  EXPECT_EQ(topology.DefaultConfig.MaxConnectionAttempt, 10);
  EXPECT_EQ(defaults.GetUdpLibraryConfig(), UdpLibraryConfig{});

  TransportDefines defines;
  defines.sendDelay = 7;
  defines.ackDelay = 40;
  // The overrides leave sendDelay and ackDelay alone, so the defines' 7 and 40 reach the result.
  // Three of these four values do not fit their fields and are cut, not refused.
  const Json overrides = {{"disconnectTimeout", 8000},
                          {"maxConnectionAttempt", 266},
                          {"maxSentMessageQueueSize", 70000},
                          {"pingTimeout", -1}};
  const LegacyNetConnectionConfig legacy = NetworkingConfig(defines, &overrides).GetLegacyNetConfig().DefaultConfig;
  EXPECT_EQ(legacy.DisconnectTimeoutMs, 8000u);
  EXPECT_EQ(legacy.MaxConnectionAttempt, 10);  // 266 cut to 8 bits
  // The field keeps 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(legacy.MaxSentMessageQueueSize, 70000 - 65536);
  EXPECT_EQ(legacy.PingTimeoutMs, 0xFFFFFFFFu);
  EXPECT_EQ(legacy.AckDelayMs, 40u);
  EXPECT_EQ(legacy.SendDelayMs, 7u);
  // The UDP settings do not follow the disconnectTimeout override: the 8000 goes to the legacy
  // settings, and this value is 10000.
  EXPECT_EQ(NetworkingConfig(defines, &overrides).GetUdpLibraryConfig().DisconnectTimeout, 10000);
}

// Building settings sets up the process's legacy layer, once: later settings of the layer are refused.
TEST(NetworkingConfig, TheFirstSettingsObjectSetsUpTheLegacyLayerOnce) {
  const NetworkingConfig config;
  // The layer's setup is process-wide, so these values hold here even if an earlier test built the
  // first NetworkingConfig.
  const legacy_net::GlobalConfig expected{legacy_net::ReactorModel::kFixRateReactor, 1};
  EXPECT_EQ(legacy_net::NetworkTransport::Global(), expected);
  // Init reports a refused setup by returning false and leaves the earlier values in place.
  EXPECT_FALSE(legacy_net::NetworkTransport::Init({legacy_net::ReactorModel::kSelectReactor, 50}));
  const NetworkingConfig later;
  EXPECT_EQ(legacy_net::NetworkTransport::Global(), expected);
}

TEST(NetworkingConfig, AnOverrideThatIsNotAnIntegerFailsTheConstruction) {
  // Excess width is cut, but a wrong type throws: digits as text, a fraction, a boolean, an
  // integer beyond the signed 64-bit range, or an array in place of the object.
  for (const Json& bad : {Json{{"ackDelay", "33"}}, Json{{"ackDelay", 33.5}}, Json{{"resendTimeout", true}},
                          Json{{"ackDelay", 18446744073709551615ull}}, Json::array()}) {
    EXPECT_THROW(NetworkingConfig({}, &bad), std::invalid_argument) << bad.dump();
  }
}

TEST(GameplayRemoteConfig, ADeviceThatNeverReceivedAMatchHasTheDefaults) {
  const engine::Preferences preferences;
  const GameplayRemoteConfig config(preferences);
  EXPECT_EQ(config.MaxTTL(), 2.0f);
  EXPECT_EQ(config.FixedDeltaTime(), 0.016666668f);
  EXPECT_EQ(config.GeneralLatencyTolerance(), 1.0f);
  EXPECT_EQ(config.ReceiveLatencyTolerance(), 0.5f);
  EXPECT_EQ(config.StrokeTimeTolerance(), 0.5f);
  EXPECT_EQ(config.MinStrokeTime(), 0.1f);
}

TEST(GameplayRemoteConfig, MatchDataIsReadStoredAndUsedByLaterMatches) {
  engine::Preferences preferences;
  // Zero is treated by field: maxTTL 0 and fixedDeltaTime -1 give way to the defaults, 2.0 and
  // 0.016666668, while generalLatencyTolerance 0 is kept. A null counts as no value and gives 0.5.
  const Json data = {{"maxTTL", 0},
                     {"fixedDeltaTime", -1},
                     {"generalLatencyTolerance", 0},
                     {"receiveLatencyTolerance", nullptr},
                     {"minStrokeTime", 0.2}};
  const GameplayRemoteConfig from_match(&data, preferences);
  EXPECT_EQ(from_match.MaxTTL(), 2.0f);
  EXPECT_EQ(from_match.FixedDeltaTime(), 0.016666668f);
  EXPECT_EQ(from_match.GeneralLatencyTolerance(), 0.0f);
  EXPECT_EQ(from_match.ReceiveLatencyTolerance(), 0.5f);
  EXPECT_EQ(from_match.MinStrokeTime(), 0.2f);
  EXPECT_EQ(preferences.SaveCount(), 1);

  const GameplayRemoteConfig practice(preferences);
  EXPECT_EQ(practice.MinStrokeTime(), 0.2f);
  EXPECT_EQ(practice.GeneralLatencyTolerance(), 0.0f);
  EXPECT_EQ(preferences.GetFloat("min_stroke_time"), 0.2f);
  // The store holds the value settled on, 2.0, not the 0 that the match sent.
  EXPECT_EQ(preferences.GetFloat("gameplay_max_ttl"), 2.0f);
}

TEST(GameplayRemoteConfig, AMissingObjectGivesTheDefaultsAndBadValuesStoreNothing) {
  engine::Preferences preferences;
  const GameplayRemoteConfig missing(nullptr, preferences);
  EXPECT_EQ(missing.StrokeTimeTolerance(), 0.5f);
  // A separate store, so the emptiness check at the end concerns the failed constructions alone.
  engine::Preferences untouched;
  // 1e300 is a finite double but too large for a float, and "NaN" is refused even as text.
  for (const Json& bad : {Json{{"maxTTL", "two"}}, Json{{"minStrokeTime", 1e300}}, Json{{"maxTTL", "NaN"}},
                          Json{{"strokeTimeTolerance", Json::array()}}, Json::array()}) {
    EXPECT_THROW(GameplayRemoteConfig(&bad, untouched), core::JsonError) << bad.dump();
  }
  // A failed construction leaves no partial set behind for a later match to read.
  EXPECT_TRUE(untouched.Entries().empty());
}

TEST(GameplayRemoteConfig, NumericTextConvertsAsTheCoreGettersDo) {
  engine::Preferences preferences;
  // Blanks around the number are ignored, and minStrokeTime 0 is kept, unlike a maxTTL of 0.
  const Json data = {{"maxTTL", "2.5"}, {"strokeTimeTolerance", " 0.25 "}, {"minStrokeTime", "0"}};
  const GameplayRemoteConfig config(&data, preferences);
  EXPECT_EQ(config.MaxTTL(), 2.5f);
  EXPECT_EQ(config.StrokeTimeTolerance(), 0.25f);
  EXPECT_EQ(config.MinStrokeTime(), 0.0f);
}

TEST(GameplayRemoteConfig, TheSixValueFormTakesTheMinimumStrokeTimeBeforeItsTolerance) {
  // The last two arguments are both floats, so swapping them would compile silently; the unequal
  // values 0.15 and 0.6 make a swap show.
  const GameplayRemoteConfig config(3, 0.02f, 0.9f, 0.4f, 0.15f, 0.6f);
  EXPECT_EQ(config.MinStrokeTime(), 0.15f);
  EXPECT_EQ(config.StrokeTimeTolerance(), 0.6f);
}

}  // namespace
}  // namespace networking
