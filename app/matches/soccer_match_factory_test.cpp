// The client's match factory over the end-of-match screens' rig: the real match screen and end screen on the bench,
// a scripted online client for the tour and tournament matches, the real loop-back pieces for the onboarding match,
// and a wireframe and screen factory part that log the roads out.

#include "app/matches/soccer_match_factory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/matches/local_match_test_support.h"
#include "app/matches/match_factory_test_support.h"
#include "app/matches/match_handler_test_support.h"
#include "match/descriptors/descriptor_test_support.h"
#include "match/front_end/soccer_gameplay_bridge.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/simulation/headless_match.h"
#include "match/tuning/world_tuning.h"
#include "metagame/clients/tutorial_client.h"
#include "platform/net/http_client.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "server/rooms/gameplay_match_server.h"
#include "testing/match_screen/recording_screen_services.h"
#include "testing/match_screen/scripted_gameplay_client.h"
#include "testing/match_screen/template_bundle.h"
#include "testing/startup/recording_connection_ui_handler.h"
#include "ui/framework/framework.h"
#include "ui/screens/main_hub/main_hub_present_requester.h"
#include "ui/screens/match_flow/end_match_test_support.h"

namespace matches {
namespace {

using testing::Lines;
using Music = assets::MetagameAudioCollection::MusicState;
using Reply = testing_support::FakeBackend::Reply;
using match_flow::testing_support::EndMatchRig;

// Checks the factory from the outside: each match is built, driven by a client and left, and the
// test then reads what the world, the caches and the shared log show. The fixture registers the
// templates and sets the metagame handler before a factory exists, since both the builds and the
// handler saved at creation depend on that order. The wireframe and the screens write to one log,
// so a single list comparison proves the order of steps across both. Online matches are driven
// through a scripted client, while the onboarding match runs over in-process pieces kept in a
// member for inspection. Tests that compare a road out clear the log first, so that lines from the
// build don't count.
constexpr const char* kScreenTemplate = "TestMatchScreenView";

// The library's download switch and the match screen's templates.
class SwitchLibrary final : public assets::NullAssetBundleLibrary {
 public:
  bool AllowDownloads() const override { return allow; }
  void SetAllowDownloads(bool value) override { allow = value; }
  assets::AssetBundleWrapperPtr BundleViewTemplates() const override { return view_templates; }
  assets::AssetBundleWrapperPtr BundleGameplayTemplates() const override { return gameplay_templates; }

  bool allow = true;
  assets::AssetBundleWrapperPtr view_templates;
  assets::AssetBundleWrapperPtr gameplay_templates;
};

// Logs the loading views, the active scene and the roots, and completes a root's presentation at once.
class RoadWireframe final : public framework::NullSceneWireframe {
 public:
  RoadWireframe(Lines& log, engine::World& world) : log_(log), world_(world) {}
  void PresentLoadingView(const std::string& requester) override { log_.push_back("Loading(" + requester + ")"); }
  // Neither logs nor runs the callback, so a dismissal leaves no line in the expected roads and
  // whatever waits on it is not run here.
  void DismissLoading(const std::string&, std::function<void()>) override {}
  void SetActiveScene(engine::Scene* scene) override {
    // Compared by address with the world's root scene, so another scene, or null while a root
    // scene exists, logs as "other".
    log_.push_back(scene == framework::Framework::RootScene(world_) ? "ActiveScene(root)" : "ActiveScene(other)");
  }
  void PresentViewController(std::shared_ptr<framework::ViewController> root, std::function<void()> done) override {
    // The line is written before the completion runs, so whatever the completion logs comes after
    // "Root(hub)" in the compared lists.
    log_.push_back("Root(" + std::string(root ? "hub" : "none") + ")");
    if (done) done();
  }

 private:
  Lines& log_;
  engine::World& world_;
};

// Builds the real end screen over the rig and logs what the factory asks.
class RigScreens final : public IMatchFactoryScreens {
 public:
  // Keeps references only: the rig, the match screens and the log must outlive this object.
  RigScreens(EndMatchRig& rig, front_end::IMatchViewControllerFactory& matchScreens, Lines& log)
      : rig_(rig), match_screens_(matchScreens), log_(log) {}

  front_end::IMatchViewControllerFactory& MatchScreens() override { return match_screens_; }
  std::shared_ptr<EndScreen> CreateMatchEndViewController(std::shared_ptr<networking::IGameplayClient>) override {
    return Built("EndScreen(tour)");
  }
  std::shared_ptr<EndScreen> CreateTournamentMatchEndViewController(
      std::shared_ptr<const metagame::PlayerTournament>, std::shared_ptr<networking::IGameplayClient>) override {
    return Built("EndScreen(tournament)");
  }
  std::shared_ptr<EndScreen> CreateFriendsMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient>, const gameplay_data::FriendMatchConfiguration&) override {
    return Built("EndScreen(friends)");
  }
  std::shared_ptr<social::EndReplayMatchViewController> CreateReplayMatchEndViewController(
      ProfilePtr, ProfilePtr, std::shared_ptr<networking::IGameplayClient>) override {
    return nullptr;
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController(bool eventsTab) override {
    log_.push_back(eventsTab ? "Hub(events)" : "Hub(home)");
    // The hub screen records into its own list, which keeps its lines out of the log the tests
    // compare exactly.
    return std::make_shared<testing::RecordingScreen>(hubLog_);
  }
  // The state is logged as its enum number: the tests expect 2 on the road to the home tab and 6
  // on the road to the events tab. Reordering the enum would change these lines.
  void SetMusicState(Music state) override { log_.push_back("Music(" + std::to_string(static_cast<int>(state)) + ")"); }
  void SetMusicVolume(float volume) override {
    // The cast drops the fraction: 1.0 logs as "Volume(1)", but 0.5 would log as "Volume(0)".
    log_.push_back("Volume(" + std::to_string(static_cast<int>(volume)) + ")");
  }

  // Weak: the match owns its end screen, whose actions hold the match and, through it, the factory and these screens.
  std::weak_ptr<EndScreen> endScreen;

 private:
  // All three kinds get the same end screen class; only the logged line tells which one the
  // factory asked for. The weak pointer follows the latest build and expires once the match lets
  // its screen go.
  std::shared_ptr<EndScreen> Built(const std::string& line) {
    log_.push_back(line);
    auto built = std::make_shared<match_flow::EndMatchViewController>(
        rig_.bench.World(), match_flow::kEndMatchViewBuilder, rig_.Dependencies());
    endScreen = built;
    return built;
  }

  EndMatchRig& rig_;
  front_end::IMatchViewControllerFactory& match_screens_;
  Lines& log_;
  Lines hubLog_;
};

// Holds what the tests share: the world's templates, the logging screens, the scripted client and
// the counters. A test makes its factory through Factory() and reads the results from these
// members.
class SoccerMatchFactoryTest : public testing::MatchFactoryTestBase {
 protected:
  SoccerMatchFactoryTest() {
    engine::World& world = rig.bench.World();
    // A screen-space canvas, as the match screen's own template is: the end screen under it takes the taps.
    world.RegisterTemplate(kScreenTemplate, [](engine::GameObject& root) {
      root.AddComponent<ui::RectTransform>();
      auto* canvas = root.AddComponent<ui::Canvas>();
      root.AddComponent<ui::GraphicRaycaster>();
      // The view is handed its canvas in code, because this template is assembled component by
      // component.
      root.AddComponent<front_end::DiroriRoderuGameplayView>()->SetCanvas(canvas);
    });
    for (const char* name : {"TestScoresView", "TestScoreChangeView"}) {
      // The score views need only exist under their names, so their templates add nothing to the
      // object.
      world.RegisterTemplate(name, [](engine::GameObject&) {});
    }
    // Runs each time a match's entities are created: it builds a headless host, hangs it under the
    // new root so that it goes when the root goes, and points `host` at it. Until the first such
    // build `host` is null.
    world.RegisterTemplate("TestMatchEntities", [this](engine::GameObject& root) {
      host = simulation::BuildHeadlessHost(rig.bench.World(), arena, hud);
      host->GetGameObject().GetTransform().SetParent(&root.GetTransform());
    });
    world.RegisterScene(simulation::KestrumAdapter::kObjectsSceneName, [](engine::World&, engine::Scene&) {});
    // A lookup takes two steps: the bundle turns the name the game asks for into a template name,
    // and the world builds that template. "LegacyGameplayView", for instance, leads to
    // "TestMatchScreenView", registered above. A name must be present in both places to be built.
    library->view_templates = std::make_shared<testing_support::TemplateBundle>(
        std::map<std::string, std::string, std::less<>>{{SoccerMatchFactory::kGameplayViewTemplate, kScreenTemplate},
                                                        {"GameplayView", "TestGameplayView"},
                                                        {"GameplayScoresView", "TestScoresView"},
                                                        {"GameplayScoreChangeView", "TestScoreChangeView"}});
    library->gameplay_templates =
        std::make_shared<testing_support::TemplateBundle>(std::map<std::string, std::string, std::less<>>{
            {front_end::SoccerGameplayBridge::kLegacyGameplayEntities, "TestMatchEntities"}});

    // Must come before Factory(): the factory saves the handler it finds at creation, and the
    // tests later compare the restored handler with this very object.
    rig.backend.Client()->SetHandler(metagameHandler);
  }

  // Each call makes a new factory over the same members. Its callbacks capture the fixture, so
  // neither the factory nor a match that holds it may use them after the test ends.
  std::shared_ptr<SoccerMatchFactory> Factory() {
    return SoccerMatchFactory::Create(SoccerMatchFactoryDependencies{
        rig.bench.World(), [this] { ++restarts; }, library, wireframe, configuration(), rig.backend.Configs(),
        rig.backend.Caches(), clients, std::make_shared<testing_startup::RecordingConnectionUIHandler>(), analytics(),
        std::make_shared<testing::FakeRating>(), std::make_shared<main_hub::NullMainHubPresentRequester>(), routines,
        screens, std::make_shared<BotFactory>(), localization, [] { return int64_t{0x1234567887654321}; },
        [this] {
          // Keeps the pieces the factory is given, so a test can read the room, the client and the
          // server's data. `local` stays null until a match asks for them.
          local = std::make_shared<testing::KeptLocalFactory>(*routines, rig.backend.Configs());
          return local;
        }});
  }
  // A tour match of the player against "opponent-1", the player first or second.
  std::shared_ptr<const gameplay_data::MatchData> TourMatch(bool playerFirst) {
    using gameplay_data::Team;
    using simulation::headless::MakeProfile;
    using simulation::headless::MidPhysics;
    // The number and the team follow the place in the descriptor: with `playerFirst` false the
    // player is number 2 in team B and is passed second, while the opponent becomes number 1 in
    // team A.
    auto mine = MakeProfile(playerFirst ? 1 : 2, me(), playerFirst ? Team::A : Team::B, MidPhysics());
    auto theirs = MakeProfile(playerFirst ? 2 : 1, match_flow::testing_support::kOpponentId,
                              playerFirst ? Team::B : Team::A, MidPhysics());
    return std::make_shared<gameplay_data::MatchData>("m-1", "eu", "Tour1", 7, 0, 1.0f, playerFirst ? mine : theirs,
                                                      playerFirst ? theirs : mine, 7, true, "normalMatch");
  }
  // The names the end screen shows, the player's first.
  std::string Names() { return rig.bench.TextOf("PlayerName") + " " + rig.bench.TextOf("OpponentName"); }
  std::string ExpectedNames() {
    return "name-" + me() + " name-" + std::string(match_flow::testing_support::kOpponentId);
  }
  // A 7 to 2 win for the player. The numbers 1 and 2 fit TourMatch(true), where the player comes
  // first; a match built with false would need them swapped.
  networking::MatchEndedMessage Won() {
    networking::EndMatchPlayerResult mine;
    mine.Id = me();
    mine.Score = 7;
    mine.PlayerId = 1;
    mine.TourId = "Tour1";
    networking::EndMatchPlayerResult theirs;
    theirs.Id = match_flow::testing_support::kOpponentId;
    theirs.Score = 2;
    theirs.PlayerId = 2;
    return networking::MatchEndedMessage({mine, theirs});
  }
  // A failed assertion here leaves only this helper, so the test that called it goes on. The 30
  // frames give the tap and the road out time to finish before the caller checks the log.
  void Continue(SoccerMatchFactory&) {
    ASSERT_TRUE(rig.bench.Tap("Continue"));
    rig.bench.RunFrames(30);
  }

  // Declared before the wireframe and the screens, which take a reference to it when they are
  // initialized; the same holds for `matchScreens` and `screens`.
  Lines log;
  std::shared_ptr<SwitchLibrary> library = std::make_shared<SwitchLibrary>();
  std::shared_ptr<RoadWireframe> wireframe = std::make_shared<RoadWireframe>(log, rig.bench.World());
  testing_support::RecordingMatchViewControllerFactory matchScreens{rig.bench.World()};
  std::shared_ptr<RigScreens> screens = std::make_shared<RigScreens>(rig, matchScreens, log);
  std::shared_ptr<core::IMetagameClientHandler> metagameHandler = std::make_shared<core::NullMetagameClientHandler>();
  std::shared_ptr<testing_support::ScriptedGameplayClient> client =
      std::make_shared<testing_support::ScriptedGameplayClient>();
  std::shared_ptr<testing::KeptLocalFactory> local;
  simulation::headless::Arena arena;
  simulation::RecordingHudAdapter hud;
  simulation::KestrumAdapter* host = nullptr;
  int restarts = 0;
};

TEST_F(SoccerMatchFactoryTest, ATourMatchRunsFromTheScriptedClientToItsEndScreenAndExitsToTheHub) {
  const auto factory = Factory();
  int exits = 0;
  front_end::Match match = factory->CreateTourClientMatch(nullptr, me(), TourMatch(true), client, [&] {
    log.push_back("CallerExit");
    ++exits;
  });
  ASSERT_NE(match.ViewController, nullptr);
  ASSERT_NE(match.MatchObjects.GameLoop, nullptr);
  EXPECT_EQ(match.MatchObjects.GameplayRemoteConfig, nullptr);
  EXPECT_FALSE(library->allow) << "downloads are off while the match is built and played";
  EXPECT_NE(rig.backend.Client()->Handler(), metagameHandler) << "the metagame handler is silenced";
  EXPECT_EQ(Names(), ExpectedNames());

  // The order matters: the screen is presented, then the client starts, then it ends the match.
  // The end screen can only be the presented controller once the match screen itself is up.
  match.ViewController->PresentImplementation();
  client->Start();
  client->End(Won());
  EXPECT_EQ(match.ViewController->PresentedViewController(), screens->endScreen.lock());

  // Drops the "EndScreen(tour)" line of the build, leaving only the road out to compare.
  log.clear();
  Continue(*factory);
  EXPECT_EQ(rig.backend.Client()->Handler(), metagameHandler);
  EXPECT_TRUE(library->allow);
  // Fixes the whole order: the hub is built and its music chosen before the loading view, the root
  // scene is active before the hub becomes the root, and the caller's exit comes last.
  EXPECT_EQ(log, (Lines{"Hub(home)", "Music(2)", "Loading(main_menu)", "ActiveScene(root)", "Root(hub)", "Volume(1)",
                        "CallerExit"}));
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(restarts, 0);
}

TEST_F(SoccerMatchFactoryTest, TheEndScreenShowsTheLocalPlayerFirstWhenTheDescriptorListsItSecond) {
  const auto factory = Factory();
  // Same names expected as with the player listed first, so the screen must find the local player
  // by id and not by position.
  front_end::Match match = factory->CreateTourClientMatch(nullptr, me(), TourMatch(false), client, nullptr);
  EXPECT_EQ(Names(), ExpectedNames());
}

TEST_F(SoccerMatchFactoryTest, LeavingWhileTheMetagameConnectionIsDownRestartsInsteadOfGoingToTheHub) {
  const auto factory = Factory();
  int exits = 0;
  front_end::Match match = factory->CreateTourClientMatch(nullptr, me(), TourMatch(true), client, [&] { ++exits; });
  match.ViewController->PresentImplementation();
  client->Start();
  client->End(Won());
  // The connection drops after the match has ended and before the player continues, so the choice
  // between hub and restart has to be made when leaving, not when the match is built or ends.
  rig.backend.Client()->Disconnect();
  log.clear();
  Continue(*factory);
  EXPECT_EQ(rig.backend.Client()->Handler(), metagameHandler);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(exits, 0);
  // An empty log proves that no hub, music, loading view or root was touched. The message is
  // evaluated only on failure, when the log has a first line to show.
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_TRUE(library->allow) << "the library outlives the login the restart ends";
}

TEST_F(SoccerMatchFactoryTest, ACancelledMatchRestartsWithDownloadsAllowed) {
  const auto factory = Factory();
  front_end::Match match = factory->CreateTourClientMatch(nullptr, me(), TourMatch(true), client, nullptr);
  match.ViewController->PresentImplementation();
  // No frame runs between this call and the checks, so the cancel has to reach the restart within
  // the call itself.
  client->RaiseUnableToReconnect();
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(library->allow);
}

TEST_F(SoccerMatchFactoryTest, TheCleanUpDestroysTheLoopObjectAndDisposesTheClient) {
  const auto factory = Factory();
  front_end::Match match = factory->CreateTourClientMatch(nullptr, me(), TourMatch(true), client, nullptr);
  // Taken before the dismissal, as a weak handle: it doesn't keep the object alive and reads null
  // once the object is destroyed.
  engine::Weak<engine::GameObject> loop(&match.MatchObjects.GameLoop->GetGameObject());
  match.ViewController->Dismiss();
  rig.bench.RunFrames(1);
  EXPECT_EQ(loop.Get(), nullptr);
  // At least one call is asked for, not exactly one, so a second disconnect or disposal on another
  // path doesn't fail the test.
  EXPECT_GE(client->disconnects, 1);
  EXPECT_GE(client->disposals, 1);
}

TEST_F(SoccerMatchFactoryTest, ALeftTournamentMatchOpensTheEventsTabThenRunsTheCallersExit) {
  const auto factory = Factory();
  testing_support::FixtureLogin& login = rig.backend.Login();
  // The tournament entry is put together from the fixture's event payload, with an empty bracket
  // list, and is read against the login's own player, clock and events config.
  const core::Json entry = {
      {"tournament", testing_support::FixtureLogin::Payload("event_tournament")["nextTournament"]},
      {"league", "rookie"},
      {"brackets", core::Json::array()}};
  auto tournament = std::make_shared<metagame::PlayerTournament>(&login.Player(), entry, login.Clock(),
                                                                 *login.Configs().EventsConfig());
  front_end::Match match = factory->CreateTournamentClientMatch(nullptr, me(), tournament, TourMatch(true), client,
                                                                [&] { log.push_back("CallerExit"); });
  // Compared with the whole log, so the build may ask for this one end screen and must leave the
  // hub, the music and the loading view alone.
  EXPECT_EQ(log, Lines{"EndScreen(tournament)"});
  match.ViewController->PresentImplementation();
  client->Start();
  client->End(Won());
  log.clear();
  Continue(*factory);
  // Differs from the tour's road only in the tab and the music state; the other steps and their
  // order are the same.
  EXPECT_EQ(log, (Lines{"Hub(events)", "Music(6)", "Loading(main_menu)", "ActiveScene(root)", "Root(hub)", "Volume(1)",
                        "CallerExit"}));
  EXPECT_TRUE(library->allow);
}

// A friendly match's end takes the backend's totals, as the other online kinds' ends do, and shows the friendly end
// screen.
TEST_F(SoccerMatchFactoryTest, AFriendlyMatchTakesTheBackendsTotalsAndShowsTheFriendlyEndScreen) {
  const auto factory = Factory();
  front_end::Match match =
      factory->CreateFriendsClientMatch(nullptr, me(), TourMatch(true), client, {0, "Tour1", false}, nullptr);
  EXPECT_EQ(log, Lines{"EndScreen(friends)"});
  match.ViewController->PresentImplementation();
  client->Start();
  networking::MatchEndedMessage end = Won();
  // A reference into the message's own result, so it has to be filled in before the message is
  // sent below.
  networking::EndMatchPlayerResult& mine = *end.Result.Find(me());
  mine.SoftCurrency = 4321;
  // The end carries totals, not gains, so the trophies are given their present count to leave them
  // as they are while the soft currency changes.
  mine.Trophies = rig.backend.Caches().PlayerCache->Trophies();
  client->End(end);
  // The cache holds exactly 4321, the value sent, whatever the balance was before.
  EXPECT_EQ(rig.backend.Caches().PlayerCache->SoftCurrency(), 4321);
}

// An online match is played to the points its descriptor carries (the matches config's), the number the server scores
// a forfeit with, not the tuning store's own 5.
TEST_F(SoccerMatchFactoryTest, AnOnlineMatchIsPlayedToItsDescriptorsPoints) {
  const auto factory = Factory();
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(rig.bench.World());
  for (const bool friendly : {false, true}) {
    SCOPED_TRACE(friendly ? "friendly" : "tour");
    // Reset on each pass, because both matches share the world's tuning: without it the 7 left by
    // the first match would let the second pass without setting anything.
    cheats.SetGoals(5);
    const front_end::Match match =
        friendly
            ? factory->CreateFriendsClientMatch(nullptr, me(), TourMatch(true), client, {0, "Tour1", false}, nullptr)
            : factory->CreateTourClientMatch(nullptr, me(), TourMatch(true), client, nullptr);
    ASSERT_NE(match.ViewController, nullptr);
    match.ViewController->PresentImplementation();
    // The check that follows needs the match's entities to have been created, which the non-null
    // `host` confirms.
    rig.bench.RunFrames(2);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(cheats.Goals(), 7);
    // Ends this match before the next pass builds another in the same world and over the same
    // client.
    match.ViewController->Dismiss();
    rig.bench.RunFrames(1);
  }
}

TEST_F(SoccerMatchFactoryTest, ThePracticeTimeTrialIsAnEmptyMatch) {
  // The null config and player are accepted, since nothing is built from them.
  const front_end::Match match = Factory()->CreatePracticeTimeTrial(nullptr, nullptr, [] {});
  EXPECT_EQ(match.ViewController, nullptr);
  EXPECT_EQ(match.MatchObjects.GameLoop, nullptr);
}

// ---- The onboarding and coach matches ----

class OnboardingMatchTest : public SoccerMatchFactoryTest {
 protected:
  // The number decides the team: 1 plays in team A, any other number in team B. The cast to the
  // concrete profile is needed to set the name.
  std::shared_ptr<gameplay_data::PlayerGameplayProfile> Profile(int16_t number, const std::string& id,
                                                                const std::string& name) {
    auto profile = std::dynamic_pointer_cast<gameplay_data::PlayerGameplayProfile>(simulation::headless::MakeProfile(
        number, id, number == 1 ? gameplay_data::Team::A : gameplay_data::Team::B, simulation::headless::MidPhysics()));
    profile->SetName(name);
    return profile;
  }
  std::shared_ptr<const networking::IGameplayRemoteConfig> remote =
      std::make_shared<networking::GameplayRemoteConfig>(rig.bench.World().GetPreferences());
};

TEST_F(OnboardingMatchTest, TheRoomPlaysToTwoPointsAgainstTheTutorialBotOnThePlayersItems) {
  const auto factory = Factory();
  // The local match factory and the completion are null: the first is not used, and this test
  // never leaves the match.
  front_end::Match match =
      factory->CreateOnboardingMatch(remote, Profile(1, me(), "me"), Profile(2, SoccerMatchFactory::kNilGuid, "Coach"),
                                     nullptr, 3, metagame::Tutorials::GameplayStartupTutorial, nullptr);
  ASSERT_NE(match.ViewController, nullptr);
  ASSERT_NE(local, nullptr);
  EXPECT_FALSE(library->allow);
  EXPECT_EQ(rig.backend.Client()->Handler(), metagameHandler) << "an onboarding match keeps the metagame handler";
  const gameplay_data::ServerMatchmakingData& server = *local->matchmaking;
  EXPECT_EQ(server.MatchId(), SoccerMatchFactory::kNilGuid);
  // The room's count, not the client's: the client plays to 1 point, and the room's higher count
  // keeps it from ending the match first.
  EXPECT_EQ(server.Points(), 2);
  EXPECT_EQ(server.MatchType(), "botMatch");
  EXPECT_EQ(server.TourId(), rig.backend.Configs().ToursConfig()->GetTours().front().TourId());
  EXPECT_EQ(local->serverMatchData->GameIds().at(me()), 1);
  EXPECT_EQ(local->serverMatchData->GameIds().at(SoccerMatchFactory::kNilGuid), 2);
  // The ticks are 0x1234567887654321; their low half, 0x87654321, has its top bit set, so the seed
  // is the negative number -2023406815. That shows the value is cut to 32 bits and not clamped.
  EXPECT_EQ(local->serverMatchData->Seed, static_cast<int32_t>(0x87654321u)) << "the low 32 bits of the ticks";
  const auto& bot = *server.P2();
  EXPECT_EQ(bot.PlayerId(), SoccerMatchFactory::kNilGuid);
  EXPECT_EQ(bot.BotSkill(), "tutorial");
  EXPECT_EQ(bot.EquippedSkin(), "");
  EXPECT_EQ(bot.EquippedItems(), server.P1()->EquippedItems());
  const auto emptySlot = [](const gameplay_data::ServerItem& item) { return item.Id.empty(); };
  // Guards the next check: if no equipped slot were empty, finding no empty item on the server's
  // side would prove nothing.
  ASSERT_TRUE(std::ranges::any_of(rig.backend.Caches().InventoryCache->GetEquippedItemIds(), emptySlot))
      << "the fixture's deck has an empty slot";
  EXPECT_TRUE(std::ranges::none_of(server.P1()->EquippedItems(), emptySlot)) << "an empty slot is no item";
  EXPECT_EQ(bot.Name(), "Coach");
  EXPECT_EQ(server.P1()->PaymentMethod(), "SoftCurrency");
}

TEST_F(OnboardingMatchTest, AnOnboardingMatchOverTheLoopBackEndsWithItsRewardAndLeavesThroughTheTutorial) {
  // The answer is put in place before the match is built, so it is ready whenever the tutorial
  // step is reported.
  rig.backend.Answer(
      metagame::TutorialClient::kFinishTutorialStepRoute,
      Reply::Success(
          {{"reward", {{"trophies", 9}, {"softCurrency", 40}, {"chest", {{"position", 1}, {"subType", "silver"}}}}}}));
  // Position 1 is the one the answered reward names for its chest, so its earlier prize is
  // collected first.
  rig.backend.Caches().BagCache->CollectedPrize(1);
  const int64_t coins = rig.backend.Caches().PlayerCache->SoftCurrency();
  const auto factory = Factory();
  int completions = 0;
  front_end::Match match = factory->CreateOnboardingMatch(
      remote, Profile(1, me(), "me"), Profile(2, SoccerMatchFactory::kNilGuid, "Coach"), nullptr, 1,
      metagame::Tutorials::GameplayStartupTutorial, [&](std::shared_ptr<framework::ViewController> next) {
        // The onboarding match hands no next screen to its completion; the callback alone decides
        // where the player goes.
        EXPECT_EQ(next, nullptr);
        ++completions;
      });
  match.ViewController->PresentImplementation();
  // Each pass runs one frame of the screens and a sixtieth of a second of the backend, keeping the
  // two in step. Six passes, a tenth of a second, have to be enough for the room to exist, as
  // asserted next.
  for (int i = 0; i < 6; ++i) {
    rig.bench.RunFrames(1);
    rig.backend.RunFor(1.0f / 60.0f);
  }
  ASSERT_NE(local->room, nullptr);
  local->room->SendStartGame();  // the room's start, whatever the simulation has reached
  for (int i = 0; i < 3; ++i) {
    rig.bench.RunFrames(1);
    rig.backend.RunFor(1.0f / 60.0f);
  }
  // Sent through the client's side of the loop-back, so the end travels to the room and back; the
  // 30 passes below, half a second, leave time for that and for the reward.
  local->client->SendEndMatch(1, 0, "");
  for (int i = 0; i < 30; ++i) {
    rig.bench.RunFrames(1);
    rig.backend.RunFor(1.0f / 60.0f);
  }
  EXPECT_EQ(match.ViewController->PresentedViewController(), screens->endScreen.lock());
  // Measured from the balance read before the match. The expected gain is 500, not the 40 in the
  // answered reward.
  EXPECT_EQ(rig.backend.Caches().PlayerCache->SoftCurrency(), coins + 500);

  Continue(*factory);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(library->allow);
}

TEST_F(OnboardingMatchTest, AnEmptyTourListIsRefusedBeforeAnythingIsBuilt) {
  // A copy of the collection, so the empty tour list is set on the copy handed to this factory.
  metagame::ConfigCollection configs = rig.backend.Configs();
  auto noTours = std::make_shared<metagame::ToursConfigs>();
  configs.SetToursConfig(noTours);
  // The restart action, the clock and the maker of local pieces are left empty, which the factory
  // allows; the refusal comes before a match would need them.
  SoccerMatchFactoryDependencies deps{rig.bench.World(),
                                      nullptr,
                                      library,
                                      wireframe,
                                      configuration(),
                                      configs,
                                      rig.backend.Caches(),
                                      clients,
                                      std::make_shared<testing_startup::RecordingConnectionUIHandler>(),
                                      analytics(),
                                      std::make_shared<testing::FakeRating>(),
                                      std::make_shared<main_hub::NullMainHubPresentRequester>(),
                                      routines,
                                      screens,
                                      std::make_shared<BotFactory>(),
                                      localization,
                                      nullptr,
                                      nullptr};
  const auto factory = SoccerMatchFactory::Create(std::move(deps));
  // Goes through the coach match, which shares the onboarding build and so refuses in the same
  // way.
  EXPECT_THROW(factory->CreateCoachMatch(remote, Profile(1, me(), "me"), Profile(2, "bot", "Coach"), nullptr, 1,
                                         metagame::Tutorials::GameplayStartupTutorial, nullptr),
               std::out_of_range);
  // Downloads still allowed and an empty log show that the tour was looked up first: turning
  // downloads off before the throw would leave them off, with no match to leave.
  EXPECT_TRUE(library->allow);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace matches
