/*
 * Tests the fill alone against a fixture loader, and the whole download against a fake backend.
 * The fill tests call FillConfigCollection directly and compare the order in which the loader was
 * asked for files. Most download tests go through Load, which queues one answer, makes a new
 * client over the same folder and delivers, so a second Load finds the files that the first one
 * stored. Outcomes are appended to `configs_` and `failures_`, which grow over the loads of one
 * test.
 */
#include "metagame/clients/config_client.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

namespace fs = std::filesystem;
using core::Json;
using testing_support::FakeBackend;

// ---- The fill ----

TEST(FillConfigCollection, FillsInTheDownloadsOrderFromTheNamedFiles) {
  core::ReleaseRuntimeConfiguration runtime;
  testing_support::FixtureConfigLoader loader;
  // The hash is an argument and is not worked out from the files, so a made-up string is enough to
  // show that it is passed on.
  const ConfigCollection configs =
      FillConfigCollection(testing_support::FixtureDownloadableConfigs(), loader, runtime, "HASH");
  // Only the first tour file; the items and bags merged; the shop file never read.
  EXPECT_EQ(loader.Asked(), (std::vector<std::string>{
                                "tours",      "characters", "coaches",       "bags_match",     "bags_rest",
                                "skins",      "leagues",    "packs",         "bots",           "events",
                                "attributes", "quests",     "piggy_bank",    "champion_badge", "reward_track",
                                "premium",    "ads",        "player_config", "matches",        "maxed_card_trade"}));
  EXPECT_EQ(configs.LocalHash(), "HASH");
  EXPECT_EQ(configs.ToursConfig()->GetTourById("Tour2").TourNumber(), 2);
  // Both item files reached the catalogue.
  EXPECT_EQ(configs.ItemsConfig()->GetItemConfig("char_a")->Id(), "char_a");
  EXPECT_EQ(configs.ItemsConfig()->GetItemConfig("coach_1")->Id(), "coach_1");
  EXPECT_EQ(configs.MatchesConfig()->GetPointsToWinMatch("tournamentMatch", "Tour3"), 5);
  // Read once more through the base interface, which has to hand out the same object and the same
  // hash.
  const gameplay_data::IBaseMetagameConfigCollection& shared = configs;
  EXPECT_EQ(shared.ItemsConfig(), configs.ItemsConfig());
  EXPECT_EQ(shared.LocalHash(), "HASH");
}

// Only an item file and the matches are named. The items cannot be left out: their merge would
// carry no hash, and the fill would throw before it came to the matches.
TEST(FillConfigCollection, AConfigNotNamedKeepsItsConstructorsState) {
  core::ReleaseRuntimeConfiguration runtime;
  testing_support::FixtureConfigLoader loader;
  gameplay_data::DownloadableConfigs names;
  names.ItemConfigs = {"coaches"};
  names.MatchesConfig = "matches";
  const ConfigCollection configs = FillConfigCollection(names, loader, runtime, "");
  // The empty names never reach the loader, so it was asked for two files only.
  EXPECT_EQ(loader.Asked(), (std::vector<std::string>{"coaches", "matches"}));
  // Every config exists, empty.
  EXPECT_TRUE(configs.ToursConfig()->GetTours().empty());
  EXPECT_TRUE(configs.ItemsConfig() && configs.BagsConfig() && configs.SkinsConfig() && configs.LeaguesConfig() &&
              configs.PacksConfig() && configs.BotsConfig() && configs.EventsConfig() && configs.AttributesConfig() &&
              configs.QuestsConfig() && configs.PiggyBankConfig() && configs.ChampionBadgeConfig() &&
              configs.RewardTrackConfig() && configs.PremiumConfig() && configs.AdsConfig() && configs.PlayerConfig() &&
              configs.MaxedCardTradeConfig());
  // The matches come near the end of the order, so this also shows that the configs skipped before
  // them do not stop the fill.
  EXPECT_EQ(configs.MatchesConfig()->GetPointsToWinMatch("tournamentMatch", "Tour3"), 5);
}

TEST(FillConfigCollection, AFileThatDoesNotReadFailsTheFill) {
  core::ReleaseRuntimeConfiguration runtime;
  testing_support::FixtureConfigLoader loader;
  Json leagues = testing_support::FixtureFile("leagues");
  // The leagues config refuses an array holding a number as its content. Tours, items, bags and
  // skins come earlier in the order and are filled without an error.
  leagues["content"] = Json::array({1});
  loader.SetConfig("leagues", leagues);
  try {
    FillConfigCollection(testing_support::FixtureDownloadableConfigs(), loader, runtime, "");
    // Reached only when nothing was thrown; without it the test would pass with no error at all.
    ADD_FAILURE() << "no error";
  } catch (const ConfigFillError& error) {
    EXPECT_EQ(error.ConfigName(), "leagues");
  }
  // The merge of no item file carries no hash, which the catalogue refuses.
  gameplay_data::DownloadableConfigs no_items;
  // Tours have no file and are built empty, so the throw comes from the items, the second config
  // in the order.
  EXPECT_THROW(FillConfigCollection(no_items, loader, runtime, ""), ConfigFillError);
}

// ---- The download ----

// The answer entry of one fixture file: "200" with its content and hash.
Json NewFile(const std::string& name) {
  // "tours_next" borrows the fixture of "tours", so a second tour file can be answered too.
  Json entry = testing_support::FixtureFile(name == "tours_next" ? "tours" : name);
  entry["code"] = "200";
  entry["msg"] = "";
  return entry;
}

// There is no content in this entry, so the client has to read its stored copy.
Json NotModified() { return {{"code", "304"}, {"msg", ""}}; }

// `client_` is replaced by each Load while the folder stays, so a new client learns of earlier
// loads only from the disk.
class ConfigClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests that run side by side do not share a folder.
    folder_ = fs::temp_directory_path() /
              ("dp_config_client_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that stopped early may have left files behind, and their hashes would be sent where a
    // first load expects empty ones.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    core::Logger::Install(
        core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
            .WriteTo(log_)
            .CreateLogger());
  }
  void TearDown() override {
    // Takes the recording logger out, so it does not stay installed for the tests that follow.
    core::Logger::Install(nullptr);
    fs::remove_all(folder_);
  }

  // Every file new, then `changes` over it.
  Json Files(const Json& changes = Json::object()) const {
    Json files = Json::object();
    for (const std::string& name : names_.GetAllConfigs()) files[name] = NewFile(name);
    // An entry is replaced as a whole, not field by field: NotModified() for "skins" leaves none
    // of the content or hash of the new file.
    for (const auto& [name, entry] : changes.items()) files[name] = entry;
    return {{"files", files}};
  }

  // One download with a new client; the outcome in `configs_` or `failure_`.
  void Load(const Json& answer) {
    // The answer is queued before the request is made, and Deliver runs the callbacks, so the
    // outcome is known when Load returns.
    backend_.AnswerOnce(core::kMetagameConfigRoute, FakeBackend::Reply::Success(answer));
    // A new client starts with an empty local hash, which the failure tests rely on.
    client_ = std::make_unique<ConfigClient>(backend_.Client(), names_, runtime_, folder_);
    client_->GetMetagameConfigs([this](const ConfigCollection& configs) { configs_.push_back(configs); },
                                [this](const std::string& code, const Json& data) {
                                  failures_.push_back({code, data});
                                });
    backend_.Deliver();
  }
  Json LastBody() const { return backend_.SentRequests().back().body; }

  FakeBackend backend_;
  // Declared ahead of `configs_` and so destroyed after them: the champion-badge and premium
  // configs are built over it and need it alive.
  core::ReleaseRuntimeConfiguration runtime_;
  gameplay_data::DownloadableConfigs names_ = testing_support::FixtureDownloadableConfigs();
  fs::path folder_;
  std::shared_ptr<core::RecordingLogSink> log_ = std::make_shared<core::RecordingLogSink>();
  std::unique_ptr<ConfigClient> client_;
  std::vector<ConfigCollection> configs_;
  std::vector<std::pair<std::string, Json>> failures_;
};

TEST_F(ConfigClientTest, AFirstLoadSendsEmptyHashesAndFillsEveryConfig) {
  Load(Files());
  ASSERT_EQ(configs_.size(), 1u);
  ASSERT_TRUE(failures_.empty());
  // The load goes through the metagame client itself and not through the request queue.
  EXPECT_EQ(backend_.AskedRequests().back().way, FakeBackend::Way::Direct);
  const Json files = LastBody()["files"];
  EXPECT_EQ(files.size(), names_.GetAllConfigs().size());
  // SetUp emptied the folder, so there is no stored copy to take a hash from.
  for (const auto& [name, hash] : files.items()) EXPECT_EQ(hash, "") << name;
  EXPECT_TRUE(files.contains("shop"));  // downloaded and stored, never parsed

  const ConfigCollection& configs = configs_[0];
  EXPECT_EQ(configs.ToursConfig()->GetTourById("Tour3").TourNumber(), 3);
  EXPECT_NE(configs.ItemsConfig()->GetItemConfig("coach_2"), nullptr);
  EXPECT_FALSE(configs.LocalHash().empty());
  // The client copies its hash from the collection it hands out, so the two have to agree.
  EXPECT_EQ(client_->GetLocalHash(), configs.LocalHash());
  // A file is stored under its config name with "-data" added; a later test removes the skins by
  // that name.
  EXPECT_TRUE(fs::exists(folder_ / "shop-data"));
}

TEST_F(ConfigClientTest, ARerunSendsTheStoredHashesAndReusesUnchangedFiles) {
  Load(Files());
  const std::string first_hash = client_->GetLocalHash();
  Json leagues = NewFile("leagues");
  // Only the hash differs from the first load, so it alone shows whether the new entry was stored.
  leagues["hash"] = "leagues-h2";
  Json changes = Json::object();
  // Every file is marked unchanged first, then the entry for the leagues is put back as a new
  // file.
  for (const std::string& name : names_.GetAllConfigs()) changes[name] = NotModified();
  changes["leagues"] = leagues;
  Load(Files(changes));

  const Json files = LastBody()["files"];
  // The request went out before this load's answer came, so it carries the hash that the first
  // load stored: h1, not h2.
  EXPECT_EQ(files["leagues"], "leagues-h1");
  EXPECT_EQ(files["characters"], "characters-h1");
  ASSERT_EQ(configs_.size(), 2u);
  EXPECT_EQ(configs_[1].ToursConfig()->GetTourById("Tour3").TourNumber(), 3);  // read back
  EXPECT_EQ(client_->GetLocalHash(), first_hash);                              // only the item files count

  // A third load is needed to see the new hash, since a stored hash shows only in the next
  // request.
  Load(Files(changes));
  EXPECT_EQ(LastBody()["files"]["leagues"], "leagues-h2");
}

TEST_F(ConfigClientTest, AFileThatDidNotComeFailsTheLoadWithItsCode) {
  Load(Files());
  const std::string first_hash = client_->GetLocalHash();
  // A 304 whose stored copy is gone fails too.
  fs::remove(folder_ / "skins-data");
  // Two files go wrong here: the packs by their code, the skins for want of a stored copy.
  const Json answer = Files({{"packs", {{"code", "ZET-404"}, {"msg", "gone"}}}, {"skins", NotModified()}});
  Load(answer);
  // The callback ran once although two files failed, and it was given the packs' code.
  ASSERT_EQ(failures_.size(), 1u);
  // This one is from the first load; the failed load added none.
  EXPECT_EQ(configs_.size(), 1u);
  EXPECT_EQ(failures_[0].first, "ZET-404");
  EXPECT_EQ(failures_[0].second, answer);
  EXPECT_EQ(client_->GetLocalHash(), "");  // a new client: nothing loaded
  bool logged = false;
  for (const std::string& line : log_->Lines()) logged |= line.find("configName: packs not found") != std::string::npos;
  EXPECT_TRUE(logged);
  // The files that did arrive are stored with their hashes.
  Load(Files());
  EXPECT_EQ(LastBody()["files"]["tours"], "tours-h1");
  // All files come as new this time, the skins among them, so the load succeeds and the same item
  // files give the same digest.
  EXPECT_EQ(client_->GetLocalHash(), first_hash);
}

TEST_F(ConfigClientTest, AFileThatDoesNotReadFailsWithAClearCode) {
  Json attributes = NewFile("attributes");
  // The entry still says "200", so the file is accepted by the download and refused only at the
  // fill.
  attributes["content"] = Json::array();
  Load(Files({{"attributes", attributes}}));
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_TRUE(configs_.empty());
  EXPECT_EQ(failures_[0].first, ConfigClient::kUnreadableConfigCode);
  EXPECT_EQ(failures_[0].second["config"], "attributes");
  EXPECT_EQ(client_->GetLocalHash(), "");
}

TEST_F(ConfigClientTest, AFailedRequestHandsOnItsCodeAndAnswer) {
  backend_.AnswerOnce(core::kMetagameConfigRoute, FakeBackend::Reply::Error("ZET-503", "maintenance"));
  // Built here and not by Load, which delivers at once: this test has to look between the request
  // and its answer.
  ConfigClient client(backend_.Client(), names_, runtime_, folder_);
  std::string code;
  Json data;
  client.GetMetagameConfigs([](const ConfigCollection&) { ADD_FAILURE(); },
                            [&](const std::string& c, const Json& d) { code = c, data = d; });
  EXPECT_EQ(code, "");  // never inside the call
  backend_.Deliver();
  EXPECT_EQ(code, "ZET-503");
  EXPECT_EQ(data["msg"], "maintenance");
  // A failed request stores nothing, so the next load starts from the same folder.
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(ConfigClientTest, NothingIsCalledOnceTheClientIsGone) {
  auto client = std::make_unique<ConfigClient>(backend_.Client(), names_, runtime_, folder_);
  client->GetMetagameConfigs([](const ConfigCollection&) { ADD_FAILURE(); },
                             [](const std::string&, const Json&) { ADD_FAILURE(); });
  // The destructor clears the flag that both callbacks test. Either of them would add a failure if
  // Deliver still reached it.
  client.reset();
  backend_.AnswerOnce(core::kMetagameConfigRoute, FakeBackend::Reply::Success(Files()));
  backend_.Deliver();
}

}  // namespace
}  // namespace metagame
