// Account sync from the settings tab, over the scripted Facebook provider, the real sync client and the fake
// backend: each row of the tap table, each branch of the sync by stored link, the account-found popup (texts,
// confirm, cancel, back key), the two-account chain, the error popups, the account-link chest, and the row that
// stays disabled while its own sync waits.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/string_formatter.h"
#include "ui/screens/social/account_sync_popup_factory.h"
#include "ui/screens/social/settings_test_support.h"
#include "ui/screens/social/settings_view_controller.h"

namespace social {
namespace {

using metagame::PlayerRecoveryInfo;
using metagame::SyncProviderType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Reply = testing_support::FakeBackend::Reply;

// Each test scripts the fake provider and the stored link, lets OpenAndTap drive the real row,
// then compares the provider's calls, the shared log, the popup shown and the link left behind.
// Take returns what was logged and empties the log, so a call whose result is ignored marks where
// the next expectation starts. Scripted state has to be set before the tap, because the fakes
// answer while the helper runs its frames. Tests that loop over cases share one fixture and must
// reset whatever an earlier case changed.
constexpr size_t kFacebookRow = 2;

// All fields derive from the id, so a popup's text tells which account it offers: "other" gets the
// token "other-secret", the name "Nother" and 7 trophies, and "one" gets the name "None".
PlayerRecoveryInfo Account(const std::string& id) { return PlayerRecoveryInfo(id, id + "-secret", "N" + id, 7); }

class SyncTest : public settings_testing::SettingsTest {
 protected:
  // Short texts with placeholders make the formatted result predictable. The newline in the
  // message separates the popup's main text from its sub text.
  SyncTest() {
    SetText("popup_sync_account_title", "Account on {0}");
    SetText("popup_sync_account_message", "{0} with {1} trophies\nSwitch to it?");
  }
  std::string StoredLink() { return Caches().PlayerCache->GetSyncProviderId(SyncProviderType::Facebook); }
  void StoreLink(const std::string& id) { Caches().PlayerCache->SetSyncProviderId(SyncProviderType::Facebook, id); }
  SettingsButtonView& FacebookRow() { return RowAt(kFacebookRow); }
  // Opens the tab, forgets what that logged, taps the Facebook row and lets the popups enter.
  void OpenAndTap() {
    // The tab is opened and both logs are emptied before the tap, so what a test reads next was
    // caused by the tap alone.
    Open();
    Take();
    facebook->Take();
    ASSERT_TRUE(TapRow(kFacebookRow));
    // The small margin on top of the enter time makes sure the popup's entry has ended and its
    // buttons can be tapped.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }
  // This asks the backend's login data, not the player cache, so it shows whether a confirmed
  // account was really stored for the next login.
  std::string PlayerId() { return backend.Login().Player().Id(); }
  // The popup must be the newest one created and also the one on screen. The emptiness check comes
  // first because back() on an empty vector is undefined.
  bool AccountPopupUp() { return !screens.accountPopups.empty() && Presented() == screens.accountPopups.back(); }
  bool ErrorPopupUp() { return !screens.genericPopups.empty() && Presented() == screens.genericPopups.back(); }
  // Taps the button; what follows (a next popup's entry too) has played.
  void Leave(const std::string& button) {
    ASSERT_TRUE(bench.Tap(button));
    bench.RunSeconds(0.5f);
  }
};

// ---- The tap table ----

TEST_F(SyncTest, ATapOnAProviderRowActsOnTheProvidersState) {
  // Here `calls` is what the provider must receive, `log` what analytics and the overlay record,
  // and `value` the switch position afterwards.
  struct Case {
    std::string name;
    bool logged, canLogin;
    std::string stored;
    std::vector<std::string> calls, log;
    int32_t value;
  };
  const std::string id = PlayerId();
  const std::vector<Case> cases = {
      {"synced, can sign out", true, true, "linked-id", {"Logout"}, {}, 0},
      {"synced, cannot sign out",
       true,
       false,
       "linked-id",
       {},
       {"Overlay " + Text("overlay_logout_message", "Facebook")},
       1},
      {"signed in, not synced",
       true,
       true,
       "",
       {"GetPlayer", "SyncPlayer " + id + " prize"},
       {"SyncWithFacebook settings ok"},
       1},
      {"signed out, can sign in",
       false,
       true,
       "",
       {"Login", "GetPlayer", "SyncPlayer " + id + " prize"},
       {"SyncWithFacebook settings ok"},
       1},
      {"signed out, cannot sign in", false, false, "", {}, {"Overlay " + Text("overlay_login_message", "Facebook")}, 0},
  };
  // Every case sets the sign-in state and the stored link afresh, since a case that links leaves
  // "linked-id" behind and a sign-out changes the provider.
  for (const Case& c : cases) {
    facebook->logged = c.logged;
    facebook->can_login = c.canLogin;
    StoreLink(c.stored);
    OpenAndTap();
    // The frames give RefreshProviders a chance to run; rows that only showed an overlay message
    // are enabled again by nothing else.
    bench.RunFrames(2);
    EXPECT_EQ(facebook->Take(), c.calls) << c.name;
    EXPECT_EQ(Take(), c.log) << c.name;
    EXPECT_EQ(FacebookRow().curValue, c.value) << c.name;
    EXPECT_TRUE(FacebookRow().ButtonEnabled()) << c.name;
    EXPECT_EQ(Presented(), nullptr) << c.name;
    // A sign-out from the row keeps the stored link; a new link stores the provider's id.
    EXPECT_EQ(StoredLink(), c.stored.empty() && c.value == 1 ? "linked-id" : c.stored) << c.name;
  }
}

// Both outcomes log an unsuccessful sync, so the log alone tells them apart only by the popup
// entry that follows the failure.
TEST_F(SyncTest, AFailedSignInShowsTheErrorPopupAndACancelledOneNothing) {
  facebook->logged = false;
  facebook->login = "failure";
  OpenAndTap();
  EXPECT_THAT(Take(), ElementsAre("SyncWithFacebook settings failed", "Present GenericPopupViewController"));
  ASSERT_TRUE(ErrorPopupUp());
  EXPECT_EQ(bench.TextOf("PopupTitle"), Text("popup_sync_account_error_title", "Facebook"));
  EXPECT_EQ(bench.TextOf("PopupMessage"), Text("popup_sync_account_error_message"));
  EXPECT_EQ(bench.TextOf("PopupButton1Label"), Text("popup_button_ok"));
  EXPECT_THAT(bench.Sounds(), Contains("Error_Message"));
  // No close button: the close control does nothing.
  ASSERT_TRUE(bench.Tap("PopupClose"));
  // Half a second would be enough for a leaving popup to play out, so finding it still up proves
  // the tap was ignored.
  bench.RunSeconds(0.5f);
  EXPECT_TRUE(ErrorPopupUp());
  EXPECT_TRUE(FacebookRow().ButtonEnabled());
  Leave("PopupButton1");
  EXPECT_EQ(Presented(), nullptr);

  facebook->login = "cancel";
  // The tab is still open from the first half, so the row is tapped directly instead of opening
  // the tab again.
  ASSERT_TRUE(TapRow(kFacebookRow));
  bench.RunFrames(2);
  EXPECT_THAT(Take(), ElementsAre("SyncWithFacebook settings failed"));
  EXPECT_EQ(Presented(), nullptr);
  EXPECT_TRUE(FacebookRow().ButtonEnabled());
  EXPECT_EQ(FacebookRow().curValue, 0);
}

// The scripted "silence" never answers the sign-in, so the type stays marked as waiting for the
// whole test.
TEST_F(SyncTest, ARowStaysDisabledWhileItsOwnSignInWaitsSoASecondTapStartsNothing) {
  facebook->logged = false;
  facebook->login = "silence";
  OpenAndTap();
  // Many frames pass here, and each refresh would enable the row if waiting types were not
  // skipped.
  bench.RunSeconds(0.5f);
  EXPECT_FALSE(FacebookRow().ButtonEnabled());
  EXPECT_FALSE(FacebookRow()._btToggle.Get()->IsInteractable());
  // The click goes straight to the row, past the disabled control, so it is the check in
  // ProviderToggle that must stop a second "Login".
  FacebookRow().ButtonClick();
  EXPECT_EQ(facebook->Take(), std::vector<std::string>{"Login"});
}

// ---- No stored link: the lookup, then the link ----

TEST_F(SyncTest, AnAccountFoundForTheProviderUserOffersItConfirmStoresItAndRestarts) {
  facebook->found = {Account("other")};
  OpenAndTap();
  ASSERT_TRUE(AccountPopupUp());
  EXPECT_EQ(bench.TextOf("AccountSyncTitle"), "Account on Facebook");
  EXPECT_EQ(bench.TextOf("AccountSyncMainMessage"), "Nother with 7 trophies");
  EXPECT_EQ(bench.TextOf("AccountSyncSubMessage"), "Switch to it?");
  // The popup's own entries are discarded, which leaves "Restart" as the only one expected after
  // the confirm.
  Take();
  Leave("AccountSyncConfirm");
  EXPECT_EQ(backend.Login().Player().Id(), "other");
  // The access token must change together with the id, because the next login needs the pair.
  EXPECT_EQ(backend.Login().Player().AccessToken(), "other-secret");
  EXPECT_THAT(Take(), ElementsAre("Restart"));
  EXPECT_EQ(Presented(), nullptr);
  // The popup is gone from the screen before it is destroyed, so one more frame is run before
  // looking for its objects.
  bench.RunFrames(1);
  EXPECT_FALSE(bench.Exists("AccountSyncTitle")) << "the popup is destroyed";
}

// The back key has to end exactly like the cancel button, so both run through the same
// expectations.
TEST_F(SyncTest, CancellingOrTheBackKeySignsTheProviderOutAndClearsTheLink) {
  for (bool backKey : {false, true}) {
    // The first pass signs the provider out, so the second has to sign it in again to reach the
    // same branch.
    facebook->logged = true;
    facebook->found = {Account("other")};
    OpenAndTap();
    ASSERT_TRUE(AccountPopupUp()) << backKey;
    Take();
    if (backKey) {
      hub->OnApplicationBackKeyPressed();
      bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    } else {
      Leave("AccountSyncCancel");
    }
    // Two sign-outs are right: the tab's cancel action runs LogOut first, then the popup's factory
    // signs the provider out itself.
    EXPECT_THAT(Take(), ElementsAre("Logout Facebook", "Logout Facebook")) << backKey;
    EXPECT_EQ(StoredLink(), "");
    EXPECT_EQ(PlayerId(), "5f0c6a2e-1d7b-4c1e-9a57-3b8e2f6d9c10");
    EXPECT_EQ(Presented(), nullptr);
    EXPECT_EQ(FacebookRow().curValue, 0);
  }
}

// Without a newline there is nothing to split at, so neither text may end up empty.
TEST_F(SyncTest, AMessageWithoutANewlineShowsWholeInBothTexts) {
  SetText("popup_sync_account_message", "{0} ({1})");
  facebook->found = {Account("other")};
  OpenAndTap();
  EXPECT_EQ(bench.TextOf("AccountSyncMainMessage"), "Nother (7)");
  EXPECT_EQ(bench.TextOf("AccountSyncSubMessage"), "Nother (7)");
}

// Follows a new link from the tap to the wallet: the link answer brings a bag, the bag's prize
// arrives on delivery, and closing the screen credits it and starts the fly-ins.
TEST_F(SyncTest, ANewLinkWithBagsNamesTheGuestAndOpensTheLinkChestWhoseCoinsAndGemsFlyIn) {
  facebook->link_answer = {{"pendingChests", {metagame::testing::PendingChest("gold")}}};
  const core::Json prize = {{"openingChestId", "o"},
                            {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", core::Json::array()}}}};
  // The prize answer has to be in place before the tap, since opening the chest already sends the
  // request for it.
  backend.Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Success(prize));
  OpenAndTap();
  EXPECT_EQ(StoredLink(), "linked-id");
  // The bag is shown while its prize is still on the way, so no prize entry may appear before the
  // delivery below.
  EXPECT_THAT(Take(), ElementsAre("SyncWithFacebook settings ok", "Present RecordingBagOpenScreen", "BagOpen gold"));
  backend.Deliver();
  const std::vector<testing_support::FakeBackend::Sent> sent = backend.SentRequests();
  ASSERT_FALSE(sent.empty());
  // The guest takes the provider's user name, cleaned up as a device name.
  const std::string name = core::StringFormatter::SanitizeDeviceName("Facebook user");
  // Other requests may be among those sent, so the test searches for the name change instead of
  // expecting a fixed position.
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&name](const auto& s) {
    return s.route == metagame::PlayerClient::kChangeNameRoute && s.body.value("name", "") == name;
  }));
  EXPECT_THAT(Take(),
              ElementsAre("OpenPendingBag FacebookAccountLinkBag 25", "SyncWithFacebook settings ok new", "BagPrize"));
  // The close credits the prize; the fly-ins start from the balance less the prize.
  screens.bagScreens.at(0)->Leave();
  // The balances are read after the close and so include the prize. If 125 coins are left, the
  // expected entry is "Coins 100 +25".
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  EXPECT_THAT(Take(),
              ElementsAre("Coins " + std::to_string(coins - 25) + " +25", "Gems " + std::to_string(gems - 3) + " +3"));
  EXPECT_EQ(Presented(), nullptr);
  // Closing the screen also asks the backend to apply the rewards; this delivery lets that request
  // be found among the sent ones.
  backend.Deliver();
  const std::vector<testing_support::FakeBackend::Sent> applied = backend.SentRequests();
  EXPECT_TRUE(std::any_of(applied.begin(), applied.end(), [](const auto& s) {
    return s.route == metagame::BagsClient::kApplyOpeningChestRewardsRoute;
  }));
}

// With Facebook disabled the Google Play row takes its index, so the same tap helper works for it.
TEST_F(SyncTest, TheLinkChestOfAnotherProviderReportsNoFacebookSync) {
  facebook->enabled = false;
  google->enabled = true;
  google->link_answer = {{"pendingChests", {metagame::testing::PendingChest("gold")}}};
  // An empty stored id is what sends the sync down the linking path; with one, no link would be
  // made and no chest opened.
  Caches().PlayerCache->SetSyncProviderId(SyncProviderType::GooglePlay, "");
  backend.Answer(
      metagame::BagsClient::kOpenPendingChestRoute,
      Reply::Success({{"openingChestId", "o"},
                      {"reward", {{"softCurrency", 1}, {"hardCurrency", 0}, {"items", core::Json::array()}}}}));
  OpenAndTap();
  backend.Deliver();
  // The bag entry has the same prefix for every provider, while the entries for a Facebook sync
  // must be absent.
  EXPECT_THAT(Take(), ElementsAre("Present RecordingBagOpenScreen", "BagOpen gold",
                                  "OpenPendingBag FacebookAccountLinkBag 1", "BagPrize"));
}

// Both steps are set back because the assertion below needs the cache to report an unfinished
// tutorial; otherwise the test would prove nothing.
TEST_F(SyncTest, ALinkBeforeTheOnboardingIsFinishedAsksForNoPrize) {
  Caches().TutorialCache->SetTutorialStep("finished_tutorial", 0);
  Caches().TutorialCache->SetTutorialStep("metagame_wrapup_tutorial", 0);
  ASSERT_FALSE(Caches().TutorialCache->HasFinishedTutorial());
  OpenAndTap();
  // In the tap table the same call ends in "prize"; here that ending must be missing.
  EXPECT_THAT(facebook->Take(), ElementsAre("GetPlayer", "SyncPlayer " + PlayerId()));
}

// The two cases fail at different stages: one at the lookup, the other only after it, when the
// link answer lists a plain number where a bag belongs.
TEST_F(SyncTest, AFailedLookupOrALinkAnswerThatDoesNotReadShowsTheErrorPopupAndStoresNothing) {
  struct Case {
    std::string name, code;
    core::Json answer;
  };
  for (const Case& c : {Case{"lookup refused", "ZET-500", core::Json::object()},
                        Case{"unreadable link answer", "ZET-400", core::Json{{"pendingChests", {1}}}}}) {
    facebook->code = c.code;
    facebook->link_answer = c.answer;
    // Counting before the tap shows that an unreadable answer leaves the pending bags untouched.
    const int32_t pending = Caches().BagCache->CountPendingChests();
    OpenAndTap();
    ASSERT_TRUE(ErrorPopupUp()) << c.name;
    EXPECT_EQ(bench.TextOf("PopupMessage"), Text("popup_sync_account_error_message")) << c.name;
    EXPECT_EQ(StoredLink(), "") << c.name;
    EXPECT_EQ(Caches().BagCache->CountPendingChests(), pending) << c.name;
    EXPECT_TRUE(FacebookRow().ButtonEnabled()) << c.name;
    Leave("PopupButton1");
  }
}

// ---- A stored link: the forced lookup ----

TEST_F(SyncTest, WithAStoredLinkTheLookupDecidesByTheFoundPlayer) {
  // In `found`, "-" means that the lookup fails with no account, while an empty text means an
  // account that has no player id.
  struct Case {
    std::string name, found;
    bool popup, error;
    std::string message;
  };
  const std::string current = Caches().PlayerCache->PlayerId();
  const std::vector<Case> cases = {
      {"this player", current, false, false, ""},
      {"another player", "other", true, false, ""},
      {"no id", "", false, true, Text("popup_sync_account_duplicate_error_message", "Facebook")},
      {"lookup failed", "-", false, true, Text("popup_sync_account_error_message")},
  };
  for (const Case& c : cases) {
    StoreLink("stored-id");
    facebook->logged = true;
    facebook->found.clear();
    if (c.found != "-") facebook->found = {Account(c.found)};
    OpenAndTap();
    // With a link stored, the single "GetPlayer" shows that no second link is attempted in these
    // cases.
    EXPECT_THAT(facebook->Take(), ElementsAre("GetPlayer")) << c.name;
    EXPECT_EQ(AccountPopupUp(), c.popup) << c.name;
    EXPECT_EQ(ErrorPopupUp(), c.error) << c.name;
    if (c.error) {
      EXPECT_EQ(bench.TextOf("PopupMessage"), c.message) << c.name;
    }
    // The popup branch does not refresh the rows itself, so a frame has to pass before the button
    // is enabled again.
    bench.RunFrames(1);
    EXPECT_TRUE(FacebookRow().ButtonEnabled()) << c.name;
    // The switch follows the provider's sign-in, which an open popup or an error does not end.
    EXPECT_EQ(FacebookRow().curValue, 1) << c.name;
    // Only cancelling the offer may clear the stored link; after an error or a match it has to
    // survive.
    if (c.popup) {
      Leave("AccountSyncCancel");
      EXPECT_EQ(StoredLink(), "") << c.name;
    } else {
      if (c.error) Leave("PopupButton1");
      EXPECT_EQ(StoredLink(), "stored-id") << c.name;
    }
  }
}

// ---- Two accounts ----

TEST_F(SyncTest, TwoAccountsOfferTheFirstThenOnItsCancelTheSecondBeforeTheSignOut) {
  StoreLink("stored-id");
  // Two found accounts make the sync client call the handler for two accounts, which presents them
  // in this order.
  facebook->found = {Account("one"), Account("two")};
  OpenAndTap();
  ASSERT_TRUE(AccountPopupUp());
  EXPECT_EQ(bench.TextOf("AccountSyncMainMessage"), "None with 7 trophies");
  Take();
  Leave("AccountSyncCancel");
  ASSERT_EQ(screens.accountPopups.size(), 2u);
  EXPECT_TRUE(AccountPopupUp());
  // The order is the point: the second offer is up before the factory signs the provider out for
  // the first cancel.
  EXPECT_THAT(Take(), ElementsAre("DismissPresented", "Present AccountSyncPopupViewController", "Logout Facebook"));
  EXPECT_EQ(bench.TextOf("AccountSyncMainMessage"), "Ntwo with 7 trophies");
  EXPECT_EQ(StoredLink(), "stored-id") << "the first cancel keeps the link";

  Leave("AccountSyncCancel");
  // The last cancel runs the tab's LogOut, then dismisses the popup, and the factory's own
  // sign-out follows, which gives two "Logout" entries around the dismissal.
  EXPECT_THAT(Take(), ElementsAre("Logout Facebook", "DismissPresented", "Logout Facebook"));
  EXPECT_EQ(StoredLink(), "");
  EXPECT_EQ(Presented(), nullptr);
}

// Cancelling the first offer has already signed the provider out, yet confirming the second must
// still store its account and restart.
TEST_F(SyncTest, ConfirmingTheSecondOfTwoAccountsStoresItAndRestarts) {
  StoreLink("stored-id");
  facebook->found = {Account("one"), Account("two")};
  OpenAndTap();
  Leave("AccountSyncCancel");
  Take();
  Leave("AccountSyncConfirm");
  EXPECT_EQ(PlayerId(), "two");
  EXPECT_THAT(Take(), ElementsAre("Restart"));
}

// ---- The factory for other callers ----

TEST_F(SyncTest, TheFactoryRunsThePresentedActionBeforeTheEnterClipAndTheCallersActionFirst) {
  Open();
  // The factory is built without the tab's help, and its restart action writes to the same log as
  // the caller's actions, so their order can be compared.
  AccountSyncPopupFactory factory([this] { log->push_back("Restart"); }, screens, sync);
  framework::ViewControllerPtr popup = factory.CreateSyncAccountConfirmationPopup(
      facebook, Account("other"), [this] { log->push_back("cancel " + StoredLink()); },
      [this] { log->push_back("confirm"); }, [this] { log->push_back("presented"); });
  Take();
  hub->PresentOverHub(popup);
  // No frame has run since presenting, so "presented" in the log proves that the action does not
  // wait for the enter clip.
  EXPECT_THAT(Take(), ElementsAre("Present AccountSyncPopupViewController", "presented"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  Leave("AccountSyncConfirm");
  // The caller's confirm action must run before the restart, because nothing can be relied on to
  // run after it.
  EXPECT_THAT(Take(), ElementsAre("confirm", "Restart"));
  EXPECT_EQ(PlayerId(), "other");
  // A message of the caller's replaces the default one.
  hub->PresentOverHub(factory.CreateSyncAccountErrorPopup(facebook, "custom"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_EQ(bench.TextOf("PopupMessage"), "custom");
}

}  // namespace
}  // namespace social
