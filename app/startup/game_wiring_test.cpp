// The login's wiring and its continuation to the first screen, over the real
// entry object, initializer, loader and screens of the built-in content,
// against the fake backend: which first screen wins, the consent popup, the
// rejoin's two ends, a pending replay and the skin bundles.

#include "app/startup/game_wiring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content/builtin_content.h"
#include "app/content/scene_references.h"
#include "app/startup/app_delegate.h"
#include "app/startup/client_initializer_services.h"
#include "app/startup/client_startup_services.h"
#include "assets/audio/button_sound_player.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/item_asset_readers.h"
#include "metagame/clients/null_cheats_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tutorial_step.h"
#include "platform/audio/audio_engine.h"
#include "platform/engine/world.h"
#include "platform/native/attribution_sdk.h"
#include "platform/native/native_popup_manager.h"
#include "platform/net/http_client.h"
#include "platform/net/scripted_round_trip_probe.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/remote_actions_wrapper.h"
#include "telemetry/game_analytics/analytics_wrapper.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/startup_backend.h"
#include "testing/match_screen/recording_match_factory.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/shared/main_scene_wireframe.h"
#include "ui/screens/shared/short_lived_message_view_controller.h"
#include "ui/screens/social/gdpr_popup_view.h"

namespace startup {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Journal = std::vector<std::string>;

// One step of simulated time; RunFrame advances the world and the backend by the same amount, so
// their clocks stay together.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Bounds Boot's loop: 3600 frames of 1/60 second are 60 simulated seconds, after which a start
// that never reaches its wiring fails an assertion instead of hanging the run.
constexpr int kMaxFrames = 60 * 60;
// Used both by the unfinished match and by the replay link, so in the journal the words "rejoin"
// and "replay" are what tell the two paths apart.
constexpr const char* kMatchId = "6f1c1f4e-8a1b-4c55-9d7e-0a0b0c0d0e0f";
constexpr const char* kOwnerId = "2a3b4c5d-6e7f-4a8b-9c0d-1e2f3a4b5c6d";

// A tutorial step that says when it starts.
class JournalStep final : public metagame::TutorialStep {
 public:
  JournalStep(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

 protected:
  // Writes its line and does nothing more, so a test can tell from the journal that the tutorial
  // began and how many steps started.
  void OnInitialize() override { journal_.push_back("step " + name_); }

 private:
  Journal& journal_;
  std::string name_;
};

class OneStepFactory final : public onboarding::ITutorialStepFactory {
 public:
  explicit OneStepFactory(Journal& journal) : journal_(journal) {}
  std::vector<std::shared_ptr<metagame::TutorialStep>> CreateTutorialFlow() override {
    // Builds a new step on each call, so a second login does not get a step that has already run.
    return {std::make_shared<JournalStep>(journal_, "first")};
  }

 private:
  Journal& journal_;
};

// Keeps each attempt's ends for the test to run.
class RecordingRejoin final : public IRejoinMatchProcess {
 public:
  // Neither end runs by itself: an attempt stays open until the test calls completion or
  // connectionError, which lets it look at the state in between.
  explicit RecordingRejoin(Journal& journal) : journal_(journal) {}
  void RejoinProcess(const metagame::RejoinMatchInfo& info, std::function<void()> done,
                     ConnectionError error) override {
    journal_.push_back("rejoin " + info.MatchId());
    // A later attempt overwrites both ends, so a test can finish just the latest one.
    completion = std::move(done);
    connectionError = std::move(error);
  }
  std::function<void()> completion;
  ConnectionError connectionError;

 private:
  Journal& journal_;
};

class RecordingRemoteActions final : public services::IRemoteActions {
 public:
  explicit RecordingRemoteActions(Journal& journal) : journal_(journal) {}
  void Initialize() override { journal_.push_back("remote actions initialized"); }
  void Dispose() override { journal_.push_back("remote actions disposed"); }

 private:
  Journal& journal_;
};

class RecordingReplayPlayer final : public services::IReplayPlayer {
 public:
  explicit RecordingReplayPlayer(Journal& journal) : journal_(journal) {}
  void PlayReplay(const std::string& id, const std::string& owner, std::function<void()> fail) override {
    // The journal line puts the match before the owner, so a mix-up of the link's two ids on their
    // way here would show up in the test's comparison.
    journal_.push_back("replay " + id + " of " + owner);
    failure = std::move(fail);
  }
  std::function<void()> failure;

 private:
  Journal& journal_;
};

// How a test's client starts.
struct ClientSetup {
  // Has to stay the first member: tests write ClientSetup{PastEveryTutorial()}, which fills the
  // members in declaration order and leaves the rest at their defaults.
  testing_support::StartupAnswers answers;
  bool consent = false;
  // When false the builder's tutorial step factory is null, as if nothing could build the steps.
  bool steps = true;
  // Boot opens the replay link after its first frame, while the login is still starting.
  bool replayLink = false;
  // The wiring's remote actions journal their initialization and their dispose.
  bool recordRemoteActions = false;
};

// The client as the program boots it, its wiring's outside parts recorded.
class Client {
 public:
  // Members are built in declaration order, so setup_ and folder_ are ready when Options()
  // prepares the world's directories.
  explicit Client(ClientSetup setup) : setup_(std::move(setup)), world_(Options()) {
    // The answers go in before the application object exists, so the very first load already gets
    // them.
    testing_support::AnswerStartupLoads(backend_, setup_.answers);
    services::MainThreadDispatcher::Initialize(world_);
    native::InstallNativePopupManager(world_, std::make_shared<native::DesktopNativePopupManager>(true));
    // One client for the whole boot: the world polls it each frame, and the start-up services get
    // the same instance below.
    auto http = std::make_shared<net::OfflineHttpClient>();
    net::PollEveryFrame(world_, http);
    auto readers = std::make_shared<assets::EditorAssetReaders>();
    // The readers must be registered before LoadSceneReferences, which reads the built-in content
    // through them; the application then gets the same set.
    assets::RegisterItemAssetReaders(*readers);
    assets::RegisterArtTableReaders(*readers);
    core::Parsed<content::SceneReferences> references =
        content::LoadSceneReferences(content::BuiltinContentFolder(), *readers);
    // Throws because GoogleTest's ASSERT macros cannot be used in a constructor; the test then
    // fails with the loader's own message.
    if (!references) throw std::runtime_error(references.Error());

    ClientStartupOptions startup_options;
    startup_options.http = http;
    startup_ = std::make_shared<ClientStartupServices>(world_, std::move(startup_options));
    // Has to exist before the application object is added, because createStartGameServices below
    // dereferences it.
    localization_ = std::make_unique<metagame::MetagameLocalization>(startup_->Localization());
    builder_->tutorialStepFactory = setup_.steps ? std::make_shared<OneStepFactory>(journal) : nullptr;
    // The hub's tour selection needs these two.
    builder_->matchFactory = std::make_shared<testing_support::RecordingMatchFactory>();
    builder_->practiceFactory = std::make_shared<testing_support::RecordingPracticeFactory>();

    AppDelegateDependencies deps;
    deps.references = *std::move(references);
    deps.services = startup_;
    deps.readers = readers;
    deps.taskBarrierFactory = std::make_shared<core::TaskBarrierFactory>();
    // Each login gets this same builder, so a test can compare the factories the wiring hands on
    // with the ones in Builder() by pointer.
    deps.createFactoryBuilder = [this](const ClientServices&) { return builder_; };
    deps.createStartGameServices = [this](const ClientServices& services) {
      return MakeStartGameServices(world_, services, *localization_);
    };
    // Runs for each login. The caller owns the initializer; login_ is a plain pointer to the
    // newest one and is overwritten when a restart makes another.
    deps.createGameInitializer = [this](ClientServices& services) {
      ClientInitializerEnvironment environment;
      environment.startup = startup_.get();
      environment.probe = std::make_shared<net::ScriptedRoundTripProbe>();
      // The connection settings are ignored and the connection talks straight to the fake backend.
      // What it posts goes to later_, so it runs at the end of a frame and not inside the call
      // that posted it.
      environment.connect = [this](const MetagameConnectionSettings&) {
        return std::make_shared<testing_support::BackendConnection>(
            backend_.Client(), [this](std::function<void()> action) { later_.push_back(std::move(action)); });
      };
      environment.wiring = Makers();
      auto initializer = std::make_unique<ClientGameInitializer>(world_, services, std::move(environment));
      login_ = initializer.get();
      return initializer;
    };
    // Comes last because the dependencies are moved into the component: anything set on deps after
    // this would be lost.
    app_ = world_.CreateGameObject("AppDelegate")->AddComponent<AppDelegate>(std::move(deps));
  }
  ~Client() { fs::remove_all(folder_); }

  // Frames until the wiring ran (and the continuation, unless it waits on the player).
  void Boot() {
    // Goes on while there is no login yet, or while the login's initializer has no wiring, so it
    // stops on the first frame after which the wiring exists.
    for (int frame = 0; frame < kMaxFrames && (login_ == nullptr || !login_->Initializer().Wiring()); ++frame) {
      RunFrame();
      // Sent once, after the first frame has run, so the request has to wait in the link handler
      // until the continuation picks a first screen.
      if (setup_.replayLink && frame == 0) {
        app_->LaunchReplayFromUrl(std::string("duelpitch://replay?matchId=") + kMatchId + "&playerId=" + kOwnerId);
      }
    }
    ASSERT_NE(Wiring(), nullptr) << "InitializeGame not reached";
    // Ten frames, about a sixth of a second, for what the continuation puts off to later frames,
    // such as showing its first screen.
    RunFrames(10);
  }
  // The order matters: the world makes its requests, the backend advances and answers, and then
  // the actions the connection posted run, so an answer can arrive within the frame that asked for
  // it.
  void RunFrame() {
    world_.RunFrame(kFrameSeconds);
    backend_.RunFor(kFrameSeconds);
    // The list is moved out before it is walked. An action may post another one, which then lands
    // in the emptied later_ and waits for the next frame; adding to the vector being walked would
    // invalidate the loop. With two actions of which the first posts a third, this frame runs two
    // and the next runs one.
    for (auto actions = std::move(later_); auto& action : actions) action();
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
  }

  // Null before the first login, before its wiring is made, and for a wiring of another type, so
  // Boot can assert on this one pointer.
  GameWiring* Wiring() const { return login_ ? dynamic_cast<GameWiring*>(login_->Initializer().Wiring()) : nullptr; }
  bool HubShown() const {
    // Judges by the type of the root screen alone, so a popup or a toast above the hub does not
    // change the answer; with no root the cast gives null and the result is false.
    const framework::ViewControllerPtr root = login_->Initializer().Wireframe()->RootViewController();
    return dynamic_cast<main_hub::MainHubViewController*>(root.get()) != nullptr;
  }
  // The loading view's requesters still waiting.
  std::vector<std::string> Loading() const {
    // The barrier sits two wrappers down: the login's wireframe is the main one, which holds the
    // scene's. Neither cast is checked, so call this after Boot, when both are in place.
    auto* main = dynamic_cast<shared::MainSceneWireframe*>(login_->Initializer().Wireframe().get());
    auto* scene = dynamic_cast<framework::SceneWireframe*>(main->SceneWireframe().get());
    const auto& barrier = scene->LoadingBarrier();
    // No barrier counts as nothing waiting, so an empty result means either that no loading is
    // under way or that each of its tasks has completed.
    if (!barrier) return {};
    std::vector<std::string> waiting;
    for (const std::string& task : barrier->GetTasks()) {
      if (!barrier->CompletedTask(task)) waiting.push_back(task);
    }
    return waiting;
  }
  assets::MetagameAudioCollection::MusicState Music() const {
    return app_->Services().startGame.metagameAudioPlayer->GetMusicState();
  }
  // The consent popup's button, pressed; false while no popup is up.
  bool AcceptConsent() {
    for (social::GDPRPopupView* view : world_.FindObjectsOfType<social::GDPRPopupView>(false)) {
      // A view whose button is not there cannot be pressed, so the search moves on to the next
      // one.
      if (view->buttons.empty() || !view->buttons[0].button) continue;
      // Presses the first button of one view and returns, so one call is at most one press.
      view->buttons[0].button.Get()->Press();
      return true;
    }
    return false;
  }
  // Looks for the view itself, whether or not its button can be pressed, unlike AcceptConsent.
  bool ConsentShown() { return !world_.FindObjectsOfType<social::GDPRPopupView>(false).empty(); }
  // The initializer's own value, which the wiring reaches through a pointer, so a rejoin's
  // completion is visible here as an empty optional.
  const std::optional<metagame::RejoinMatchInfo>& RejoinInfo() const { return login_->Initializer().RejoinInfo(); }
  // Compares whole lines: "remote actions disposed" does not count a longer line that contains it.
  size_t Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
  bool ToastShown() { return !world_.FindObjectsOfType<shared::ShortLivedMessageView>(false).empty(); }
  engine::World& World() { return world_; }
  AppDelegate& App() { return *app_; }
  ClientGameInitializer& Login() { return *login_; }

  // Declared ahead of the world so that it is destroyed after it: the recorders hold references to
  // it and may still write while the world is torn down.
  Journal journal;
  std::shared_ptr<RecordingRejoin> rejoin;
  // Stays null until a login's wiring asks the maker for a player, which is how tests show that
  // none was made.
  std::shared_ptr<RecordingReplayPlayer> replay;
  int consents_granted = 0;
  // What the match history's playback maker was handed, per call.
  struct PlaybackAsk {
    std::string playerId;
    std::shared_ptr<screens::ViewControllerFactory> screenFactory;
    std::shared_ptr<front_end::IMatchFactory> matchFactory;
    std::shared_ptr<front_end::ILocalClientServerFactory> localClientServer;
    std::shared_ptr<server::rooms::ISimulationFactory> simulation;
  };
  std::vector<PlaybackAsk> playbackAsks;
  std::shared_ptr<testing_support::RecordingFactoryBuilder> Builder() const { return builder_; }
  // Null unless the hub is the root screen; the pointer is borrowed from the wireframe and is good
  // while the hub stays there.
  main_hub::MainHubViewController* Hub() const {
    return dynamic_cast<main_hub::MainHubViewController*>(
        login_->Initializer().Wireframe()->RootViewController().get());
  }

 private:
  engine::WorldOptions Options() {
    // Clears what an aborted run may have left. A test that makes two clients in turn uses the
    // same folder for both, and the second must start without the first one's saved preferences.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "persistent");
    fs::create_directories(folder_ / "cache");
    engine::WorldOptions options;
    options.streaming_assets = content::BuiltinContentFolder();
    options.persistent_data = folder_ / "persistent";
    options.cache = folder_ / "cache";
    return options;
  }

  GameWiringMakers Makers() {
    GameWiringMakers makers;
    makers.createReplayPlayer = [this](const GameWiringContext&, const WiredServices&) {
      // Kept here as well as returned, so the test can still reach the player's failure callback
      // after the wiring has taken it.
      replay = std::make_shared<RecordingReplayPlayer>(journal);
      return replay;
    };
    makers.createRejoinProcess = [this](const GameWiringContext&, const WiredServices&) {
      rejoin = std::make_shared<RecordingRejoin>(journal);
      return rejoin;
    };
    makers.createReplayPlayback = [this](const GameWiringContext& context, const WiredServices& wired,
                                         std::shared_ptr<front_end::IMatchFactory> matchFactory,
                                         std::shared_ptr<front_end::ILocalClientServerFactory> localClientServer,
                                         std::shared_ptr<server::rooms::ISimulationFactory> simulation) {
      // The screen factory is read when the maker is called and not when it is installed, so the
      // record shows what the wiring held at that moment.
      playbackAsks.push_back({context.caches.PlayerCache->PlayerId(), wired.screenFactory, std::move(matchFactory),
                              std::move(localClientServer), std::move(simulation)});
      // Answers null, which leaves the playback out; the test needs just the arguments.
      return std::shared_ptr<social::IReplayPlayback>();
    };
    if (setup_.recordRemoteActions) {
      makers.createRemoteActions = [this](const GameWiringContext&, const WiredServices&) {
        return std::make_shared<RecordingRemoteActions>(journal);
      };
    }
    // Once consent has been granted the answer turns to false, so a later login of the same client
    // would not ask again.
    makers.shouldAskForConsent = [this] { return setup_.consent && consents_granted == 0; };
    makers.grantConsent = [this] { ++consents_granted; };
    return makers;
  }

  const ClientSetup setup_;
  // Named after the running test, so tests run side by side in separate processes do not share
  // files. It also means a Client can be made only inside a test body, where current_test_info()
  // is not null.
  fs::path folder_ = fs::temp_directory_path() /
                     ("dp_game_wiring_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Declared before the world so that it outlives it: connections held inside the world talk to
  // this backend.
  testing_support::FakeBackend backend_;
  engine::World world_;
  std::shared_ptr<ClientStartupServices> startup_;
  std::unique_ptr<metagame::MetagameLocalization> localization_;
  std::shared_ptr<testing_support::RecordingFactoryBuilder> builder_ =
      std::make_shared<testing_support::RecordingFactoryBuilder>();
  std::vector<std::function<void()>> later_;
  AppDelegate* app_ = nullptr;
  ClientGameInitializer* login_ = nullptr;
};

testing_support::StartupAnswers PastEveryTutorial() {
  testing_support::StartupAnswers answers;
  answers.pastEveryTutorial = true;
  return answers;
}

core::Json UnfinishedMatch() {
  // The raw string is split to splice in kMatchId, which makes the id the rejoin test expects in
  // the journal the one the backend reports.
  return core::Json::parse(std::string(R"({"matchId": ")") + kMatchId +
                           R"(", "teamA": [{"id": "someone"}], "teamB": [{"id": "bot"}], "port": 7000})");
}

TEST(GameWiring, WithNothingElseToDoTheHubShowsWithTheMainMenuMusic) {
  Client client({PastEveryTutorial()});
  client.Boot();
  EXPECT_TRUE(client.HubShown());
  EXPECT_EQ(client.Music(), assets::MetagameAudioCollection::MusicState::kMainMenu);
  EXPECT_THAT(client.Loading(), IsEmpty());
  EXPECT_THAT(client.journal, IsEmpty());  // no step, rejoin or replay ran
  // The debug menu gets the client factory's cheats client, the do-nothing one.
  EXPECT_NE(dynamic_cast<metagame::NullCheatsClient*>(client.Wiring()->Wired().cheatsClient.get()), nullptr);
  // The start-up made the button sounds' player: a click plays, and the music and it post valid events, on the
  // sound engine's own object (kept across scenes).
  audio::AudioEngine& sounds = audio::AudioEngine::Of(client.World());
  // Drops what the boot itself posted, so the single call expected below can come only from the
  // click.
  sounds.ClearCalls();
  assets::ButtonSoundPlayer::PlaySound(client.World(), assets::ButtonSoundType::kPlay);
  ASSERT_EQ(sounds.Calls().size(), 1u);
  EXPECT_THAT(sounds.Calls()[0], testing::HasSubstr(" on SoundEngine -> "));
  // Searches the console of the whole run, so a failed music event during the boot would fail here
  // too.
  EXPECT_FALSE(client.World().GetConsole().Contains(engine::LogType::kError, "Audio error"));
}

TEST(GameWiring, AnOnboardingPlayerWithAnUnfinishedMatchStartsTheTutorialAndNeitherRejoinsNorGetsAReplayPlayer) {
  ClientSetup setup;
  // An empty object means no tutorial has been done, which is what makes this an onboarding
  // player.
  setup.answers.tutorials = core::Json::object();
  setup.answers.match = UnfinishedMatch();
  // The replay feature and the link are both on, so a missing replay player can be put down to the
  // unfinished tutorial and not to a setting.
  setup.answers.remoteConfigs = {{"EnableReplay", true}};
  setup.replayLink = true;
  Client client(setup);
  client.Boot();
  // ElementsAre matches the whole journal, so this one line also rules out a rejoin and a replay.
  EXPECT_THAT(client.journal, ElementsAre("step first"));
  EXPECT_EQ(client.replay, nullptr);
  EXPECT_FALSE(client.HubShown());
}

TEST(GameWiring, ARejoinWinsOverAPendingReplayWhichStaysPending) {
  ClientSetup setup{PastEveryTutorial()};
  setup.answers.match = UnfinishedMatch();
  setup.answers.remoteConfigs = {{"EnableReplay", true}};
  setup.replayLink = true;
  Client client(setup);
  client.Boot();
  EXPECT_THAT(client.journal, ElementsAre(std::string("rejoin ") + kMatchId));
  // The player was made, since the tutorials are done, but the journal above shows it was not
  // asked to play.
  ASSERT_NE(client.replay, nullptr);
  EXPECT_TRUE(client.App().Services().externalRequestHandler->CurrentReplayRequestHandler()->HasPendingReplay());

  // The completion clears the info and dismisses the start's loading requester.
  ASSERT_TRUE(client.RejoinInfo().has_value());
  client.rejoin->completion();
  EXPECT_FALSE(client.RejoinInfo().has_value());
  // Checks this one requester by name; other tasks may still be waiting on the barrier.
  EXPECT_THAT(client.Loading(), Not(Contains(GameWiring::kMainMenuOrRejoinRequester)));
}

TEST(GameWiring, ARejoinThatCannotConnectFallsBackToTheHubWithAToast) {
  ClientSetup setup{PastEveryTutorial()};
  setup.answers.match = UnfinishedMatch();
  Client client(setup);
  client.Boot();
  ASSERT_NE(client.rejoin, nullptr);
  // Calling an empty std::function throws, so the callback is checked before it is used.
  ASSERT_TRUE(client.rejoin->connectionError);
  client.rejoin->connectionError("520", "Arena Bundle Load Error");
  client.RunFrames(2);
  EXPECT_TRUE(client.HubShown());
  EXPECT_TRUE(client.ToastShown());
}

TEST(GameWiring, OnlyTheOwnMatchHistoryAsksForAReplayPlaybackOverItsOwnFactories) {
  Client client({PastEveryTutorial()});
  client.Boot();
  ASSERT_TRUE(client.HubShown());
  const std::shared_ptr<screens::ViewControllerFactory> factory = client.Wiring()->Wired().screenFactory;
  ASSERT_NE(factory, nullptr);
  // Another player's profile comes first, while the record is still empty, so that the one entry
  // counted later must come from the own profile.
  const auto other = factory->CreateProfilePopupHubViewController(client.Hub(), "someone-else", 0);
  EXPECT_THAT(client.playbackAsks, IsEmpty());  // no match history, no playback
  const auto own = factory->CreateProfilePopupHubViewController(client.Hub(), testing_support::FixturePlayerId(), 1);
  ASSERT_EQ(client.playbackAsks.size(), 1u);
  const Client::PlaybackAsk& ask = client.playbackAsks[0];
  EXPECT_EQ(ask.playerId, testing_support::FixturePlayerId());
  EXPECT_EQ(ask.screenFactory, factory);
  // Checked just for being there, whereas the other two factories are compared by pointer with the
  // builder's.
  EXPECT_NE(ask.matchFactory, nullptr);
  EXPECT_EQ(ask.localClientServer, client.Builder()->localClientServerFactory);
  EXPECT_EQ(ask.simulation, client.Builder()->simulationFactory);
}

TEST(GameWiring, APendingReplayPlaysAndItsFailureGoesToTheHub) {
  ClientSetup setup{PastEveryTutorial()};
  setup.answers.remoteConfigs = {{"EnableReplay", true}};
  setup.replayLink = true;
  Client client(setup);
  client.Boot();
  EXPECT_THAT(client.journal, ElementsAre(std::string("replay ") + kMatchId + " of " + kOwnerId));
  EXPECT_FALSE(client.HubShown());
  // Stands in for a replay that could not be played; the two frames after it give the hub time to
  // become the root screen.
  client.replay->failure();
  client.RunFrames(2);
  EXPECT_TRUE(client.HubShown());
}

TEST(GameWiring, AFeatureTutorialLeftRunsInPlaceOfTheHub) {
  Client client({});  // the fixture player has not done the champion badge's tutorial
  client.Boot();
  EXPECT_THAT(client.journal, ElementsAre("step first"));
  EXPECT_FALSE(client.HubShown());
}

TEST(GameWiring, WithoutTutorialStepsTheContinuationStillEndsOnTheHub) {
  ClientSetup setup;  // a tutorial left, but nothing to build its steps
  // The sole difference from the test before, where the same player starts a tutorial step.
  setup.steps = false;
  Client client(setup);
  client.Boot();
  EXPECT_TRUE(client.HubShown());
}

TEST(GameWiring, WhenConsentIsNeededNothingContinuesUntilItsButtonAndThenOnce) {
  ClientSetup setup{PastEveryTutorial()};
  setup.consent = true;
  Client client(setup);
  client.Boot();
  EXPECT_TRUE(client.ConsentShown());
  EXPECT_FALSE(client.HubShown());
  // The start's requester is still waiting, so the loading view is not dismissed behind the popup.
  EXPECT_THAT(client.Loading(), Contains(GameWiring::kMainMenuOrRejoinRequester));

  ASSERT_TRUE(client.AcceptConsent());
  // The result is ignored on purpose: whether the leaving popup is still found or not, the count
  // below must stay at one.
  client.AcceptConsent();  // a second press while it leaves
  client.RunFrames(10);
  EXPECT_EQ(client.consents_granted, 1);
  EXPECT_FALSE(client.ConsentShown());
  EXPECT_TRUE(client.HubShown());
}

TEST(GameWiring, ARestartWiresTheNextLoginAfreshWithBackgroundDownloadsAllowedAgain) {
  Client client({PastEveryTutorial()});
  client.Boot();
  // The library belongs to the application's services, so the reference is used across the restart
  // and a setting made in one login would carry over to the next.
  assets::IAssetBundleLibrary& library = *client.App().Services().assetBundleLibrary;
  library.SetAllowDownloads(false);  // the login ended inside a match, which had turned them off
  client.App().RestartGame();
  client.Boot();
  EXPECT_TRUE(library.AllowDownloads());
  EXPECT_TRUE(client.HubShown());
}

// The login's analytics hands the tour-unlock token to the attribution SDK, after its own event.
TEST(GameWiring, TheLoginsAnalyticsReportsATourUnlockToTheAttributionSdk) {
  Client client({PastEveryTutorial()});
  client.Boot();
  auto* sdk = dynamic_cast<native::DesktopAttributionSdk*>(&native::AttributionSdkOf(client.World()));
  ASSERT_NE(sdk, nullptr);
  // Forgets events from the boot, so the list compared below holds what the two calls sent.
  sdk->events.clear();
  client.Wiring()->Analytics()->TourUnlocked(3, 400, 420);
  client.Wiring()->Analytics()->TourUnlocked(6, 1600, 1620);
  // Two unlocks are reported but one token is expected, so the list checks both that an unlock
  // reaches the SDK and that not every unlock does.
  EXPECT_EQ(sdk->events, std::vector<std::string>{telemetry::AnalyticsWrapper::kDefaultTourUnlockedAdjustToken});
}

// A new player's first main menu puts a replay player of its own in the link handler, over this login's screens,
// while the login made none: the end of the login lets it go all the same, or it keeps the whole login alive.
TEST(GameWiring, TheEndOfALoginLetsGoOfAReplayPlayerItsHubPutInTheLinkHandler) {
  ClientSetup setup;
  setup.answers.tutorials = core::Json::object();  // onboarding: the login makes no replay player
  Client client(setup);
  client.Boot();
  ASSERT_EQ(client.replay, nullptr);
  services::IReplayRequestHandler& replays =
      *client.App().Services().externalRequestHandler->CurrentReplayRequestHandler();
  std::weak_ptr<RecordingReplayPlayer> hubs;
  {
    auto player = std::make_shared<RecordingReplayPlayer>(client.journal);
    hubs = player;
    // Moved in, so the link handler is left as the player's owner; a copy kept in the test would
    // hold the weak pointer alive and make the last check fail.
    replays.SetReplayHandler(std::move(player));
  }
  client.App().RestartGame();
  EXPECT_TRUE(hubs.expired());
}

// The remote actions' dispose saves their counters: the application's quit runs it, and so does the entry object's
// end; neither the login's end after a quit nor the entry object's after that disposes them again.
TEST(GameWiring, TheQuitOrTheEntryObjectsEndDisposesTheRemoteActionsOnce) {
  // Both runs must end at one dispose in total: with the quit it is counted before the login is
  // destroyed, without it the entry object's end has to do it.
  for (const bool quit : {true, false}) {
    SCOPED_TRACE(quit ? "the quit, then the login's end and the entry object's" : "the entry object's end alone");
    ClientSetup setup{PastEveryTutorial()};
    setup.recordRemoteActions = true;
    Client client(setup);
    client.Boot();
    ASSERT_EQ(client.Count("remote actions initialized"), 1u);
    if (quit) {
      client.World().Quit();
      EXPECT_EQ(client.Count("remote actions disposed"), 1u);
      // The quit lets go of the connection as well, while the login object itself still exists and
      // can be asked.
      EXPECT_EQ(client.Login().Initializer().Connection(), nullptr);
      // As the headless program ends its run.
      client.Login().Destroy();
    }
    // Ends the entry object at once instead of at a later frame. After this App() and Login() must
    // not be used, so the last check reads the journal alone.
    client.World().DestroyImmediate(&client.App().GetGameObject());
    EXPECT_EQ(client.Count("remote actions disposed"), 1u);
  }
}

}  // namespace
}  // namespace startup
