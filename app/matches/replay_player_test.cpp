// The replay player over the client's loop-back pieces: a cached replay played from a link and from the history to
// a presented match and a forced start, then the exit to a new hub; whose side is shown; what the fetch, the invalid
// replay, the tour download and the client's join do when they fail.

#include "app/matches/replay_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/matches/local_client_server_factory.h"
#include "app/matches/local_match_test_support.h"
#include "core/config/defines.h"
#include "core/task_barrier.h"
#include "match/networking/null_gameplay_client.h"
#include "metagame/models/tours_configs.h"
#include "platform/audio/audio_engine.h"
#include "server/rooms/gameplay_match_server.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/scripted_bundle_library.h"
#include "testing/match_screen/recording_match_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/framework.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/shared/generic_popup_view_controller.h"

namespace matches {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Journal = std::vector<std::string>;

// Recording puts kOwner first, on team A, and by default kOpponent second, on team B. That order
// matters: kOwner is the side the tests expect when the player asked for was not recorded.
constexpr const char* kOwner = "player-a";
constexpr const char* kOpponent = "player-b";
// The one tour that both Tours and TourArenas contain.
constexpr const char* kTour = "Tour1";
constexpr const char* kArenaScene = "Tour1Arena";
// Both given to the player and stamped into each recording, so the two agree in every test.
constexpr const char* kLocalHash = "hash-1";

// Every text is its key, with the arguments in brackets.
class KeyTexts final : public metagame::IMetagameLocalization {
 public:
  // Lets a test check the key and its arguments in one string: the key
  // match_history_replay_fetch_error with the argument timeout gives
  // match_history_replay_fetch_error[timeout].
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) override {
    std::string text(key);
    for (const services::LocalizationArgument& argument : arguments) {
      // An argument that holds anything but a string is left out of the text.
      if (const auto* value = std::get_if<std::string>(&argument.Get())) text += "[" + *value + "]";
    }
    return text;
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

// A screen that writes what is presented over it and whether it was destroyed.
class JournalScreen final : public framework::ViewController {
 public:
  // The journal is held by reference and must outlive the screen. Several screens share one
  // journal, so their names tell the entries apart and the entries show the order across screens.
  JournalScreen(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void PresentImplementation() override {}
  void DismissImplementation() override {}
  void Present() override {}
  void Dismiss() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override {}
  // Nothing is started here: the popup is only written down and kept, so a test that needs it
  // running calls its PresentImplementation itself.
  void PresentViewController(framework::ViewControllerPtr child) override {
    journal_.push_back(name_ + " presents a popup");
    presented.push_back(std::move(child));
  }
  void DismissViewController(framework::ViewControllerPtr child) override {
    journal_.push_back(name_ + " dismisses");
    // Drops the reference this screen held. A child that is not in the list changes nothing,
    // though the dismissal is still written.
    std::erase(presented, child);
  }
  const std::string& Name() const { return name_; }

  // Owning references to the popups presented and not yet dismissed. Tests read them, and the
  // fixture clears them because a popup may hold a playback's callbacks.
  std::vector<framework::ViewControllerPtr> presented;

 private:
  Journal& journal_;
  std::string name_;
};

// Writes each call it overrides to the shared journal and shows nothing. The callbacks passed
// along with a root or a message are dropped, so a playback that waited for one would stop here.
class JournalWireframe final : public framework::NullSceneWireframe {
 public:
  JournalWireframe(Journal& journal, std::shared_ptr<JournalScreen> current)
      : journal_(journal), current_(std::move(current)) {}
  // The screen a link's popups go over, since PlayReplay is given no presenter; the history passes
  // its own.
  framework::ViewControllerPtr CurrentViewController() const override { return current_; }
  // The root is not kept, so it lives only as long as its other owners hold it. A root that is not
  // a JournalScreen is written as "root ?".
  void PresentViewController(std::shared_ptr<framework::ViewController> root, std::function<void()>) override {
    auto* screen = dynamic_cast<JournalScreen*>(root.get());
    journal_.push_back("root " + (screen ? screen->Name() : std::string("?")));
  }
  void SetActiveScene(const std::string& name) override { journal_.push_back("active " + name); }
  // Writes the same form as the overload by name, so the journal does not tell which of the two
  // was called. A null scene becomes "active none".
  void SetActiveScene(engine::Scene* scene) override {
    journal_.push_back("active " + (scene ? scene->Name() : std::string("none")));
  }
  // As the callback is not run, a failure action that follows the message in the journal was run
  // by the player itself.
  void ShowMessage(const std::string& message, std::function<void()>) override {
    journal_.push_back("message " + message);
  }
  void PresentLoadingView(const std::string& requester) override { journal_.push_back("loading " + requester); }

 private:
  Journal& journal_;
  std::shared_ptr<JournalScreen> current_;
};

// Answers from its cache inside the call, as the client does for a cached URL.
class CachedReplayClient final : public metagame::IReplayClient {
 public:
  // Three outcomes, in this order: a held call is queued and returns 1, a set error fails inside
  // the call, and otherwise the replay is handed over inside the call. The hash is only written
  // down, not compared with the one in the replay.
  int32_t GetReplay(const std::string& url, const std::string& localHash, Success success, Failure failure) override {
    asked.push_back(url + " " + localHash);
    if (hold) {
      // Another address cancels the download under way: its callers hear nothing.
      if (url != heldUrl) held.clear();
      heldUrl = url;
      // Only the success callback is kept, so a held call ends by Deliver or by being cleared, not
      // by a failure.
      held.push_back(std::move(success));
      return 1;
    }
    if (error) {
      failure(*error);
    } else {
      success(replay);
    }
    return 0;
  }
  // Answers every caller waiting on the download, as the replay client does.
  void Deliver() {
    // The order matters. With hold off first, a request made from inside a callback is answered at
    // once instead of queued. The exchange empties the member before the loop, so such a request
    // cannot change the list being walked, and the callbacks are destroyed when the loop ends.
    hold = false;
    for (const Success& success : std::exchange(held, {})) success(replay);
  }
  // One "url hash" entry for each request, written before the outcome is chosen, so held and
  // failed requests count too. Its size shows whether a link reached the client or was ignored.
  std::vector<std::string> asked;
  std::shared_ptr<const networking::Replay> replay;
  // When set, it wins over the replay; hold wins over both.
  std::optional<std::string> error;
  // A download under way until Deliver.
  bool hold = false;
  // The callers waiting for heldUrl. Clearing the list destroys their callbacks and what these
  // own, which is how a cancelled playback lets go of its replay address.
  std::vector<Success> held;
  std::string heldUrl;
};

// The popups are the real controllers, built in the bench's world so that tests can read and tap
// them. The hub is only a JournalScreen, which makes the exit show up as "root hub".
class Screens final : public social::IReplayScreenFactory {
 public:
  Screens(testing_screens::ScreenBench& bench, Journal& journal, metagame::IMetagameLocalization& texts)
      : bench_(bench), journal_(journal), texts_(texts) {}
  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() override {
    return std::make_shared<main_hub::RemoteDownloadPopupViewController>(
        bench_.World(), main_hub::kRemoteDownloadPopupViewBuilder, texts_);
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return bench_.Screens().CreateGenericPopupViewController();
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController() override {
    return std::make_shared<JournalScreen>(journal_, "hub");
  }

 private:
  testing_screens::ScreenBench& bench_;
  Journal& journal_;
  metagame::IMetagameLocalization& texts_;
};

// The soccer-less simulation, keeping what it was asked for and the room it was given.
class RecordingSimulationFactory final : public server::rooms::ISimulationFactory {
 public:
  explicit RecordingSimulationFactory(engine::World& world) : null_(world) {}
  std::shared_ptr<server::rooms::Simulation> CreateReplaySimulation(
      const networking::IGameplayRemoteConfig& remoteConfig, const gameplay_data::MatchData& matchData,
      const std::vector<networking::Replay::Input>& inputs, const networking::InputMessageHistory& history,
      server::rooms::GameplayMatchServer& replayRoom) override {
    seed = matchData.Seed;
    delay = matchData.Delay;
    input_count = inputs.size();
    // A plain pointer that does not keep the room alive, so the tests read it while the playback
    // still runs, before calling its exit.
    room = &replayRoom;
    return null_.CreateReplaySimulation(remoteConfig, matchData, inputs, history, replayRoom);
  }
  std::shared_ptr<server::rooms::Simulation> CreateSimulation(const networking::IGameplayRemoteConfig& remoteConfig,
                                                              const gameplay_data::MatchData& matchData,
                                                              server::rooms::GameplayMatchServer& matchRoom) override {
    return null_.CreateSimulation(remoteConfig, matchData, matchRoom);
  }
  // Empty until a replay simulation was asked for, so a missing call cannot pass for a seed of
  // zero.
  std::optional<int32_t> seed;
  std::optional<int32_t> delay;
  size_t input_count = 0;
  server::rooms::GameplayMatchServer* room = nullptr;

 private:
  server::rooms::NullSimulationFactory null_;
};

// A client that never joins: its failure runs inside Connect.
class RefusedClient final : public networking::NullGameplayClient {
 public:
  // The failure arrives while Connect is still on the stack, before the caller has the call's
  // return to work with. The prepare callback is never run, so no match can follow.
  void Connect(const std::string&, std::function<void()>, PrepareCallback, FailureCallback failure, bool) override {
    failure(networking::GameplayErrorMessage());
  }
  // Counted rather than flagged, so that a second disposal would show.
  void Dispose() override { ++disposals; }
  int disposals = 0;
};

using LoopbackFactory = testing::KeptLocalFactory;

gameplay_data::BasicGameplayProfile Profile(int16_t id, const std::string& player, gameplay_data::Team team) {
  gameplay_data::BasicGameplayProfile profile;
  profile.id = id;
  profile.playerId = player;
  profile.team = team;
  profile.name = player + "-name";
  profile.equippedItems = {{"char", 1}, {"string", 0}};
  return profile;
}

// The inputs are default-made, as only their number matters here: 0 gives the recording that the
// player treats as invalid. The last argument replaces the second profile's player id, which lets
// a test put the local player into the match.
std::shared_ptr<const networking::Replay> Recording(const std::string& tour, size_t inputs = 2,
                                                    const std::string& second = kOpponent) {
  gameplay_data::BasicMatchData data;
  // Looked for again in both the simulation and the viewer's match data, to show that they come
  // from this recording.
  data.seed = 77;
  // Not zero on purpose: the link test expects a delay of 0 in the viewer's match data, which
  // therefore cannot be a plain copy of the recorded value.
  data.delay = 3;
  data.poinsToWinMatch = 3;
  data.matchId = "00000000-0000-0000-0000-00000000000a";
  data.timeScale = 1.0f;
  data.tourId = tour;
  data.matchType = "friendlyMatch";
  data.profiles = {Profile(1, kOwner, gameplay_data::Team::A), Profile(2, second, gameplay_data::Team::B)};
  std::vector<networking::Replay::Input> list(inputs);
  return std::make_shared<const networking::Replay>(
      core::Defines::gameplayVersion, std::string(core::Defines::replayVersion), kLocalHash, std::move(data),
      networking::GameplayRemoteConfig(2.5f, 0.02f, 1.5f, 0.75f, 0.125f, 0.625f), list,
      networking::InputMessageHistory());
}

std::shared_ptr<metagame::ToursConfigs> Tours() {
  core::Json tour = {{"id", kTour},
                     {"name", "tour_one"},
                     {"winner", {{"softCurrency", 10}, {"trophy", 30}}},
                     {"registrationFee", {{"value", 0}}},
                     {"loser", {{"trophy", 10}}},
                     {"trophiesToUnlock", 0},
                     {"maxTrophies", 100},
                     {"lossesToRelock", 3},
                     {"capLevel", 5}};
  auto tours = std::make_shared<metagame::ToursConfigs>();
  tours->UpdateConfig({{"content", {{"tours", core::Json::array({tour})}}}});
  return tours;
}

// Tour1's arena: the active scene and a light scene, both in the bundle "tour1_scenes"; the tour "Bare" has none.
std::shared_ptr<const assets::TourAssetsCollection> TourArenas(engine::World& world) {
  // Both scenes carry all three quality flags, so neither depends on one particular quality level.
  constexpr auto kAll = assets::QualityFlags::kLow | assets::QualityFlags::kMid | assets::QualityFlags::kHigh;
  auto assets = std::make_shared<assets::TourCourtAssets>();
  assets->arenaAssets = std::make_shared<const assets::ArenaSceneCollection>(
      "tour1_arena",
      std::vector<assets::SceneAssetImpl>{
          assets::SceneAssetImpl(kArenaScene, assets::SceneAssetImpl::kActiveSceneBit, kAll, "tour1_scenes"),
          assets::SceneAssetImpl("Tour1Lights", 1, kAll, "tour1_scenes")});
  // The world gets an empty builder under each scene name, so the arena can be loaded by name
  // without content. This has to come before the assets are moved into the collection below.
  for (const auto& scene : assets->arenaAssets->Entries()) {
    world.RegisterScene(scene.SceneName(), [](engine::World&, engine::Scene&) {});
  }
  return std::make_shared<const assets::TourAssetsCollection>(
      std::vector<assets::TourCourtAssetsPair>{{kTour, std::move(assets)}});
}

// The fakes share one journal, so a test can check the order of steps across the wireframe, the
// screens and the failure action. Each test sets up the replay client, the bundles or the
// loop-back first and then starts a playback through Player.
class ReplayPlayerTest : public ::testing::Test {
 protected:
  ReplayPlayerTest() {
    main_hub::RegisterViewBuilders(world());
    // Loading a scene takes frames, so the arena is not yet active when the play call returns and
    // the tests can check the state before it.
    world().SetSceneLoadFrames(2);
    // A built-in bundle needs no download, so the usual playback shows no download popup.
    bundles_->AddBuiltin("tour1_scenes");
    // The match factory's answer needs a screen, since a match without one sends the playback to
    // the hub. Its name gives the "root match" entry.
    matches_->answer.ViewController = std::make_shared<JournalScreen>(journal_, "match");
  }
  // A playback lives through the callbacks it handed out, and it holds these fakes: one the test leaves half-way
  // would keep both alive. The frames run what is dispatched; the screens and calls let go of the rest.
  ~ReplayPlayerTest() override {
    bench_.RunFrames(2);
    matches_->calls.clear();
    current_->presented.clear();
    pool_->Dispose();
  }

  engine::World& world() { return bench_.World(); }
  // Each call makes a new player with its own set of playing addresses, while the fakes are
  // shared. A test about repeated links must therefore keep one player. The tour assets are read
  // at the call, so a test that replaces them does so first.
  std::shared_ptr<ReplayPlayer> Player() {
    // Filled by position: the values must follow the field order of ReplayPlayerDependencies.
    return std::make_shared<ReplayPlayer>(ReplayPlayerDependencies{
        world(), wireframe_, pool_, bench_.RoutineHost(), loopback_, matches_, simulations_, screens_, tour_assets_,
        Tours(), login_.Caches().PlayerCache, replays_, bench_.AudioPlayer(), bundles_, texts_, kLocalHash});
  }
  // Runs frames until the match factory was asked, at most 30; the frames run.
  int FramesUntilMatch() {
    // The count starts at 1 and a timeout gives -1, so callers check for more than 0. Calls left
    // from an earlier playback would end the wait after one frame; clear them before waiting for
    // another match.
    for (int frame = 1; frame <= 30; ++frame) {
      bench_.RunFrames(1);
      if (!matches_->calls.empty()) return frame;
    }
    return -1;
  }
  // The music parameter writes and state changes since the last call.
  std::vector<std::string> Music() {
    std::vector<std::string> music;
    for (const std::string& call : audio::AudioEngine::Of(world()).Calls()) {
      if (call.find("MusicVolume") != std::string::npos || call.find("MusicState") != std::string::npos) {
        // Cuts off the part from " on ", so an entry reads "SetParameter MusicVolume = 0". A call
        // without that part is kept whole.
        music.push_back(call.substr(0, call.find(" on ")));
      }
    }
    bench_.ClearSounds();
    return music;
  }
  // Spells a missing scene "none", as JournalWireframe does, so the result can be compared with a
  // journal entry.
  std::string RootSceneName() {
    engine::Scene* root = framework::Framework::RootScene(world());
    return root ? root->Name() : "none";
  }

  // Members are built in this order and destroyed in reverse. The bench comes first because later
  // initialisers take its world and routine host; likewise the journal precedes the screens, the
  // barriers the pool, the fixture the loop-back, and the texts the screen factory.
  testing_screens::ScreenBench bench_;
  Journal journal_;
  std::shared_ptr<JournalScreen> current_ = std::make_shared<JournalScreen>(journal_, "hub screen");
  std::shared_ptr<JournalWireframe> wireframe_ = std::make_shared<JournalWireframe>(journal_, current_);
  core::TaskBarrierFactory barriers_;
  std::shared_ptr<assets::ScenePool<assets::ArenaSceneType>> pool_ =
      std::make_shared<assets::ScenePool<assets::ArenaSceneType>>(world(), barriers_);
  // Used here only for its configs, which the loop-back factory needs.
  testing::TutorialBotMatch fixture_{kOwner, kTour};
  std::shared_ptr<LoopbackFactory> loopback_ =
      std::make_shared<LoopbackFactory>(bench_.RoutineHost(), fixture_.configs);
  std::shared_ptr<testing_support::RecordingMatchFactory> matches_ =
      std::make_shared<testing_support::RecordingMatchFactory>();
  std::shared_ptr<RecordingSimulationFactory> simulations_ = std::make_shared<RecordingSimulationFactory>(world());
  std::shared_ptr<KeyTexts> texts_ = std::make_shared<KeyTexts>();
  std::shared_ptr<Screens> screens_ = std::make_shared<Screens>(bench_, journal_, *texts_);
  std::shared_ptr<const assets::TourAssetsCollection> tour_assets_ = TourArenas(world());
  // Supplies the player cache whose player id is the history's viewpoint.
  testing_support::FixtureLogin login_;
  std::shared_ptr<CachedReplayClient> replays_ = std::make_shared<CachedReplayClient>();
  std::shared_ptr<testing_main_hub::ScriptedBundleLibrary> bundles_ =
      std::make_shared<testing_main_hub::ScriptedBundleLibrary>();
  int fails_ = 0;
};

TEST_F(ReplayPlayerTest, ALinkPlaysACachedReplayToAPresentedStartedMatchAndExitsToANewHub) {
  replays_->replay = Recording(kTour);
  // Throws away the music calls made during setup, so the next reading holds only those of the
  // playback.
  Music();
  Player()->PlayReplay("m-1", kOpponent, [this] { ++fails_; });

  // The client answers inside the call, so the fetch, the active scene, the loading view and the
  // muting have all happened by the time PlayReplay returns.
  EXPECT_THAT(replays_->asked, ElementsAre(core::Defines::ReplayURL("m-1") + " " + kLocalHash));
  EXPECT_THAT(journal_, ElementsAre("active GameScene", "loading loading"));
  EXPECT_THAT(Music(), ElementsAre("SetParameter MusicVolume = 0"));
  ASSERT_GT(FramesUntilMatch(), 0);
  // The first entry after the two checked above: the arena becomes active before the match is
  // shown.
  EXPECT_EQ(journal_.at(2), std::string("active ") + kArenaScene);

  ASSERT_EQ(matches_->calls.size(), 1u);
  const testing_support::RecordingMatchFactory::Call& call = matches_->calls[0];
  EXPECT_EQ(call.operation, "CreateReplayClientMatch");
  EXPECT_EQ(call.playerId, kOpponent);
  ASSERT_NE(call.matchData, nullptr);
  EXPECT_EQ(call.matchData->Seed, 77);
  EXPECT_EQ(call.matchData->Delay, 0) << "a replay starts at once";
  EXPECT_EQ(call.matchData->TourId, kTour);
  EXPECT_EQ(simulations_->seed, 77);
  EXPECT_EQ(simulations_->input_count, 2u);
  EXPECT_NE(call.client, nullptr);
  EXPECT_NE(call.remoteConfig, nullptr);
  EXPECT_EQ(journal_.back(), "root match");
  ASSERT_NE(simulations_->room, nullptr);
  EXPECT_TRUE(simulations_->room->Started()) << "forced to start";

  journal_.clear();
  // The match's exit is called twice in a row; a second run would add entries after the three
  // expected below.
  call.exit();
  call.exit();  // once only
  EXPECT_THAT(journal_, ElementsAre("loading main_menu", "active " + RootSceneName(), "root hub"));
  EXPECT_THAT(Music(), ::testing::Contains(HasSubstr("MusicVolume = 1")));
  EXPECT_EQ(bench_.AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kMainMenu);
  bench_.RunFrames(2);
  EXPECT_EQ(fails_, 0);
}

TEST_F(ReplayPlayerTest, TheViewpointIsTheReferencePlayerWhenRecordedElseTheFirstProfile) {
  const std::string local = login_.Caches().PlayerCache->PlayerId();
  // With an empty id, the history row that records the local player would prove nothing.
  ASSERT_FALSE(local.empty());
  struct Case {
    bool history;
    std::string second;     // the second recorded profile
    std::string reference;  // the link's owner
    std::string viewpoint;
  };
  // In the second row someone-else is neither player-a nor player-b, so the first profile,
  // player-a, is shown. In the last row the local player was not recorded, with the same result.
  // The history rows leave the reference empty because PlayFetchedReplay takes none.
  const std::vector<Case> cases = {
      {false, kOpponent, kOpponent, kOpponent},
      {false, kOpponent, "someone-else", kOwner},
      {true, local, "", local},
      {true, kOpponent, "", kOwner},
  };
  for (const Case& c : cases) {
    matches_->calls.clear();
    replays_->replay = Recording(kTour, 2, c.second);
    if (c.history) {
      Player()->PlayFetchedReplay(Recording(kTour, 2, c.second), current_);
    } else {
      // Rows one and two use the same address, and the first playback has not exited. The new
      // player for each row keeps that from blocking the second.
      Player()->PlayReplay("m-1", c.reference, nullptr);
    }
    ASSERT_GT(FramesUntilMatch(), 0) << c.reference;
    EXPECT_EQ(matches_->calls[0].playerId, c.viewpoint) << (c.history ? "history " : "link ") << c.second;
  }
}

TEST_F(ReplayPlayerTest, TheHistoryShowsTheLoadingViewOverTheRootSceneAndATourWithoutArenaBuildsAtOnce) {
  Player()->PlayFetchedReplay(Recording("Bare"), current_);
  // A link makes GameScene active at this point; the history makes the root scene active instead.
  EXPECT_THAT(journal_, ElementsAre("active " + RootSceneName(), "loading loading"));
  EXPECT_TRUE(replays_->asked.empty());
  EXPECT_TRUE(matches_->calls.empty()) << "one dispatch later";
  // The loop-back prepares its viewer within a few frames, with no arena to wait for.
  EXPECT_GT(FramesUntilMatch(), 0);
  EXPECT_EQ(journal_.back(), "root match");
  ASSERT_NE(simulations_->room, nullptr);
  EXPECT_TRUE(simulations_->room->Started());
  matches_->calls[0].exit();
  EXPECT_EQ(journal_.back(), "root hub");
}

TEST_F(ReplayPlayerTest, AFetchFailureShowsItsMessageThenFails) {
  replays_->error = "timeout";
  Player()->PlayReplay("m-1", kOwner, [this] {
    ++fails_;
    journal_.push_back("fail");
  });
  EXPECT_THAT(journal_, ElementsAre("message match_history_replay_fetch_error[timeout]", "fail"));
  // Calling an empty std::function would throw, so this also checks that the player tests the
  // action before running it.
  Player()->PlayReplay("m-1", kOwner, nullptr);  // no failure action: the message only
  // Two entries from the first call and only the message from the second.
  EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(ReplayPlayerTest, AReplayWithoutInputsShowsTheInvalidReplayPopupOnly) {
  replays_->replay = Recording(kTour, 0);
  Player()->PlayReplay("m-1", kOwner, [this] { ++fails_; });
  // No active scene and no loading view in the journal: the playback ends before the tour is
  // loaded.
  ASSERT_THAT(journal_, ElementsAre("hub screen presents a popup"));
  ASSERT_EQ(current_->presented.size(), 1u);
  EXPECT_EQ(bench_.TextOf("PopupTitle"), "popup_title_error");
  EXPECT_EQ(bench_.TextOf("PopupMessage"), "invalid_replay");
  EXPECT_EQ(bench_.TextOf("PopupButton1Label"), "popup_iap_response_error_title");
  EXPECT_TRUE(bench_.Exists("PopupClose"));
  auto* popup = dynamic_cast<shared::GenericPopupViewController*>(current_->presented[0].get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetSoundStyle(), shared::GenericPopupViewController::SoundStyle::kError);

  // JournalScreen only stored the popup, so the test starts it here. The frames before and after
  // the tap give it time to open and to close.
  current_->presented[0]->PresentImplementation();
  bench_.RunFrames(30);
  ASSERT_TRUE(bench_.Tap("PopupButton1"));
  bench_.RunFrames(30);
  EXPECT_THAT(journal_, ElementsAre("hub screen presents a popup", "hub screen dismisses"));
  EXPECT_FALSE(bench_.Exists("PopupTitle")) << "destroyed";
  EXPECT_EQ(fails_, 0);
  EXPECT_TRUE(matches_->calls.empty());
}

TEST_F(ReplayPlayerTest, ATourDownloadThatFailsRunsTheLinksFailureOnlyAndNothingForTheHistory) {
  // A remote bundle has to be downloaded first, which brings up the download popup and gives the
  // test something to fail.
  bundles_->AddRemote("tour1_scenes_remote", 1000);
  auto remote_tours = std::make_shared<assets::TourAssetsCollection>();
  {
    constexpr auto kAll = assets::QualityFlags::kLow | assets::QualityFlags::kMid | assets::QualityFlags::kHigh;
    auto assets = std::make_shared<assets::TourCourtAssets>();
    assets->arenaAssets = std::make_shared<const assets::ArenaSceneCollection>(
        "remote_arena", std::vector<assets::SceneAssetImpl>{assets::SceneAssetImpl(
                            "RemoteArena", assets::SceneAssetImpl::kActiveSceneBit, kAll, "tour1_scenes_remote")});
    // Must be in place before Player is called below, as the player takes the collection when it
    // is made.
    tour_assets_ = std::make_shared<const assets::TourAssetsCollection>(
        std::vector<assets::TourCourtAssetsPair>{{kTour, std::move(assets)}});
  }
  replays_->replay = Recording(kTour);
  Player()->PlayReplay("m-1", kOwner, [this] { ++fails_; });
  ASSERT_THAT(journal_, ElementsAre("hub screen presents a popup")) << "the download popup";
  bundles_->Fail("tour1_scenes_remote");
  EXPECT_EQ(fails_, 1);

  // A presenter with another name shows that the history's popup goes over the screen passed in,
  // not over the wireframe's current one.
  auto history_presenter = std::make_shared<JournalScreen>(journal_, "profile hub");
  Player()->PlayFetchedReplay(Recording(kTour), history_presenter);
  bundles_->Fail("tour1_scenes_remote");
  bench_.RunFrames(5);
  EXPECT_THAT(journal_, ElementsAre("hub screen presents a popup", "profile hub presents a popup"));
  // Still 1 from the link: the history has no failure action to run.
  EXPECT_EQ(fails_, 1);
  EXPECT_TRUE(matches_->calls.empty());
}

TEST_F(ReplayPlayerTest, AClientThatCannotJoinLogsAndExitsToTheHubOnTheNextFrame) {
  const auto refused = std::make_shared<RefusedClient>();
  // Set before the playback starts, so that the loop-back hands out this client.
  loopback_->standIn = refused;
  Player()->PlayFetchedReplay(Recording("Bare"), current_);
  bench_.RunFrames(3);
  EXPECT_EQ(refused->disposals, 1);
  // The first two entries are the start of the playback and the last three the usual exit; no
  // "root match" stands between them.
  EXPECT_THAT(journal_, ElementsAre("active " + RootSceneName(), "loading loading", "loading main_menu",
                                    "active " + RootSceneName(), "root hub"));
  EXPECT_TRUE(matches_->calls.empty());
}

TEST_F(ReplayPlayerTest, ALinkToAReplayAlreadyPlayingIsIgnoredUntilThatPlaybackExits) {
  replays_->replay = Recording(kTour);
  replays_->hold = true;
  // One player for all the links, because the set of playing addresses belongs to the player.
  const std::shared_ptr<ReplayPlayer> player = Player();
  player->PlayReplay("m-1", kOwner, [this] { ++fails_; });
  player->PlayReplay("m-1", kOwner, [this] { ++fails_; });
  EXPECT_EQ(replays_->asked.size(), 1u) << "the second link is not fetched";
  replays_->Deliver();
  ASSERT_GT(FramesUntilMatch(), 0);
  // The wait above stops at the first match; these frames give a second one time to appear.
  bench_.RunFrames(5);
  ASSERT_EQ(matches_->calls.size(), 1u) << "one replay match";
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "root match"), 1);

  // The client no longer holds, so a link that was not ignored would be answered at once and lead
  // to a second match within these frames.
  player->PlayReplay("m-1", kOwner, nullptr);
  bench_.RunFrames(5);
  EXPECT_EQ(matches_->calls.size(), 1u) << "still playing";
  matches_->calls[0].exit();
  bench_.RunFrames(2);
  matches_->calls.clear();
  player->PlayReplay("m-1", kOwner, nullptr);
  EXPECT_GT(FramesUntilMatch(), 0) << "free again once it exited";
  // Four links were followed but only the first and the last reached the client.
  EXPECT_EQ(replays_->asked.size(), 2u);
  EXPECT_EQ(fails_, 0);
}

TEST_F(ReplayPlayerTest, AReplayWhoseDownloadAnotherLinkCancelledCanBeLinkedAgain) {
  replays_->replay = Recording(kTour);
  replays_->hold = true;
  const std::shared_ptr<ReplayPlayer> player = Player();
  player->PlayReplay("m-1", kOwner, nullptr);
  // Another address makes the client clear its list. That destroys the callbacks of the first m-1
  // playback and frees its address; the next line does the same to m-2, so one caller is left for
  // Deliver.
  player->PlayReplay("m-2", kOwner, nullptr);  // cancels m-1's download
  player->PlayReplay("m-1", kOwner, nullptr);
  ASSERT_EQ(replays_->asked.size(), 3u) << "the cancelled playback no longer holds its replay";
  replays_->Deliver();
  EXPECT_GT(FramesUntilMatch(), 0);
  bench_.RunFrames(5);
  EXPECT_EQ(matches_->calls.size(), 1u) << "only the last link plays";
}

TEST_F(ReplayPlayerTest, APlaybackOutlivesThePlayerThatStartedIt) {
  replays_->replay = Recording(kTour);
  // The temporary player is destroyed at the end of this statement, while the match is built
  // frames later. The playback can go on because it shares ownership of the dependencies and the
  // address set.
  Player()->PlayReplay("m-1", kOwner, nullptr);  // the player is gone at once
  ASSERT_GT(FramesUntilMatch(), 0);
  matches_->calls[0].exit();
  EXPECT_EQ(journal_.back(), "root hub");
}

}  // namespace
}  // namespace matches
