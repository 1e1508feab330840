// The tournament round-end sequence on the screen bench over the fake backend, its step screens built as the
// screen factory does: exactly one branch (disqualified, rewards, qualified, in that order of precedence), each step
// marked seen and reported when it is shown, the claim sent when the bag opening is shown and its answer read back
// into the prize shown, a failed claim ending the sequence with a toast and the claim still pending, the qualified
// branch ending on the events tab, and the hub's continuation run once at the end. The reward text and a tapped row
// of the round-end ranking (the player's profile over it) are checked on the way.

#include "ui/screens/tournaments/tournament_transition_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/models/tournament_test_support.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/recording_team_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/popup_test_support.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/tournament_profile_test_support.h"
#include "ui/screens/tournaments/tournament_profile_view_controller.h"
#include "ui/screens/tournaments/tournament_reward_view_controller.h"
#include "ui/screens/tournaments/tournament_round_end_view_controller.h"
#include "ui/screens/tournaments/tournament_timeline_view.h"
#include "ui/screens/tournaments/tournament_transition_view.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {
namespace {

using core::Json;
using Reply = testing_support::FakeBackend::Reply;
namespace mt = metagame::testing;

// What the sequence reports.
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  void SeenTournamentRoundResult(const metagame::PlayerTournament&, const metagame::TournamentBracket& bracket,
                                 bool disqualified) override {
    // A disqualification in bracket b0 is logged as "Seen(b0, out)", a qualification as "Seen(b0,
    // in)".
    log.push_back("Seen(" + bracket.BracketId() + ", " + (disqualified ? "out" : "in") + ")");
  }
  void OpenPendingBag(const metagame::BagPrize& prize, const std::string& prefix) override {
    log.push_back("OpenPendingBag(" + prize.Id() + ", " + prefix + ")");
  }
  void CollectedTournamentRewards(const metagame::PlayerTournament& tournament,
                                  const metagame::BagPrize& prize) override {
    log.push_back("Collected(" + tournament.Id() + ", " + prize.Id() + ")");
  }
  // The three reports share one list, so a comparison checks their order as well as their content.
  std::vector<std::string> log;
};

// The opening chest's id becomes the prize's id, and the 50 soft currency is what the claim test
// finds added to the player's balance.
Json ClaimAnswer() {
  return {{"openingChestId", "chest-7"},
          {"reward", {{"softCurrency", 50}, {"hardCurrency", 5}, {"items", Json::object()}}}};
}

// Runs the real sequence, round-end, reward and profile controllers over a fake backend. The
// screen factory is a recorder whose hooks build those controllers; the bag opening is the
// recorder's own and exposes what it was given.
class TournamentRoundEndSequenceTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  TournamentRoundEndSequenceTest() {
    // Screens are built from templates by name, so the builders are registered before a test opens
    // anything.
    economy::RegisterViewBuilders(bench.World());
    team::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    testing::RegisterTestViewBuilders(bench.World());
    backend.Login().LoadAll();
    // Maps ranks 1, 2 and 3 to gold, silver and bronze. Sign puts the player at rank 2, which is
    // why the tests expect silver.
    bagAssets.tournamentBagAssets = {Bag(1, "bag_gold"), Bag(2, "bag_silver"), Bag(3, "bag_bronze")};
    for (const char* type : {"bag_gold", "bag_silver", "bag_bronze"}) {
      // An empty object is enough for a bag model, since the reward test checks its name and its
      // place in the scene.
      bench.World().RegisterTemplate(std::string("model_") + type, [](engine::GameObject&) {});
    }
    // The assignment both returns the screen to the sequence and keeps it in the fixture, so that
    // a test can press its buttons.
    screens.roundEnd = [this](const std::shared_ptr<const metagame::PlayerTournament>& tournament,
                              const metagame::TournamentBracket& bracket, RoundEndState state) {
      return roundEnd = std::make_shared<TournamentRoundEndViewController>(
                 bench.World(), kTournamentRoundEndViewBuilder,
                 TournamentRoundEndServices{*host, screens, viewAssets, pictures, *backend.Configs().EventsConfig(),
                                            backend.Login().Runtime(), texts},
                 tournament, bracket, state);
    };
    screens.reward = [this](const std::shared_ptr<const metagame::PlayerTournament>& tournament) {
      return reward = std::make_shared<TournamentRewardViewController>(bench.World(), kTournamentRewardViewBuilder,
                                                                       tournament, bagAssets, Customization(), texts);
    };
    screens.profile = [this](const std::string& playerId, const std::string& tournamentId, int32_t) {
      auto hub = std::make_shared<TournamentProfileViewController>(
          bench.World(), kTournamentProfileViewBuilder,
          TournamentProfileServices{bench.Wireframe(), texts, profileClient, pictures, eventsClient}, playerId,
          tournamentId);
      // Added before ShowInitial, whose index 0 refers to this tab.
      hub->AddTab(std::make_shared<testing::RecordingScorecardTab>(bench.World()), nullptr);
      hub->ShowInitial(0);
      return profile = hub;
    };
  }

  static assets::TournamentBagAssets Bag(int32_t rank, const std::string& type) {
    auto bag = std::make_shared<assets::BagAssets>();
    bag->bagType = type;
    bag->bagSprite = engine::Sprite::Named(type);
    // Has to match the template names registered in the constructor, such as "model_bag_silver".
    bag->bagModel = "model_" + type;
    return {rank, bag};
  }
  shared::CustomizationPromisePtr<assets::TournamentAssets> Customization() {
    auto promise = std::make_shared<assets::AssetPromise<std::shared_ptr<const assets::TournamentAssets>>>();
    // The promise is given a default and nothing else, so the screens here are painted from these
    // colours.
    promise->SetDefault([] {
      assets::TournamentAssets::Fields fields;
      fields.BackgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
      fields.RewardGlowColor = {1.0f, 0.0f, 0.0f, 1.0f};
      fields.RewardLabelsColor = {0.0f, 1.0f, 0.0f, 0.8f};
      return std::make_shared<const assets::TournamentAssets>(std::move(fields));
    });
    return promise;
  }

  // The signed "cup-1" (rookie league) with one bracket per entry, each bracket's round in start order
  // (qualification, intermediate, final), the player at `rank`; the clock at `now`.
  void Sign(const std::vector<Json>& brackets, int64_t now) {
    // Set before the tournament is created, because the transitions it offers depend on the time
    // as well as on the brackets.
    backend.Login().Clock().Set(now);
    Json list = Json::array();
    for (size_t i = 0; i < brackets.size(); ++i) {
      Json bracket = brackets[i];
      // Ids follow the position, so a third bracket is "b2" in the expected strings.
      bracket["bracketId"] = "b" + std::to_string(i);
      bracket["qualificationSize"] = 2;
      // The rival comes first and is the one with a picture address, so the first picture request
      // belongs to that row.
      bracket["players"] = Json::array(
          {{{"id", "rival"}, {"rank", 1}, {"totalMatches", 4}, {"providerUserPicURL", "https://pictures/rival"}},
           {{"id", backend.Login().PlayerId()}, {"rank", 2}, {"totalMatches", 3}}});
      list.push_back(bracket);
    }
    Cache().SetSignedTournament(std::make_shared<metagame::PlayerTournament>(
        &backend.Login().Player(),
        Json{{"tournament", mt::TournamentJson("cup-1")}, {"league", "rookie"}, {"brackets", list}},
        backend.Login().Clock(), *backend.Configs().EventsConfig()));
    // Stops a badly set up case at its source. A fatal assertion leaves this helper alone, so the
    // test body still goes on.
    ASSERT_TRUE(Cache().HasPendingTransition());
  }
  // One promoted bracket with none after it, three hours in, is what makes the cache offer the
  // disqualification.
  void SignDisqualified() { Sign({{{"promoted", true}}}, mt::kT0 + 3 * mt::kHour); }
  void SignClaim() {
    // The claimable third bracket puts the tournament up for claiming, while the promoted ones
    // before it leave an unseen qualification as well.
    Sign({{{"promoted", true}}, {{"promoted", true}}, {{"claimable", true}}}, mt::kT0 + 8 * mt::kHour);
  }
  // A second, empty bracket after the promoted one turns the case into a qualification.
  // Multiplying before halving gives three and a half hours; 7 / 2 on its own would be 3.
  void SignQualified() { Sign({{{"promoted", true}}, Json::object()}, mt::kT0 + 7 * mt::kHour / 2); }

  // The same cache object the sequence is given, so a test sees at once what the sequence marked
  // as seen.
  metagame::TournamentCache& Cache() { return *backend.Caches().TournamentCache; }
  void Open() {
    // The events tab and the finished action write to one log, which makes their order checkable.
    sequence = std::make_shared<TournamentTransitionViewController>(
        bench.World(), kTournamentTransitionViewBuilder,
        TournamentTransitionServices{Cache(), eventsClient, screens, bagAssets, analytics, bench.Wireframe(), texts,
                                     *host, [this] { log.push_back("EventsTab"); }},
        banners, Cache().SignedTournament(), Customization());
    // Set before presenting, as a sequence with nothing to show is over by the end of this helper.
    sequence->SetFinishedPresentingCallback([this] { log.push_back("Finished"); });
    host->PresentViewController(sequence);
    // Lets the routine of an empty sequence resume, since it waits for the next frame.
    bench.RunFrames(1);
  }
  size_t Asked(const std::string& route) const {
    size_t n = 0;
    // A comparison adds 1 for a request on this route and 0 for another.
    for (const auto& asked : backend.AskedRequests()) n += asked.route == route;
    return n;
  }
  // The step on display.
  framework::ViewController* Current() { return sequence->CurrentViewController().get(); }

  // The order of these members matters. Later ones are built from earlier ones, and the sequence,
  // declared near the end, is destroyed before the services it refers to.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  testing_support::ArgumentLocalization texts;
  RecordingAnalytics analytics;
  testing_main_hub::RecordingNotificationBannerHandler banners;
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  shared::ViewAssetsFactory viewAssets{nullptr};
  assets::BagAssetsFactory bagAssets;
  testing_team::RecordingTeamScreens team{bench, backend, bench.Wireframe(), texts};
  testing::RecordingTournamentScreens screens{bench.World(), team};
  std::shared_ptr<economy::testing::FakePictures> pictures = std::make_shared<economy::testing::FakePictures>();
  std::shared_ptr<metagame::ProfileClient> profileClient = std::make_shared<metagame::ProfileClient>(
      backend.Queue(), *backend.Caches().PlayerCache, *backend.Caches().InventoryCache, *backend.Caches().LeagueCache,
      *backend.Configs().LeaguesConfig(), backend.Configs().ItemsConfig(), *backend.Configs().SkinsConfig(),
      backend.Configs().PlayerConfig().get(), backend.Configs().PremiumConfig().get());
  // The real client over the fake backend, so a claim travels the whole way and its answer updates
  // the caches.
  std::shared_ptr<metagame::EventsClient> eventsClient = std::make_shared<metagame::EventsClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *backend.Caches().PlayerCache,
      *backend.Caches().InventoryCache, *backend.Caches().ShopCache, *backend.Caches().TournamentCache,
      *backend.Caches().RegionCache);
  // Built by its initializer, before the constructor body registers any builder, so its template
  // cannot depend on those.
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<TournamentTransitionViewController> sequence;
  std::shared_ptr<TournamentRoundEndViewController> roundEnd;
  std::shared_ptr<TournamentRewardViewController> reward;
  std::shared_ptr<TournamentProfileViewController> profile;
  std::vector<std::string> log;
};

TEST_F(TournamentRoundEndSequenceTest, ADisqualifiedPlayerSeesOneScreenMarkedSeenWhenShown) {
  SignDisqualified();
  Open();
  // The number after the bracket is the round-end state: 1 here, 2 for the final ranking and 0 for
  // a qualification in the tests below.
  EXPECT_EQ(screens.built, (std::vector<std::string>{"RoundEnd(b0, 1)"}));
  EXPECT_EQ(Current(), roundEnd.get());
  EXPECT_EQ(roundEnd->TView()->State(), RoundEndState::Disqualified);
  EXPECT_TRUE(bench.IsVisible("RoundEndDisqualified"));
  EXPECT_FALSE(bench.IsVisible("RoundEndQualified"));
  // The test localization prints the key with its arguments in brackets, which shows that the
  // league name was passed.
  EXPECT_EQ(bench.TextOf("RoundEndTitle"), "tournament_bracket_qualification_round(LEAGUE_ROOKIE)");
  // Seen and reported before the player continues.
  EXPECT_EQ(analytics.log, (std::vector<std::string>{"Seen(b0, out)"}));
  EXPECT_FALSE(Cache().HasPendingTransition());
  // While the sequence is up the banner handler is swapped for another; the end of the test checks
  // that it is put back.
  EXPECT_NE(banners.Current(), banners.Original());

  // The rival's picture, asked for by its row, is cancelled with the screen.
  ASSERT_FALSE(pictures->requests.empty());
  EXPECT_EQ(pictures->requests[0].url, "https://pictures/rival");
  roundEnd->TView()->ClickedContinue();
  bench.RunFrames(2);
  EXPECT_TRUE(pictures->requests[0].cancelled);
  // No "EventsTab" entry here: the redirect belongs to the qualified branch.
  EXPECT_EQ(log, (std::vector<std::string>{"Finished"}));
  EXPECT_EQ(banners.Current(), banners.Original());
  EXPECT_FALSE(host->Presenting());
}

TEST_F(TournamentRoundEndSequenceTest, ClaimShowsRankingRewardAndBagAndSendsTheClaimOnlyWithTheBag) {
  SignClaim();
  // Prepared in advance but held until Deliver, which leaves room to check the bag screen between
  // the request and the answer.
  backend.Answer(metagame::EventsClient::kClaimTournamentsRoute, Reply::Success(ClaimAnswer()));
  Open();
  // Rewards win over the unseen qualification of the final round.
  EXPECT_TRUE(Cache().ShouldShowTournamentQualificationTransition());
  // All three screens are built when the branch is queued, although one shows at a time. The last
  // of the three brackets is b2.
  EXPECT_EQ(screens.built, (std::vector<std::string>{"RoundEnd(b2, 2)", "Reward", "BagOpen"}));
  EXPECT_EQ(Current(), roundEnd.get());
  EXPECT_TRUE(bench.IsVisible("RoundEndFinal"));
  // The final ranking is queued without a shown action, so displaying it reports nothing.
  EXPECT_TRUE(analytics.log.empty());

  roundEnd->TView()->ClickedContinue();
  bench.RunFrames(2);
  EXPECT_EQ(Current(), reward.get());
  // The player's rank 2 arrives as the ordinal "2nd", followed by a colour argument.
  EXPECT_EQ(bench.TextOf("RewardRank"), "tournaments_final_place(2nd,DEDA4B)");
  EXPECT_EQ(reward->TView()->_bagImage->GetSprite(), engine::Sprite::Named("bag_silver"));
  // The template's bag scene holds the rank's 3D model.
  ASSERT_NE(reward->TView()->_bag.Get(), nullptr);
  const engine::Transform& bagScene = reward->TView()->_bag->bagContainer->GetTransform();
  ASSERT_EQ(bagScene.ChildCount(), 1);
  EXPECT_EQ(bagScene.GetChild(0).GetGameObject().Name(), "model_bag_silver");
  EXPECT_FLOAT_EQ(reward->TView()->_glow->Color().r, 1.0f);
  // The customization's glow colour has alpha 1.0 but the image shows 0.5, so that alpha is not
  // carried over. The label below does take its 0.8 from the customization.
  EXPECT_FLOAT_EQ(reward->TView()->_glow->Color().a, 0.5f);
  EXPECT_FLOAT_EQ(reward->TView()->_toPaintLabels[0]->Color().a, 0.8f);

  // Nothing claimed before the bag opening is on screen: the claim button only moves on to it.
  EXPECT_EQ(Asked(metagame::EventsClient::kClaimTournamentsRoute), 0u);
  reward->TView()->ClickedClaim();
  bench.RunFrames(1);
  ASSERT_TRUE(screens.bagOpening);
  EXPECT_EQ(Current(), screens.bagOpening.get());
  EXPECT_FALSE(screens.bagOpening->showLeagueRewards);
  // The two null actions given to the bag's Setup arrive as empty ones.
  EXPECT_FALSE(screens.bagOpening->close);
  EXPECT_FALSE(screens.bagOpening->postPresent);
  // The count went from 0 to 1 by showing the bag, since asking for its data is what sends the
  // claim.
  EXPECT_EQ(Asked(metagame::EventsClient::kClaimTournamentsRoute), 1u);
  ASSERT_TRUE(screens.bagOpening->bag.has_value());
  // Known while the claim is still unanswered, because it comes from rank 2 and not from the
  // prize.
  EXPECT_EQ(screens.bagOpening->bag->AssetBagType(), "bag_silver");
  EXPECT_FALSE(screens.bagOpening->bag->MetagameBagType().has_value());
  EXPECT_TRUE(screens.bagOpening->shownPrizes.empty());

  // The claim read back: the prize shown, both reports, the claim taken out of Claim.
  const int64_t coins = backend.Caches().PlayerCache->SoftCurrency();
  // Hands over the waiting answer, which runs the success callback.
  backend.Deliver();
  ASSERT_EQ(screens.bagOpening->shownPrizes.size(), 1u);
  EXPECT_EQ(screens.bagOpening->shownPrizes[0].Id(), "chest-7");
  // The client credits the balance from the answer; the sequence itself only shows and reports the
  // prize.
  EXPECT_EQ(backend.Caches().PlayerCache->SoftCurrency(), coins + 50);
  EXPECT_EQ(analytics.log,
            (std::vector<std::string>{"OpenPendingBag(chest-7, TournamentBag)", "Collected(cup-1, chest-7)"}));
  EXPECT_FALSE(Cache().ShouldShowTournamentRewardsTransition());
  // Showing the prize does not end the sequence. It waits for the action handed over with the
  // prize, which the test runs next.
  EXPECT_TRUE(log.empty());
  screens.bagOpening->dismiss();
  bench.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"Finished"}));
}

TEST_F(TournamentRoundEndSequenceTest, AFailedClaimEndsTheSequenceWithAToastAndStaysToClaim) {
  SignClaim();
  // The code reaches the player and the message "busy" does not, as the toast's text below shows.
  backend.Answer(metagame::EventsClient::kClaimTournamentsRoute, Reply::Error("ZET-409", "busy"));
  Open();
  roundEnd->TView()->ClickedContinue();
  bench.RunFrames(1);
  reward->TView()->ClickedClaim();
  bench.RunFrames(1);
  // Gives the failed answer time to arrive and run the error callback.
  backend.RunFor(1.0f);
  EXPECT_EQ(bench.TextOf("ShortLivedMessage"), "generic_error(ZET-409)");
  EXPECT_TRUE(screens.bagOpening->shownPrizes.empty());
  EXPECT_TRUE(analytics.log.empty());
  // No button was pressed on the bag screen: the error callback moved the queue past its last
  // step.
  EXPECT_EQ(log, (std::vector<std::string>{"Finished"}));
  // The claim is still on offer, so a later sequence can try it again.
  EXPECT_TRUE(Cache().ShouldShowTournamentRewardsTransition());
}

TEST_F(TournamentRoundEndSequenceTest, AQualifiedPlayerSeesThePromotedBracketAndLandsOnTheEventsTab) {
  SignQualified();
  Open();
  // The bracket is b0, the promoted one, although b1 is the last.
  EXPECT_EQ(screens.built, (std::vector<std::string>{"RoundEnd(b0, 0)"}));
  EXPECT_TRUE(bench.IsVisible("RoundEndQualified"));
  EXPECT_EQ(analytics.log, (std::vector<std::string>{"Seen(b0, in)"}));
  // Already marked as seen while the screen is still up and before the player continues.
  EXPECT_FALSE(Cache().ShouldShowTournamentQualificationTransition());
  roundEnd->TView()->ClickedContinue();
  bench.RunFrames(2);
  // The tab is asked for before the hub's continuation runs.
  EXPECT_EQ(log, (std::vector<std::string>{"EventsTab", "Finished"}));
}

TEST_F(TournamentRoundEndSequenceTest, ASequenceWithNothingToShowEndsAtOnce) {
  SignDisqualified();
  // Marked by hand after signing, because Sign insists on a pending transition. Nothing is left
  // for a branch to match.
  Cache().SeenTournamentDisqualificationTransition(*Cache().SignedTournament());
  Open();
  EXPECT_TRUE(screens.built.empty());
  // The one frame run by Open is enough for the sequence to end itself.
  EXPECT_EQ(log, (std::vector<std::string>{"Finished"}));
  EXPECT_FALSE(host->Presenting());
  EXPECT_EQ(banners.Current(), banners.Original());
}

TEST_F(TournamentRoundEndSequenceTest, ATappedRowOpensThatPlayersProfileOverTheRoundEndScreen) {
  SignDisqualified();
  Open();
  // Index 0 is the rival, as Sign lists that player first.
  const metagame::TournamentPlayerEntry& rival = roundEnd->Bracket().Players()[0];
  roundEnd->TView()->SelectedPlayer(rival);
  // The profile is opened with the level cap of the tournament's league, here "rookie", as its
  // third argument.
  EXPECT_EQ(screens.built.back(), "Profile(rival, cup-1, cap " +
                                      std::to_string(backend.Configs().EventsConfig()->GetCapLevel("rookie")) + ")");
  ASSERT_TRUE(profile);
  // The round-end screen presents the profile, not the sequence, so the queue of steps is not
  // touched.
  EXPECT_EQ(roundEnd->PresentedViewController(), profile);
  profile->Close();
  // Gives the closing profile time to go away before the checks.
  bench.RunSeconds(0.5f);
  EXPECT_FALSE(roundEnd->Presenting());
  EXPECT_EQ(Current(), roundEnd.get());
  // Closing the profile is not a continue, so the finished action has not run.
  EXPECT_TRUE(log.empty());
}

// The backdrop wears the tournament header: the customization reaches it, and the view's transitions are its.
TEST(TournamentTransitionView, TheHeaderTakesTheArtAndCarriesTheTransitions) {
  testing_screens::ScreenBench bench;
  RegisterViewBuilders(bench.World());
  // The view is made straight from its template, without a controller, so what follows is the
  // view's own doing.
  auto* view = bench.World().Instantiate<TournamentTransitionView>(kTournamentTransitionViewBuilder);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->_headerView.Get(), nullptr);

  assets::TournamentAssets::Fields fields;
  fields.BackgroundColor = engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
  view->SetCustomization(std::make_shared<const assets::TournamentAssets>(fields));
  EXPECT_EQ(view->_background->Color(), fields.BackgroundColor);
  // The header paints its own background in the same colour, which shows that the customization
  // was passed on.
  EXPECT_EQ(view->_headerView->_background->Color(), fields.BackgroundColor);
  // No rounds reach this header, so none of its timeline layouts shows.
  ASSERT_NE(view->_headerView->_timelineProxy.Get(), nullptr);
  for (const TournamentTimelineCollection& layout : view->_headerView->_timelineProxy->timelineCollection) {
    EXPECT_FALSE(layout.timelineView->GetGameObject().ActiveInHierarchy());
  }

  std::vector<std::string> done;
  view->TransitionEnter(0.0, [&] { done.push_back("enter"); });
  // Two seconds let the entrance finish before the exit starts.
  bench.RunSeconds(2.0f);
  view->TransitionExit(0.0, [&] { done.push_back("exit"); });
  bench.RunSeconds(2.0f);
  // Both actions ran once, in the order of the calls.
  EXPECT_EQ(done, (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
}  // namespace tournaments
