// The try-again popup on the screen bench: the extra match's price as the league computes it, the player's score card
// of the bracket's round once the events client answers (title by round type, the lowest match marked as the one
// replaced; nothing on a failure), and the close button, the back key and the play button, each running its action
// once the exit has played.

#include "ui/screens/tournaments/tournament_try_again_view_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/clients/events_client.h"
#include "metagame/models/events_config.h"
#include "platform/ui/layout.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournaments_test_support.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

// Records the score-card request; answers at once when told to, as the client does for the player's own tournament.
class RecordingEventsClient final : public metagame::IEventsClient {
 public:
  // The popup makes none of these requests, so the overrides are empty; only
  // GetTournamentScoreCard records anything.
  void SubscribeToPromotion(std::function<void()>) override {}
  void SignUpToTournament(const metagame::TournamentLeague&, bool, const metagame::PlayerTournamentMetadata*,
                          std::function<void(int32_t, int32_t)>, std::function<void(const std::string&)>) override {}
  void RefreshTournament(std::function<void(const metagame::PlayerTournament&)>) override {}
  void RefreshEvents() override {}
  void ClaimTournamentRewards(std::function<void(const metagame::BagPrize&)>,
                              std::function<void(const std::string&)>) override {}
  void UpdateTournament(std::function<void(const core::Json&)>,
                        std::function<void(const std::string&, const core::Json&)>) override {}
  void GetTournamentScoreCard(const std::string& player_id, const std::string& tournament_id,
                              std::function<void(const metagame::TournamentScoreCard&)> on_success,
                              std::function<void()> on_failure) override {
    // One entry per request, such as "<player id> in cup-1", so a test can check both the ids and
    // the number of requests.
    asked.push_back(player_id + " in " + tournament_id);
    success = std::move(on_success);
    failure = std::move(on_failure);
    // Comes after both callbacks are stored, because Answer() calls `success`. The popup requests
    // the card in its constructor, so an immediate answer reaches it while it is still being
    // built.
    if (answerAtOnce) Answer();
  }
  void Dispose() override {}
  // An empty score card is enough, since the popup ignores the argument and draws from its own
  // bracket. Needs an earlier request: calling an empty std::function throws.
  void Answer() { success(metagame::TournamentScoreCard(std::vector<metagame::TournamentRoundScoreCard>{})); }

  bool answerAtOnce = false;
  std::vector<std::string> asked;
  std::function<void(const metagame::TournamentScoreCard&)> success;
  std::function<void()> failure;
};

// "cup-1" signed with one bracket per round reached (qualification, intermediate, final), the player with 3 matches
// of 5 in each and the scores 7:3, 2:7, 7:5 in the last.
std::shared_ptr<metagame::PlayerTournament> Reached(const metagame::Player& player, const core::IClock& clock,
                                                    const metagame::IEventsConfig& events, int rounds) {
  // `rounds` must be at least 1, because back() below needs an element. With 2, the brackets are
  // "b0" and "b1", and only "b1" gets scores; it is also the one the popup opens on, through
  // LastBracket().
  core::Json brackets = core::Json::array();
  for (int i = 0; i < rounds; ++i) {
    brackets.push_back({{"bracketId", "b" + std::to_string(i)},
                        {"qualificationSize", 2},
                        {"players", core::Json::array({{{"id", "rival"}, {"rank", 1}, {"totalMatches", 5}},
                                                       {{"id", player.Id()}, {"rank", 2}, {"totalMatches", 3}}})}});
  }
  brackets.back()["scoreByMatch"] = core::Json::array({{7, 3}, {2, 7}, {7, 5}});
  return std::make_shared<metagame::PlayerTournament>(
      &player,
      core::Json{
          {"tournament", metagame::testing::TournamentJson("cup-1")}, {"league", "rookie"}, {"brackets", brackets}},
      clock, events);
}

// Opens the popup over an empty host screen and records which action ran. Tests that open several
// popups dismiss, destroy and reset each one before the next.
class TournamentTryAgainTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  TournamentTryAgainTest() {
    // The view builders are registered before a screen is created from a template name, and the
    // events file is loaded before a test signs a tournament against it.
    RegisterViewBuilders(bench.World());
    eventsConfig.UpdateConfig(metagame::testing::EventsFile());
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  }
  ~TournamentTryAgainTest() override {
    // Covers tests that end with the popup still open; those that closed it have already reset the
    // pointer.
    if (popup) popup->Destroy();
  }
  void Open(int burned) { Open(testing::SignedTournament(login.Player(), clock, eventsConfig, 0, burned, 5)); }
  void Open(std::shared_ptr<metagame::PlayerTournament> signedTournament) {
    // Stored in the fixture first, because the popup keeps a reference to the bracket that
    // LastBracket() returns from it.
    tournament = std::move(signedTournament);
    popup = std::make_shared<TournamentTryAgainViewController>(bench.World(), kTournamentTryAgainViewBuilder,
                                                               tournament, tournament->LastBracket(), events, texts);
    popup->Setup([this] { actions.push_back("close"); }, [this] { actions.push_back("try again"); });
    host->PresentViewController(popup);
    // Runs slightly past the entrance, so that taps and checks meet a popup that has settled.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }

  // Declared first and so destroyed last, after the host and the popup built in its world. By the
  // same rule `texts` and `tournament` outlive `popup`, as its constructor requires.
  testing_screens::ScreenBench bench;
  // The cells of the popup's card in order, as "<template>:<top label>".
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    for (engine::GameObject* row : Card()._cardCenter->Children()) {
      // Children of the card's center without a horizontal layout are not rows of cells and are
      // skipped.
      if (!row->GetComponent<ui::HorizontalLayoutGroup>()) continue;
      for (engine::GameObject* object : row->Children()) {
        // Keeps what follows the first dot: "row.ScorecardCell" gives "ScorecardCell". Without a
        // dot, npos + 1 wraps to 0 and the whole name stays.
        const std::string kind = object->Name().substr(object->Name().find('.') + 1);
        cells.push_back(kind + ":" + object->GetComponent<ScorecardCellView>()->_topLabel->GetText());
      }
    }
    return cells;
  }
  TournamentScorecardView& Card() const { return *popup->TView()->_scorecardView.Get(); }

  testing_support::FixtureLogin login;
  testing_support::ArgumentLocalization texts;
  std::shared_ptr<RecordingEventsClient> events = std::make_shared<RecordingEventsClient>();
  metagame::testing::SetClock clock;
  metagame::EventsConfig eventsConfig;
  std::shared_ptr<metagame::PlayerTournament> tournament;
  std::shared_ptr<Host> host;
  std::shared_ptr<TournamentTryAgainViewController> popup;
  std::vector<std::string> actions;
};

// Each burned match multiplies the price: 2 give 10 * 1.5^2 = 22.5, shown as 22, and 12 give about
// 1,297.46, shown as 1,297. The last case also checks the thousands separator.
TEST_F(TournamentTryAgainTest, ThePriceFollowsTheBurnedMatches) {
  // A base cost of 10 and a multiplier of 1.5.
  for (const auto& [burned, price] : std::vector<std::pair<int, std::string>>{{0, "10"}, {2, "22"}, {12, "1,297"}}) {
    Open(burned);
    EXPECT_EQ(bench.TextOf("TournamentTryAgainCost"), price) << burned;
    // The old popup goes before the next opens, so the lookup by name finds the new price label.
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
  // Back() is called directly, while the other two cases go through a tap and so also check the
  // button binding and the event.
  const std::vector<Case> cases = {
      {"close", [this] { bench.Tap("TournamentTryAgainClose"); }, "close"},
      {"back key", [this] { popup->Back(); }, "close"},
      {"play", [this] { bench.Tap("TournamentTryAgainPlay"); }, "try again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(0);
    // Drops what the previous case recorded, since `actions` belongs to the fixture and lasts
    // through the loop.
    actions.clear();
    c.press();
    EXPECT_TRUE(actions.empty()) << "the exit plays first";
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    // Comparing the whole list also proves that the action ran once and the other one did not run.
    EXPECT_EQ(actions, std::vector<std::string>{c.action});
    host->DismissViewController(popup);
    popup->Destroy();
    popup.reset();
  }
}

TEST_F(TournamentTryAgainTest, TheCardTakesTheTitleOfTheBracketsRound) {
  // The card is filled during construction, so the titles can be read as soon as Open() returns.
  events->answerAtOnce = true;
  // The number of brackets picks the round under test, because the popup shows the last one: 1 is
  // qualification, 2 intermediate and 3 the final.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "tournaments_qualifying_round"}, {2, "tournaments_qualifying2_round"}, {3, "tournaments_tournament_round"}};
  for (const auto& [rounds, title] : cases) {
    events->asked.clear();
    Open(Reached(login.Player(), clock, eventsConfig, rounds));
    EXPECT_EQ(events->asked, std::vector<std::string>{login.PlayerId() + " in cup-1"}) << rounds;
    EXPECT_EQ(Card()._cardTitle->GetText(), title) << rounds;
    // rfind with position 0 matches only at the start, so this is a prefix test: the key is
    // checked and the date arguments are left open.
    EXPECT_EQ(Card()._cardRoudDatesLabel->GetText().rfind("tournaments_round_dates(", 0), 0u) << rounds;
    host->DismissViewController(popup);
    popup->Destroy();
    popup.reset();
  }
}

TEST_F(TournamentTryAgainTest, TheLowestMatchIsMarkedAsTheOneTheNewMatchReplaces) {
  Open(Reached(login.Player(), clock, eventsConfig, 2));
  EXPECT_TRUE(Cells().empty()) << "nothing before the answer";
  events->Answer();
  // The scores are 7:3, 2:7 and 7:5, so match 2 is the lowest and takes the replaced cell. Matches
  // 1 and 3 are plain, 4 is highlighted as the next to play, 5 is plain again, and the total reads
  // 3 of 5.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"ScorecardHeaderCell:tournament_game", "ScorecardCell:1",
                                               "ScorecardReplacedCell:2", "ScorecardCell:3",
                                               "ScorecardHighlightedCell:4", "ScorecardCell:5",
                                               "ScorecardTotalCell:"
                                               "<size=28>3</size><size="
                                               "24>/5</size>"}));
  EXPECT_TRUE(Card().IsActive());
  EXPECT_FALSE(Card()._fade->ActiveSelf());
}

TEST_F(TournamentTryAgainTest, AFailedRequestLeavesTheCardAsItIs) {
  Open(Reached(login.Player(), clock, eventsConfig, 1));
  // The popup passes an empty failure handler, so the card keeps the state it had before the
  // request.
  events->failure();
  EXPECT_TRUE(Cells().empty());
  EXPECT_EQ(Card()._cardTitle->GetText(), "");
  // An answer after the popup is gone touches nothing.
  auto late = events->success;
  host->DismissViewController(popup);
  popup->Destroy();
  popup.reset();
  // With the popup released, `_alive` is gone too, so the callback returns before it touches the
  // dangling `this`.
  late(metagame::TournamentScoreCard(std::vector<metagame::TournamentRoundScoreCard>{}));
}

}  // namespace
}  // namespace tournaments
