// The one-time inbox popup over the fixture login's clock, player record and
// preferences, on a real main hub: the message's window (both bounds
// inclusive, open when empty, dates without zone in UTC, unreadable ones
// never due), once per player, the minimum tour, and the popup's ways out.

#include "ui/screens/social/inbox_popup_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

// Gives out a new, real popup on each call, so no case meets one that an earlier case dismissed.
class PopupFactory final : public IInboxPopupFactory {
 public:
  explicit PopupFactory(engine::World& world) : world_(world) {}
  std::shared_ptr<InboxPopupViewController> CreateInboxPopupViewController() override {
    return std::make_shared<InboxPopupViewController>(world_, kInboxPopupViewBuilder);
  }

 private:
  engine::World& world_;
};

// "YYYY-MM-DDTHH:MM:SSZ" of the fixture's now moved by `seconds`.
std::string At(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(testing_support::FixtureLogin::kNow + seconds);
  std::tm tm{};
  // The format ends in a literal Z, so the fields must be UTC; local time would shift every bound
  // by the machine's zone. At(-1) gives 2025-12-31T23:59:59Z.
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

class InboxPopupTest : public main_hub::testing::HubBenchTest {
 protected:
  // Runs after the members below are built, which is early enough because neither creates a view
  // in its constructor.
  InboxPopupTest() { RegisterViewBuilders(World()); }

  void SetMessage(const std::string& id, const std::string& starts = "", const std::string& ends = "",
                  const std::string& minTour = "", bool triggerNews = true) {
    core::ReleaseRuntimeConfiguration& runtime = fx.Backend().Login().Runtime();
    // The current record is copied and only its popup section replaced, so the other sections keep
    // the fixture's values. The event holds the configuration rather than a record, so its next
    // query sees the new section.
    auto record = std::make_shared<core::RemoteConfig>(*runtime.RemoteConfig());
    core::InboxPopupRemoteConfiguration section;
    section.SetMessageId(id);
    section.SetStarts(starts);
    section.SetEnds(ends);
    section.SetMinTourId(minTour);
    section.SetTriggerNews(triggerNews);
    record->SetInboxPopup(section);
    runtime.UpdateRemoteConfiguration(record);
  }
  std::string SeenKey(const std::string& player, const std::string& id) {
    // The whole key is written out, so a changed prefix in the event fails the tests; such a
    // change would make messages already seen due again.
    return player + "_inboxPopupDisplayed_" + id;
  }
  const std::string& Me() { return fx.Backend().Login().PlayerId(); }
  engine::Preferences& Preferences() { return fx.Backend().Login().Preferences(); }

  PopupFactory popups{World()};
  // Declared after `popups`, which it refers to, because members are initialised in declaration
  // order. The login must already have stored its player, as the event reads it on construction.
  InboxPopupEvent event{
      popups,        Tours(), *Caches().PlayerCache, fx.Backend().Login().Runtime(), fx.Backend().Login().Clock(),
      Preferences(), texts};
};

TEST_F(InboxPopupTest, TheMessageIsDueExactlyInsideItsWindow) {
  struct Case {
    std::string id, starts, ends;
    bool due;
  };
  // A window of exactly now to now is due, while an end one second ago or a start one second ahead
  // is not. 00:30 at +01:00 is 23:30 UTC the day before, so as an end it has passed and as a start
  // it is reached. Month 13 counts as unreadable.
  const std::vector<Case> cases{
      {"", "", "", false},
      {"m", "", "", true},
      {"m", At(0), At(0), true},
      {"m", "", At(-1), false},
      {"m", At(1), "", false},
      {"m", At(-3600), At(3600), true},
      // The fixture's now is 2026-01-01T00:00:00 UTC: no zone reads as UTC, a zone moves the moment.
      {"m", "2026-01-01T00:00:00", "", true},
      {"m", "2026-01-01T00:00:01", "", false},
      {"m", "", "2026-01-01T00:30:00+01:00", false},
      {"m", "2026-01-01T00:30:00+01:00", "", true},
      {"m", "not a date", "", false},
      {"m", "", "2026-13-01T00:00:00Z", false},
  };
  // One event serves all the cases: asking marks nothing seen, so the id "m" can be due again and
  // again.
  for (const Case& c : cases) {
    SetMessage(c.id, c.starts, c.ends);
    EXPECT_EQ(event.ShouldShowMessage(), c.due) << c.id << " [" << c.starts << ", " << c.ends << "]";
  }
}

TEST_F(InboxPopupTest, ConsumingMarksTheMessageSeenForThisPlayerOnly) {
  Preferences().SetInt(SeenKey("someone_else", "m"), 1);
  SetMessage("m");
  ASSERT_TRUE(event.ShouldShowMessage()) << "another player's flag does not count";
  // No minimum tour is set, so consuming answers true for this player.
  EXPECT_TRUE(event.ConsumeMessage());
  EXPECT_EQ(Preferences().GetInt(SeenKey(Me(), "m")), 1);
  EXPECT_FALSE(event.ShouldShowMessage());

  SetMessage("n");
  EXPECT_TRUE(event.ShouldShowMessage()) << "a new message id is due again";
}

TEST_F(InboxPopupTest, APlayerBelowTheMinimumTourNeverSeesTheMessage) {
  const std::string top = Tours().GetTours().back().TourId();
  // Guards the premise: if the fixture's player had already reached the last tour, the refusal
  // below could not happen.
  ASSERT_LT(Caches().PlayerCache->HighestUnlockedTour(Tours())->TourNumber(), Tours().GetTourById(top).TourNumber());
  SetMessage("m", "", "", top);
  // Being due does not depend on the minimum tour; only consuming looks at it.
  ASSERT_TRUE(event.ShouldShowMessage());
  EXPECT_FALSE(event.ConsumeMessage());
  EXPECT_FALSE(event.ShouldShowMessage()) << "marked seen all the same";

  // An id no tour has stands for tour 0, which every player reaches.
  SetMessage("n", "", "", "NoSuchTour");
  EXPECT_TRUE(event.ConsumeMessage());
}

TEST_F(InboxPopupTest, ThePopupLeavesBackwardsAndOnlyItsButtonOpensTheInboxWithTriggerNews) {
  BuildHub();
  home = std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log);
  AddTabsAndPresent(home);
  Bench().RunFrames(2);

  struct Case {
    const char* way;
    bool triggerNews;
    int inboxOpened;
  };
  // Close and Back run with TriggerNews on, so their 0 shows that the way out decides, not the
  // flag alone. The button runs with both values.
  const std::vector<Case> cases{
      {"InboxPopupButton", true, 1}, {"InboxPopupButton", false, 0}, {"InboxPopupClose", true, 0}, {"Back", true, 0}};
  for (const Case& c : cases) {
    // Must come before the popup is created, since its button's handler keeps the TriggerNews of
    // that moment. Reusing "m" is fine because creation does not look at the seen flags.
    SetMessage("m", "", "", "", c.triggerNews);
    // The home tab is shared by the cases and the expected counts are per case, so the counter
    // starts again at 0.
    home->inboxOpened = 0;
    int finished = 0;
    std::shared_ptr<framework::ViewController> popup =
        event.CreateAndSetupViewController(*hub, [&finished] { ++finished; });
    ASSERT_NE(popup, nullptr);
    hub->PresentViewController(popup);
    // Time for the entry transition to end; the view ignores an exit asked for while it is still
    // playing.
    Bench().RunSeconds(1.0f);
    // SetMessage sets no text keys, so these three texts come from the section's defaults.
    EXPECT_EQ(Bench().TextOf("InboxPopupTitle"), "inbox_popup_new_update");
    EXPECT_EQ(Bench().TextOf("InboxPopupMessage"), "build_popup_update_description");
    EXPECT_EQ(Bench().TextOf("InboxPopupButtonText"), "button_got_it");

    if (std::string(c.way) == "Back") {
      popup->Back();
    } else {
      ASSERT_TRUE(Bench().Tap(c.way));
    }
    EXPECT_EQ(hub->PresentedViewController(), popup) << c.way << ": it leaves backwards first";
    // Time for the reversed transition, after which the popup must be dismissed and its callback
    // must have run exactly once.
    Bench().RunSeconds(1.0f);
    EXPECT_EQ(hub->PresentedViewController(), nullptr) << c.way;
    EXPECT_EQ(finished, 1) << c.way;
    EXPECT_EQ(home->inboxOpened, c.inboxOpened) << c.way << " " << c.triggerNews;
    Bench().RunFrames(1);
    // The test still holds `popup` here, so the panel's absence shows that dismissal destroys the
    // view without waiting for the last reference to go.
    EXPECT_FALSE(Bench().Exists("InboxPopupPanel")) << c.way << ": destroyed";
  }
}

}  // namespace
}  // namespace social
