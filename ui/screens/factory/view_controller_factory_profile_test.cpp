// The screens the screen factory builds from the built-in view bundle over a main hub of the hub bench: the profile
// popup hub (the own profile's three tabs and another player's one, the match history's own match machinery) and
// the events tab's tournament screens.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "metagame/models/tournament_test_support.h"
#include "services/app_preferences.h"
#include "testing/match_screen/recording_match_factory.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/social/match_log_view_controller.h"
#include "ui/screens/social/profile_hub_view_controller.h"
#include "ui/screens/social/profile_view_controller.h"
#include "ui/screens/social/settings_view_controller.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {
namespace {

// Builds the profile popup hub and the tournament screens through a real ViewControllerFactory and
// checks which views and child controllers come out. The fixture makes a factory of its own over
// the bench's dependencies, then the main hub that the screens are built over. That factory and
// the tests share `builder`, whose match machinery a test can swap between two profiles, and
// `playbackFactories`, which collects the match factory handed over for each history. The tests
// destroy the screens they build themselves, and the fixture destroys the hub after them.
class NoOverlay final : public framework::IOverlayMessageDisplayer {
 public:
  void ShowMessage(const std::string&, std::function<void()>) override {}
};

class ProfileFactoryTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  // The base fixture and the members declared below are constructed before this body runs, so
  // `fx`, `builder`, `art` and `switches` can already be used here.
  ProfileFactoryTest() {
    team::RegisterViewBuilders(World());
    social::RegisterViewBuilders(World());
    tournaments::RegisterViewBuilders(World());
    ViewControllerFactoryDependencies d = fx.Dependencies();
    art.Apply(d);
    d.factoryBuilder = builder;
    d.preferences = std::make_shared<services::AppPreferences>(World(), fx.Bench().Configuration(), switches);
    d.overlayMessageDisplayer = std::make_shared<NoOverlay>();
    // Runs each time the factory needs a replay playback. The client-server and simulation
    // factories must be the very instances the builder holds, while the match factory is recorded
    // for the tests to compare later. The null result gives the history no playback, as nothing
    // here plays a replay.
    d.replayPlaybackMaker = [this](std::shared_ptr<front_end::IMatchFactory> matchFactory,
                                   std::shared_ptr<front_end::ILocalClientServerFactory> localClientServer,
                                   std::shared_ptr<server::rooms::ISimulationFactory> simulation) {
      playbackFactories.push_back(matchFactory);
      EXPECT_EQ(localClientServer, builder->localClientServerFactory);
      EXPECT_EQ(simulation, builder->simulationFactory);
      return std::shared_ptr<social::IReplayPlayback>();
    };
    // Moves the dependencies away, so every field of `d` has to be set above this line.
    profiles = std::make_shared<ViewControllerFactory>(World(), std::move(d));
    BuildHub();
  }
  // Runs before the members are released, so the hub is destroyed while the fixture still holds
  // its factory.
  ~ProfileFactoryTest() override { hub->Destroy(); }

  std::string OwnId() { return Caches().PlayerCache->PlayerId(); }

  testing::ItemArt art{fx};
  services::NullSoundEngineSwitches switches;
  std::vector<std::shared_ptr<front_end::IMatchFactory>> playbackFactories;
  // Declared after `playbackFactories` so that this reference is released first: the playback
  // maker given to the factory captures the fixture and writes to that vector.
  std::shared_ptr<ViewControllerFactory> profiles;
};

TEST_F(ProfileFactoryTest, OnlyTheOwnProfileHasTheMatchHistoryTheSettingsAndTheTabBar) {
  // Flips the case of each letter, so "aB1" would become "Ab1", to show that ids are compared
  // case-sensitively. An id without letters would come out unchanged and the third case would then
  // ask for the own profile, hence the assertion.
  std::string otherCase = OwnId();
  for (char& c : otherCase) c = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
  ASSERT_NE(otherCase, OwnId());
  const struct {
    std::string playerId;
    size_t tabs;
  } cases[] = {{OwnId(), 3}, {"someone-else", 1}, {otherCase, 1}};
  for (const auto& [playerId, tabs] : cases) {
    SCOPED_TRACE(playerId);
    const auto profileHub = profiles->CreateProfilePopupHubViewController(hub.get(), playerId, 0);
    EXPECT_EQ(profileHub->View()->GetGameObject().Name(), social::kProfilePopupHubViewBuilder);
    EXPECT_EQ(profileHub->MainHubVc(), hub.get());
    const auto& built = profileHub->GetViewControllers();
    // Fatal on a mismatch, because the fixed indexes below would otherwise read past the end.
    ASSERT_EQ(built.size(), tabs);
    auto* profile = dynamic_cast<social::ProfileViewController*>(built[0].get());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->PlayerId(), playerId);
    EXPECT_EQ(profileHub->TView()->TabBarActive(), tabs == 3);
    if (tabs == 3) {
      EXPECT_NE(dynamic_cast<social::MatchLogViewController*>(built[1].get()), nullptr);
      EXPECT_NE(dynamic_cast<social::SettingsViewController*>(built[2].get()), nullptr);
    }
    profileHub->Destroy();
  }
}

TEST_F(ProfileFactoryTest, EachOwnProfileBuildsAMatchHistoryWithItsOwnMatchMachinery) {
  builder->matchFactory = std::make_shared<::testing_support::RecordingMatchFactory>();
  const auto first = profiles->CreateProfilePopupHubViewController(hub.get(), OwnId(), 1);
  EXPECT_EQ(first->InitialTabIndex(), 1);
  // Comparing the whole list proves that one history asks for each factory once, in this order,
  // and that building the fixture asked for none.
  EXPECT_EQ(builder->calls, (std::vector<std::string>{"CreateMatchFactory", "CreateLocalClientServerFactory",
                                                      "CreateSimulationFactory"}));
  // With a new match factory in the builder, a second profile that reused the first one's
  // machinery would record the same pointer twice.
  builder->matchFactory = std::make_shared<::testing_support::RecordingMatchFactory>();
  const auto second = profiles->CreateProfilePopupHubViewController(hub.get(), OwnId(), 1);
  ASSERT_EQ(playbackFactories.size(), 2u);
  EXPECT_NE(playbackFactories[0], playbackFactories[1]);
  EXPECT_NE(first->GetViewControllers()[1], second->GetViewControllers()[1]);
  // Another player's profile has no history to play replays from.
  const auto other = profiles->CreateProfilePopupHubViewController(hub.get(), "someone-else", 0);
  EXPECT_EQ(playbackFactories.size(), 2u);
  other->Destroy();
  second->Destroy();
  first->Destroy();
}

TEST_F(ProfileFactoryTest, TheHubNeedsAMainHub) {
  // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
  try {
    profiles->CreateProfilePopupHubViewController(nullptr, OwnId(), 0);
    FAIL() << "built without a main hub";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateProfilePopupHubViewController needs the main hub's wallet: no main hub given");
  }
  // Without a hub this route returns null instead of throwing.
  EXPECT_EQ(profiles->MatchLogScreens().CreateProfilePopupHubViewController("someone-else", 0), nullptr)
      << "the factory's own view stands on no hub";
}

TEST_F(ProfileFactoryTest, TheEventsTabScreensAreBuiltOverTheMainHub) {
  metagame::testing::SetClock cupClock;
  const std::shared_ptr<const metagame::PlayerTournament> signedUp = tournaments::testing::SignedTournament(
      fx.Backend().Login().Player(), cupClock, *fx.Backend().Configs().EventsConfig(), 10, 0, 2);
  // The sign-up screen takes the bare tournament, so it is copied out of the player's signed-up
  // one.
  const auto next = std::make_shared<const metagame::Tournament>(signedUp->GetTournament());
  const struct {
    const char* operation;
    // Creation is deferred to the loop, so a failure while building is reported under its
    // operation's trace.
    std::function<std::shared_ptr<framework::ViewController>()> create;
    const char* builder;
  } cases[] = {
      {"sign-up", [&] { return profiles->CreateTournamentSignUpViewController(hub.get(), next); },
       tournaments::kTournamentSignUpViewBuilder},
      {"tournament", [&] { return profiles->CreateTournamentViewController(hub.get(), signedUp); },
       tournaments::kTournamentViewBuilder},
      {"loading", [&] { return profiles->CreateTournamentLoadingViewController("cupbundle", *hub, {}, {}); },
       tournaments::kTournamentLoadingViewBuilder},
  };
  for (const auto& [operation, create, builderName] : cases) {
    SCOPED_TRACE(operation);
    const std::shared_ptr<framework::ViewController> screen = create();
    EXPECT_EQ(screen->View()->GetGameObject().Name(), builderName);
    screen->Destroy();
  }
  // The loading screen takes the hub by reference, so only these two can be handed a null one.
  EXPECT_THROW(profiles->CreateTournamentSignUpViewController(nullptr, next), std::logic_error);
  EXPECT_THROW(profiles->CreateTournamentViewController(nullptr, signedUp), std::logic_error);
}

}  // namespace
}  // namespace screens
