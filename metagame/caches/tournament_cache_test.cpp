/*
 * Drives a TournamentCache with JSON payloads at chosen clock times and checks which teaser,
 * sign-up, round, reward and disqualification screens it offers. The fixture wires the cache to a
 * player, lifetime events, configs and a settable clock, and counts two things: cache
 * notifications and seen transitions. A typical test moves the clock, loads, queries the flags,
 * marks a screen as seen and queries again. Both counters reset when taken, so a check covers just
 * what happened since the previous take.
 */
#include "metagame/caches/tournament_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/runtime_configuration.h"
#include "metagame/caches/cache_test_support.h"
#include "metagame/models/tournament_test_support.h"

namespace metagame {
namespace {

using testing::kFinal;
using testing::kIntermediate;
using testing::kQualification;
using testing::kT0;

// The sole player has the id "me", the same id the fixture gives its Player, so the cached
// tournament can find its own entry. A promoted bracket stands for a round the player got through.
core::Json Bracket(const std::string& id, bool promoted = false) {
  return {{"bracketId", id},
          {"promoted", promoted},
          {"qualificationSize", 1},
          {"players", core::Json::array({{{"id", "me"}, {"rank", 1}, {"totalMatches", 0}}})}};
}

core::Json Signed(std::vector<core::Json> brackets) {
  return {{"tournament", testing::TournamentJson("cup-1")}, {"league", "rookie"}, {"brackets", std::move(brackets)}};
}

class TournamentCacheTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so cache_ is constructed before tours_ and events_
  // have any data.
  TournamentCacheTest() {
    tours_.UpdateConfig(testing::ModelsFixture("tours.json"));
    events_.UpdateConfig(testing::EventsFile());
  }

  // Loads the payload at `now` and counts the transitions marked since.
  void LoadAt(int64_t now, const core::Json& payload) {
    // The clock moves before the load, so that whatever the load computes and the queries after it
    // see the same time.
    clock_.now = now;
    cache_.UpdateCache(payload);
  }
  int TakeSeen() { return std::exchange(seen_, 0); }

  // Members are constructed in declaration order, and each one stands after the objects handed to
  // it, so reordering them would pass on an object that does not exist yet. The observer and the
  // subscription come after cache_ and are therefore destroyed before the cache they watch.
  engine::Preferences preferences_;
  native::FileProtectedStore store_{std::filesystem::temp_directory_path() / "dp_tournament_cache_unused.json"};
  Player player_{{preferences_, store_}, "prod", "token", "me"};
  PlayerLifetimeEvents lifetime_events_{player_, preferences_};
  ToursConfigs tours_;
  core::ReleaseRuntimeConfiguration runtime_;
  testing::OneKeyLocalization localization_;
  PlayerCache player_cache_{&player_, lifetime_events_, tours_, runtime_, localization_};
  EventsConfig events_;
  testing::SetClock clock_;
  TournamentCache cache_{player_cache_, lifetime_events_, clock_, events_};
  testing::CountingObserver<ITournamentCacheReadonly> observer_{cache_};
  // Declared before the subscription whose callback increments it, so the counter outlives the
  // callback.
  int seen_ = 0;
  core::Subscription seen_subscription_ = cache_.SeenTransition().Subscribe([this] { ++seen_; });
};

TEST_F(TournamentCacheTest, AThreeRoundTournamentShowsEachTransitionOnce) {
  const core::Json next{{"nextTournament", testing::TournamentJson("cup-1")}};

  // Teaser before the qualification opens; another tournament's sign-up screen marks nothing.
  LoadAt(kT0, next);
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_EQ(cache_.NextTournament()->State(), TournamentState::Teaser);
  EXPECT_TRUE(cache_.ShouldShowTournamentTeaser());
  EXPECT_FALSE(cache_.ShouldShowTournamentRegistration());
  EXPECT_FALSE(cache_.HasPendingTransition());
  EXPECT_FALSE(cache_.ShouldShowTournamentHighlight());
  // The id cup-2 differs from the cached cup-1, so the call must neither raise the signal nor use
  // up the cup-1 teaser, which the next call still marks.
  cache_.SeenTournament(Tournament(testing::TournamentJson("cup-2"), clock_, events_));
  EXPECT_EQ(TakeSeen(), 0);
  cache_.SeenTournament(*cache_.NextTournament());
  EXPECT_EQ(TakeSeen(), 1);
  EXPECT_FALSE(cache_.ShouldShowTournamentTeaser());
  EXPECT_TRUE(lifetime_events_.HasSeen("teaser_cup-1"));
  // A repeated mark is silent: SeenTransition fires when the mark is first set, not on each call.
  cache_.SeenTournament(*cache_.NextTournament());
  EXPECT_EQ(TakeSeen(), 0);

  // Open for registration: the sign-up shows once, also after a reload.
  LoadAt(kQualification.start + 1, next);
  EXPECT_TRUE(cache_.HasAvailableTournamentRegistration());
  EXPECT_TRUE(cache_.ShouldShowTournamentRegistration());
  EXPECT_TRUE(cache_.ShouldShowTournamentHighlight());
  // The same call as for the teaser now marks the sign-up, since the clock has moved the
  // tournament into its registration window.
  cache_.SeenTournament(*cache_.NextTournament());
  EXPECT_EQ(TakeSeen(), 1);
  // The mark lives in lifetime_events_ and not in the loaded data, so a second load of the same
  // payload does not bring the screen back.
  LoadAt(kQualification.start + 2, next);
  EXPECT_FALSE(cache_.ShouldShowTournamentRegistration());
  EXPECT_TRUE(lifetime_events_.HasSeen("signUp_cup-1"));

  // Signed up: the next tournament no longer shows, the qualifying bracket has matches.
  core::Json both = next;
  both["signedTournament"] = Signed({Bracket("q")});
  LoadAt(kQualification.start + 3, both);
  // Passes false for the two marks set above, so the false answers that follow come from the
  // signed entry and not from screens already seen.
  lifetime_events_.MarkSeen(std::vector<std::string>{"teaser_cup-1", "signUp_cup-1"}, false);
  EXPECT_FALSE(cache_.ShouldShowTournamentTeaser());
  EXPECT_FALSE(cache_.ShouldShowTournamentRegistration());
  EXPECT_FALSE(cache_.HasAvailableTournamentRegistration());
  EXPECT_EQ(cache_.SignedTournament()->State(), PlayerTournamentState::Qualify);
  EXPECT_TRUE(cache_.HasAvailableTournamentMatches());
  EXPECT_TRUE(cache_.ShouldShowTournamentHighlight());
  EXPECT_FALSE(cache_.ShouldShowTournamentQualificationTransition());
  EXPECT_FALSE(cache_.HasPendingTransition());

  // Qualified into the intermediate round, then into the final: each new round type shows once.
  const struct {
    int64_t now;
    std::vector<core::Json> brackets;
    PlayerTournamentState state;
    // The lifetime mark the step must leave, ending in the number of the round just reached: 2 for
    // the intermediate round, 1 for the final. It is null where the step adds no bracket to the
    // previous one and only time has moved on.
    const char* mark;
  } steps[] = {
      {kQualification.limit + 1,
       {Bracket("q", true), Bracket("i")},
       PlayerTournamentState::WaitingToStart,
       "qualification_cup-1_2"},
      {kIntermediate.start + 1, {Bracket("q", true), Bracket("i")}, PlayerTournamentState::Intermediate, nullptr},
      {kIntermediate.limit + 1,
       {Bracket("q", true), Bracket("i", true), Bracket("f")},
       PlayerTournamentState::WaitingToStart,
       "qualification_cup-1_1"},
      {kFinal.start + 1, {Bracket("q", true), Bracket("i", true), Bracket("f")}, PlayerTournamentState::Final, nullptr},
  };
  for (const auto& step : steps) {
    // No nextTournament is sent here, so the results rest on the signed entry alone. In the first
    // step a promoted "q" plus a new "i" just after the qualification limit gives WaitingToStart
    // and one pending transition.
    LoadAt(step.now, {{"signedTournament", Signed(step.brackets)}});
    EXPECT_EQ(cache_.SignedTournament()->State(), step.state);
    EXPECT_EQ(cache_.ShouldShowTournamentQualificationTransition(), step.mark != nullptr);
    EXPECT_EQ(cache_.HasPendingTransition(), step.mark != nullptr);
    // Called in the steps without a mark too, where it must raise nothing because that round was
    // already marked one step earlier.
    cache_.SeenTournamentQualificationTransition(*cache_.SignedTournament());
    EXPECT_EQ(TakeSeen(), step.mark != nullptr ? 1 : 0);
    // The guard is needed because a null mark cannot be turned into a string.
    if (step.mark != nullptr) {
      EXPECT_TRUE(lifetime_events_.HasSeen(step.mark));
    }
    EXPECT_FALSE(cache_.ShouldShowTournamentQualificationTransition());
  }

  // The reward shows while the final bracket is claimable, and not once it is claimed.
  core::Json claimable = Bracket("f");
  claimable["claimable"] = true;
  LoadAt(kFinal.limit + 1, {{"signedTournament", Signed({Bracket("q", true), Bracket("i", true), claimable})}});
  EXPECT_EQ(cache_.SignedTournament()->State(), PlayerTournamentState::Claim);
  EXPECT_TRUE(cache_.ShouldShowTournamentRewardsTransition());
  EXPECT_TRUE(cache_.HasPendingTransition());
  // Claims on the cached bracket itself, without a load. The state is worked out again on the next
  // query, so it goes from Claim to Finished, and the reward needs no seen mark to disappear.
  cache_.SignedTournamentToUpdate()->LastBracket().ClaimedReward();
  EXPECT_EQ(cache_.SignedTournament()->State(), PlayerTournamentState::Finished);
  EXPECT_FALSE(cache_.HasPendingTransition());
  EXPECT_FALSE(cache_.ShouldShowTournamentHighlight());
  EXPECT_EQ(TakeSeen(), 0);
}

TEST_F(TournamentCacheTest, ADisqualificationShowsOnceAndItsMarkOutlivesTheLoads) {
  // The only bracket is promoted but no bracket for the following round exists, which after the
  // qualification limit reads as Disqualified.
  const core::Json left_behind{{"signedTournament", Signed({Bracket("q", true)})}};
  LoadAt(kQualification.limit + 1, left_behind);
  EXPECT_EQ(cache_.SignedTournament()->State(), PlayerTournamentState::Disqualified);
  EXPECT_TRUE(cache_.ShouldShowTournamentDisqualificationTransition());
  EXPECT_TRUE(cache_.HasPendingTransition());
  // The qualification mark does not count for a disqualification: nothing is raised and the screen
  // stays pending until its own method is called.
  cache_.SeenTournamentQualificationTransition(*cache_.SignedTournament());
  EXPECT_EQ(TakeSeen(), 0);
  cache_.SeenTournamentDisqualificationTransition(*cache_.SignedTournament());
  EXPECT_EQ(TakeSeen(), 1);
  // The same payload at a much later time: the state would still call for the screen, and only the
  // stored mark holds it back.
  LoadAt(kFinal.start, left_behind);
  EXPECT_FALSE(cache_.ShouldShowTournamentDisqualificationTransition());
  EXPECT_FALSE(cache_.HasPendingTransition());
  EXPECT_TRUE(cache_.SeenTournamentDisqualification());
  // Clearing the mark brings the screen back but raises no SeenTransition.
  cache_.SetSeenTournamentDisqualification(false);
  EXPECT_TRUE(cache_.ShouldShowTournamentDisqualificationTransition());
  EXPECT_EQ(TakeSeen(), 0);
}

TEST_F(TournamentCacheTest, ALoadReadsBothTournamentsBeforeReplacingEither) {
  LoadAt(kT0, {{"nextTournament", testing::TournamentJson("cup-1")}, {"signedTournament", Signed({Bracket("q")})}});
  observer_.Take();
  core::Json broken = Signed({Bracket("q")});
  // A string is not a readable entry of scoreByMatch, so the signed tournament fails to read while
  // cup-2 next to it is well formed. Had the load stored cup-2 first, the id check below would
  // find it.
  broken["brackets"][0]["scoreByMatch"] = core::Json::array({"3-1"});
  EXPECT_THROW(cache_.UpdateCache({{"nextTournament", testing::TournamentJson("cup-2")}, {"signedTournament", broken}}),
               core::JsonError);
  EXPECT_EQ(cache_.NextTournament()->Id(), "cup-1");
  EXPECT_TRUE(cache_.HasSignedTournament());
  EXPECT_EQ(observer_.Take(), 0);

  // A null payload is ignored: the old content stays and nobody is notified.
  cache_.UpdateCache(core::Json());
  EXPECT_EQ(observer_.Take(), 0);
  EXPECT_TRUE(cache_.IsAvailable());
  // An empty object, unlike null, does replace the content and leaves the cache unavailable. Load
  // does so without notifying.
  cache_.Load(core::Json::object());
  EXPECT_EQ(observer_.Take(), 0);
  EXPECT_FALSE(cache_.IsAvailable());
  EXPECT_EQ(cache_.SignedTournament(), nullptr);
}

TEST_F(TournamentCacheTest, ATournamentWithoutFinalOrAnEntryWithoutBracketsShowsNothing) {
  core::Json no_final = testing::TournamentJson("cup-1");
  // Element 0 of the rounds is the final. The clock stands where the complete tournament offers
  // registration, so the missing round alone explains the false answers.
  no_final["rounds"].erase(0);
  LoadAt(kQualification.start + 1, {{"nextTournament", no_final}});
  EXPECT_FALSE(cache_.ShouldShowTournamentTeaser());
  EXPECT_FALSE(cache_.ShouldShowTournamentRegistration());
  EXPECT_FALSE(cache_.HasAvailableTournamentRegistration());
  EXPECT_FALSE(cache_.ShouldShowTournamentHighlight());

  LoadAt(kQualification.start + 1, {{"signedTournament", Signed({})}});
  EXPECT_TRUE(cache_.HasSignedTournament());
  EXPECT_FALSE(cache_.HasAvailableTournamentMatches());
  EXPECT_FALSE(cache_.HasPendingTransition());
  EXPECT_FALSE(cache_.ShouldShowTournamentRewardsTransition());
  EXPECT_FALSE(cache_.SeenTournamentQualification());
  // Without a bracket there is no round to put in the mark's name, so setting it has no effect
  // that can be read back.
  cache_.SetSeenTournamentQualification(true);
  EXPECT_FALSE(cache_.SeenTournamentQualification());
}

// The parts are joined with underscores, and the round is written as its number, so None gives a
// trailing -1.
TEST(TournamentCacheNamesTest, MarksJoinTheEventTheIdAndTheRoundNumber) {
  EXPECT_EQ(TournamentCache::EventIdentifier("teaser", "cup-1"), "teaser_cup-1");
  EXPECT_EQ(TournamentCache::EventRoundIdentifier("qualification", "cup-1", TournamentRoundType::Intermediate),
            "qualification_cup-1_2");
  EXPECT_EQ(TournamentCache::EventRoundIdentifier("qualification", "cup-1", TournamentRoundType::None),
            "qualification_cup-1_-1");
}

}  // namespace
}  // namespace metagame
