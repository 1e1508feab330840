// The try-again popup on the screen bench: the extra match's price as the league computes it, and the close button,
// the back key and the play button, each running its action once the exit has played.

#include "ui/screens/tournaments/tournament_try_again_view_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/models/events_config.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

class TournamentTryAgainTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  TournamentTryAgainTest() {
    RegisterViewBuilders(bench.World());
    eventsConfig.UpdateConfig(metagame::testing::EventsFile());
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  }
  ~TournamentTryAgainTest() override {
    if (popup) popup->Destroy();
  }
  void Open(int burned) {
    tournament = testing::SignedTournament(login.Player(), clock, eventsConfig, 0, burned, 5);
    popup = std::make_shared<TournamentTryAgainViewController>(bench.World(), kTournamentTryAgainViewBuilder,
                                                               tournament, tournament->LastBracket());
    popup->Setup([this] { actions.push_back("close"); }, [this] { actions.push_back("try again"); });
    host->PresentViewController(popup);
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }

  testing_screens::ScreenBench bench;
  testing_support::FixtureLogin login;
  metagame::testing::SetClock clock;
  metagame::EventsConfig eventsConfig;
  std::shared_ptr<metagame::PlayerTournament> tournament;
  std::shared_ptr<Host> host;
  std::shared_ptr<TournamentTryAgainViewController> popup;
  std::vector<std::string> actions;
};

TEST_F(TournamentTryAgainTest, ThePriceFollowsTheBurnedMatches) {
  // A base cost of 10 and a multiplier of 1.5.
  for (const auto& [burned, price] : std::vector<std::pair<int, std::string>>{{0, "10"}, {2, "22"}, {12, "1,297"}}) {
    Open(burned);
    EXPECT_EQ(bench.TextOf("TournamentTryAgainCost"), price) << burned;
    host->DismissViewController(popup);
    popup->Destroy();
    popup.reset();
  }
}

TEST_F(TournamentTryAgainTest, EachButtonRunsItsActionAfterTheExit) {
  struct Case {
    const char* name;
    std::function<void()> press;
    const char* action;
  };
  const std::vector<Case> cases = {
      {"close", [this] { bench.Tap("TournamentTryAgainClose"); }, "close"},
      {"back key", [this] { popup->Back(); }, "close"},
      {"play", [this] { bench.Tap("TournamentTryAgainPlay"); }, "try again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(0);
    actions.clear();
    c.press();
    EXPECT_TRUE(actions.empty()) << "the exit plays first";
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    EXPECT_EQ(actions, std::vector<std::string>{c.action});
    host->DismissViewController(popup);
    popup->Destroy();
    popup.reset();
  }
}

}  // namespace
}  // namespace tournaments
