// The friends list on the screen bench over a scripted tab: its rows and heights for N online friends and L
// leaderboard entries (with and without Facebook), the friend rows' looks and play button, the sticky header and
// player bar while scrolled, going to the player's row, pictures that arrive for recycled rows, and the header
// rows' actions.

#include "ui/screens/social/friends_tab_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testing/screens/screen_bench.h"
#include "ui/framework/widgets/tooltip_view.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/social/friend_cell_view.h"
#include "ui/screens/social/friends_online_view.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using metagame::FriendInfo;
using metagame::PlayerOnlineStatus;
using ::testing::ElementsAre;
using Delegate = FriendsTabViewScrollerDelegate;

// The name and picture url derive from the id, so a test can predict both: id "o0" gives "No0" and
// "pic-o0". Trophies follow the position, so a friend left at position 0 has none and one at
// position 3 has 300.
FriendInfo Friend(const std::string& id, PlayerOnlineStatus status = PlayerOnlineStatus::Online, bool mute = false,
                  int32_t position = 0) {
  FriendInfo info;
  info.PlayerId = id;
  info.Name = "N" + id;
  info.ProfilePicture = "pic-" + id;
  info.Status = status;
  info.Mute = mute;
  info.LeaderboardPosition = position;
  info.Trophies = 100 * position;
  return info;
}

// Serves the list from two plain vectors and keeps the callbacks it is handed without running
// them, so a test decides when a picture, a count, a finish or a cancel arrives. The actions and
// the count request go to `log` in call order. Picture requests go to `pictures` instead, and
// setting the count update callback leaves no trace in `log`, so exact log checks do not see
// either of them.
class ScriptedFriendsTab final : public IFriendsTab {
 public:
  // `online` online friends "o<i>" and `leaderboard` entries "l<i>", the player's at `player`.
  void Fill(int32_t online, int32_t leaderboard, int32_t player) {
    // Both lists are replaced, so one test can fill the tab again for its next case. The log and
    // the kept callbacks survive a refill.
    onlineFriends.clear();
    board.clear();
    for (int32_t i = 0; i < online; ++i) onlineFriends.push_back(Friend("o" + std::to_string(i)));
    for (int32_t i = 0; i < leaderboard; ++i) {
      // Positions count from 1: Fill(0, 3, 1) makes "l0", "me" and "l2" at positions 1, 2 and 3. A
      // `player` of -1 matches no index, so no entry is "me".
      board.push_back(Friend(i == player ? "me" : "l" + std::to_string(i), PlayerOnlineStatus::Online, false, i + 1));
    }
    playerIndex = player;
  }
  // The total is kept 5 above the leaderboard's size so that the two numbers cannot be confused: 3
  // entries give 8, which the online header test reads as "(2/8)".
  int32_t FriendsNum() const override { return static_cast<int32_t>(board.size()) + 5; }
  int32_t OnlineFriendsNum() const override { return static_cast<int32_t>(onlineFriends.size()); }
  int32_t LeaderboardFriendsNum() const override { return static_cast<int32_t>(board.size()); }
  int32_t LeaderboardPlayerIndex() const override { return playerIndex; }
  bool IsFacebookConnected() const override { return facebookConnected; }
  void ConnectFacebook(Action cancel) override {
    log.push_back("ConnectFacebook");
    facebookCancel = std::move(cancel);
  }
  // at() gives the std::out_of_range that the interface asks for; a negative index turns into a
  // huge unsigned one and throws too.
  const FriendInfo& OnlineFriendGet(int32_t index) const override { return onlineFriends.at(index); }
  const FriendInfo& LeaderboardFriendGet(int32_t index) const override { return board.at(index); }
  // Throws while playerIndex is -1, so a view that asks for the player's entry when there is none
  // fails its test.
  const FriendInfo& LeaderboardPlayerGet() const override { return board.at(playerIndex); }
  void LeaderboardPlayerPictureGet(const std::string& url, PictureResult result) override {
    pictures.push_back({url, std::move(result)});
  }
  void Play(const std::string& playerId, Tooltip tooltip, Action finish) override {
    log.push_back("Play " + playerId);
    playTooltip = std::move(tooltip);
    playFinish = std::move(finish);
  }
  void CreateInvite() override { log.push_back("CreateInvite"); }
  void DisplayRequests() override { log.push_back("DisplayRequests"); }
  void DisplayProfile(const std::string& playerId) override { log.push_back("DisplayProfile " + playerId); }
  void NumRemoteRequestsGet(CountResult result) override {
    log.push_back("NumRemoteRequestsGet");
    countResult = std::move(result);
  }
  void NumRequestsUpdateCallbackSet(CountResult update) override { countUpdate = std::move(update); }
  void GoToPlayer() override { log.push_back("GoToPlayer"); }
  // Answers every picture request for `url`.
  void AnswerPicture(const std::string& url) {
    // Loops over a copy because a result may lead to a new picture request, and a push_back into
    // `pictures` would invalidate the iterators. Answered requests stay in the vector, so a second
    // answer for the same url reaches them again.
    for (const auto& [asked, result] : std::vector<std::pair<std::string, PictureResult>>(pictures)) {
      if (asked == url && result) result(url, ui::Sprite::Named("picture " + url));
    }
  }

  std::vector<FriendInfo> onlineFriends;
  std::vector<FriendInfo> board;
  int32_t playerIndex = -1;
  bool facebookConnected = true;
  std::vector<std::string> log;
  std::vector<std::pair<std::string, PictureResult>> pictures;
  Tooltip playTooltip;
  Action playFinish;
  Action facebookCancel;
  CountResult countResult;
  CountResult countUpdate;
};

class FriendsListTest : public ::testing::Test {
 protected:
  FriendsListTest() {
    RegisterViewBuilders(bench.World());
    view = bench.World().Instantiate<FriendsTabView>(bench.Builder(kFriendsTabViewTemplate));
  }
  // Binds the view to the tab, reloads the list and lets frames pass so the rows can be read. It
  // may run again on the same view after the tab's data changes, as the row-count test does for
  // each case.
  void Show() {
    view->Setup(tab);
    view->UpdateList();
    bench.RunFrames(2);
  }
  Delegate& Scroller() { return *view->_scroller.Get(); }
  ui::RecyclingList& List() { return *Scroller()._scroller.Get(); }
  // Asks the delegate and not the laid-out rows, so cells below the viewport are counted as well.
  std::vector<float> Heights() {
    std::vector<float> heights;
    for (int i = 0; i < Scroller().GetNumberOfCells(); ++i) heights.push_back(Scroller().GetCellViewSize(i));
    return heights;
  }
  // The visible row at `index`, as a T; null for another kind.
  template <typename T>
  T* RowAt(int index) {
    // dynamic_cast passes a null through, so an index without a visible row also gives null.
    return dynamic_cast<T*>(List().CellAtIndex(index));
  }
  FriendCellView& CellAt(int index) {
    FriendCellView* cell = RowAt<FriendCellView>(index);
    EXPECT_NE(cell, nullptr) << "no friend row at " << index;
    return *cell;
  }
  // A button that is missing counts as not shown.
  static bool Shown(const engine::Weak<ui::Button>& button) {
    return button.Get() && button.Get()->GetGameObject().ActiveSelf();
  }

  testing_screens::ScreenBench bench;
  ScriptedFriendsTab tab;
  FriendsTabView* view = nullptr;
};

// Rows run in a fixed order: the online header at 0, N online friends from 1, the leaderboard
// header at N + 1, L entries from N + 2, then the connect row when Facebook is not connected.
TEST_F(FriendsListTest, RowsAndHeightsFollowTheOnlineAndLeaderboardCountsAndTheFacebookRow) {
  const float viewport = kFriendsListHeight;
  struct Case {
    int32_t online, leaderboard, player;
    bool facebook;
    std::vector<float> heights;
    bool description;
  };
  // With the 1800 viewport, 2 online and 3 leaderboard entries leave the connect row 1800 - (253 +
  // 740 + 291) = 516. With 5 and 3 the same sum leaves 1800 - (253 + 1184 + 291) = 72, less than
  // 211, so 211 is used. The description depends on the leaderboard count alone: it is expected
  // for 0 and 3 entries, connected or not, and not for 4.
  const std::vector<Case> cases = {
      // Before any answer: the two headers alone.
      {0, 0, -1, true, {163, 90}, true},
      // Up to three entries: the connect row takes the rest of the viewport with its description.
      {2, 3, 1, false, {163, 148, 148, 90, 148, 148, 148, viewport - (253 + 148 * 5 + 291)}, true},
      // Four entries or more: the small connect row.
      {1, 4, 0, false, {163, 148, 90, 148, 148, 148, 148, 211}, false},
      // The rest of a crowded viewport would be 72: the row keeps its small height.
      {5, 3, 2, false, {163, 148, 148, 148, 148, 148, 90, 148, 148, 148, 211}, true},
  };
  for (const Case& c : cases) {
    tab.Fill(c.online, c.leaderboard, c.player);
    tab.facebookConnected = c.facebook;
    Show();
    SCOPED_TRACE(testing::Message() << c.online << " online, " << c.leaderboard << " on the leaderboard");
    EXPECT_EQ(Heights(), c.heights);
    EXPECT_EQ(Scroller().ShouldDisplayFacebookDescription(), c.description);
    EXPECT_NE(RowAt<FriendsOnlineView>(0), nullptr);
    FriendsLeaderboardView* header = RowAt<FriendsLeaderboardView>(c.online + 1);
    ASSERT_NE(header, nullptr);
    // An empty leaderboard hides the header's object, yet its cell still takes 90 in the heights
    // above.
    EXPECT_EQ(header->GetGameObject().ActiveSelf(), c.leaderboard > 0);
    for (int32_t i = 0; i < c.online; ++i) {
      FriendCellView& cell = CellAt(1 + i);
      EXPECT_EQ(cell.Info().PlayerId, "o" + std::to_string(i));
      // Online rows carry no place; only leaderboard rows show the position object.
      EXPECT_FALSE(cell._objPosition.Get()->ActiveSelf());
    }
    if (c.leaderboard > 0) {
      FriendCellView& first = CellAt(c.online + 2);
      EXPECT_TRUE(first._objPosition.Get()->ActiveSelf());
      EXPECT_EQ(first.IsPlayer(), c.player == 0);
    }
    // When Facebook is connected the last row is of another kind, the cast gives null and this
    // check is skipped.
    if (FriendsFacebookView* facebook = RowAt<FriendsFacebookView>(Scroller().GetNumberOfCells() - 1)) {
      EXPECT_EQ(facebook->_descriptionHolder.Get()->ActiveSelf(), c.description);
    }
  }
}

// One cell goes through all the cases in turn, so Setup must also undo what the case before it
// left: the live button of "a" has to be gone for "b". Muting takes the live button away but
// leaves the status text at online, as "e" shows.
TEST_F(FriendsListTest, ARowShowsItsStatusAndALivePlayButtonOnlyForAnOnlineUnmutedFriendWhoIsNotThePlayer) {
  struct Case {
    FriendInfo info;
    bool isPlayer;
    const char* status;
    bool live;
  };
  const std::vector<Case> cases = {
      {Friend("a"), false, "social_friends_online", true},
      {Friend("b", PlayerOnlineStatus::Playing), false, "social_friends_match", false},
      {Friend("c", PlayerOnlineStatus::Finding), false, "social_friends_match", false},
      {Friend("d", PlayerOnlineStatus::Offline), false, "social_friends_offline", false},
      {Friend("e", PlayerOnlineStatus::Online, true), false, "social_friends_online", false},
      {Friend("me"), true, "social_friends_online", false},
  };
  // One online friend and an empty leaderboard put the only friend row at index 1, below the
  // online header.
  tab.Fill(1, 0, -1);
  Show();
  FriendCellView& cell = CellAt(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info.PlayerId);
    cell.Setup(c.info, nullptr, nullptr, nullptr, false, c.isPlayer, true);
    EXPECT_EQ(cell._txPlayerStatus.Get()->GetText(), economy::Localized(bench.World(), c.status));
    EXPECT_EQ(Shown(cell._btPlay), c.live);
    EXPECT_EQ(Shown(cell._btPlayInactive), !c.live);
    EXPECT_EQ(cell._imBg.Get()->Color(), c.isPlayer ? kFriendBgPlayerColor : kFriendBgNormalColor);
  }
  // The last case is an online one, so the status text must be back in the online colour after the
  // match and offline cases.
  EXPECT_EQ(cell._txPlayerStatus.Get()->Color(), kFriendOnlineColor);
}

// With no online friends the two headers take rows 0 and 1, so place p sits at row 1 + p. The
// player is entry 5, place 6, just past the loop, so the player's own look does not mix into the
// colours checked.
TEST_F(FriendsListTest, TheFirstThreePlacesCarryTheirGradientAndTheRestThePlainPositionColour) {
  tab.Fill(0, 6, 5);
  Show();
  const std::vector<engine::Gradient> medals = {CellAt(2)._leaderboardFirstPos, CellAt(2)._leaderboardSecondPos,
                                                CellAt(2)._leaderboardThirdPos};
  for (int32_t place = 1; place <= 5; ++place) {
    SCOPED_TRACE(place);
    FriendCellView& cell = CellAt(1 + place);
    framework::widgets::CustomRotatedGradient& gradient = *cell._colorPosition.Get();
    EXPECT_EQ(cell._txPosition.Get()->GetText(), std::to_string(place));
    EXPECT_EQ(gradient.GetGameObject().ActiveSelf(), place < 4);
    if (place < 4) {
      // The medal gradients are fields of the row itself, read here from the first place's row;
      // comparing the colour keys proves which of the three was applied.
      EXPECT_EQ(gradient.Gradient().ColorKeys(), medals[place - 1].ColorKeys());
    }
    EXPECT_EQ(cell._txPosition.Get()->Color(), place < 4 ? kFriendPositionTop3Color : kFriendPositionNormalColor);
  }
}

// Checks the lines from both sides: the header appears on the way down, goes again on the way up,
// and the bar gives way once the player's own row is in view.
TEST_F(FriendsListTest, TheStickyHeaderAndPlayerBarChangeOnlyWhenTheirLinesAreCrossed) {
  // The player's row starts 163 + 148 x 3 + 90 + 148 x 10 = 2177 down: below the 1800 of the viewport.
  tab.Fill(3, 30, 10);
  Show();
  FriendsTabView& v = *view;
  EXPECT_FALSE(v._pnTopLeaderboard.Get()->ActiveSelf());
  ASSERT_TRUE(v._pnBottomPlayer.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(v._pnBottomPlayer.Get()->_txPlayerName.Get()->GetText(), "Nme");
  // Entry 10 counts from 0, so its place is 11.
  EXPECT_EQ(v._pnBottomPlayer.Get()->_txPosition.Get()->GetText(), "11");

  // The leaderboard starts at 163 + 148 x 3 = 607; its header sticks from 607 - 69 on.
  const float spacing = List().Spacing();
  // The list also puts its spacing before each row, so the real start is 607 plus four spacings:
  // one for the online header and three for the friends.
  const float top = spacing + 163 + (spacing + 148) * 3;
  List().SetScrollPosition(top - 70);
  bench.RunFrames(1);
  EXPECT_FALSE(v._pnTopLeaderboard.Get()->ActiveSelf());
  // The line itself belongs to the sticking side: 70 above the leaderboard header's start is still
  // hidden, 69 is shown.
  List().SetScrollPosition(top - 69);
  bench.RunFrames(1);
  EXPECT_TRUE(v._pnTopLeaderboard.Get()->ActiveSelf());
  EXPECT_EQ(v._txTopLeaderboardCount.Get()->GetText(), "(30)");
  // Scrolling back above the line hides the header again, so it is not a one-time switch.
  List().SetScrollPosition(top - 100);
  bench.RunFrames(1);
  EXPECT_FALSE(v._pnTopLeaderboard.Get()->ActiveSelf());

  // Going to the player puts data index N + P at the top: the player's row is the third one and the bar goes.
  v._pnBottomPlayer.Get()->GoToPlayerClick();
  // The click only reaches the tab, and the scripted one just logs it. The test therefore calls
  // the view's GoToPlayer itself to make the list scroll. The first log entry comes from Show.
  EXPECT_THAT(tab.log, ElementsAre("NumRemoteRequestsGet", "GoToPlayer"));
  v.GoToPlayer();
  bench.RunFrames(1);
  // Row 13 lands at the top, while the player's entry is row 15: two header rows come before it
  // besides the 3 online friends and 10 entries.
  EXPECT_FLOAT_EQ(List().ScrollPosition(), List().ScrollPositionForIndex(3 + 10));
  EXPECT_NE(List().CellAtIndex(3 + 10 + 2), nullptr);
  EXPECT_TRUE(CellAt(3 + 10 + 2).IsPlayer());
  EXPECT_FALSE(v._pnBottomPlayer.Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(v._pnTopLeaderboard.Get()->ActiveSelf());
}

// The scripted tab throws for player index -1, so this also checks that the view gets by without
// reading the player's entry.
TEST_F(FriendsListTest, WithoutThePlayersEntryTheBarNeverShows) {
  tab.Fill(2, 0, -1);
  Show();
  EXPECT_FALSE(Scroller().OnPlayer());
  EXPECT_FALSE(view->_pnBottomPlayer.Get()->GetGameObject().ActiveSelf());
}

TEST_F(FriendsListTest, APictureThatArrivesForARecycledRowIsNotShown) {
  tab.Fill(1, 0, -1);
  Show();
  FriendCellView& cell = CellAt(1);
  // The picture object stays hidden until a picture arrives, so a row never shows an empty one or
  // the previous friend's.
  EXPECT_FALSE(cell._imPlayer.Get()->GetGameObject().ActiveSelf());
  // The row now shows another friend; the first friend's picture comes late.
  tab.onlineFriends[0] = Friend("z");
  view->UpdateList();
  // The same cell object must have been reused; with a new one the late answer would prove nothing
  // about recycling.
  ASSERT_EQ(&CellAt(1), &cell);
  // This runs the callback that the row passed while it showed "o0". The callback gets the url it
  // was asked for, which no longer matches the row's friend.
  tab.AnswerPicture("pic-o0");
  EXPECT_FALSE(cell._imPlayer.Get()->GetGameObject().ActiveSelf());
  tab.AnswerPicture("pic-z");
  EXPECT_TRUE(cell._imPlayer.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(cell._imPlayer.Get()->GetSprite(), ui::Sprite::Named("picture pic-z"));
}

// The tab holds both callbacks, so the time between the press and the finish can be checked: the
// grey button stays until playFinish runs, and a tooltip does not end the wait.
TEST_F(FriendsListTest, PlayGreysTheButtonShowsTheTooltipAndTheFinishRestoresIt) {
  tab.Fill(1, 0, -1);
  Show();
  FriendCellView& cell = CellAt(1);
  cell._btPlay->Press();
  EXPECT_FALSE(Shown(cell._btPlay));
  EXPECT_TRUE(Shown(cell._btPlayInactive));
  EXPECT_EQ(tab.log.back(), "Play o0");
  tab.playTooltip("busy");
  // The tooltip is looked up below the cell, so it has to belong to the row that was pressed.
  auto* tooltip = cell.GetGameObject().GetComponentInChildren<framework::widgets::TooltipView>();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(tooltip->_tooltipText.Get()->GetText(), "busy");
  tab.playFinish();
  EXPECT_TRUE(Shown(cell._btPlay));
  cell._btProfile->Press();
  EXPECT_EQ(tab.log.back(), "DisplayProfile o0");
}

TEST_F(FriendsListTest, TheOnlineHeaderAsksForTheRequestCountOnceAndShowsTheBadgeForAnyAboveZero) {
  tab.Fill(2, 3, 0);
  Show();
  view->UpdateList();
  // Show and the extra UpdateList reload the list twice, yet only one request is logged.
  EXPECT_THAT(tab.log, ElementsAre("NumRemoteRequestsGet"));
  FriendsOnlineView& header = *RowAt<FriendsOnlineView>(0);
  EXPECT_EQ(header._txOnlineNum.Get()->GetText(), "(2/8)");
  EXPECT_TRUE(header._onlineTitle.Get()->ActiveSelf());
  EXPECT_FALSE(header._imRequestsNum.Get()->GetGameObject().ActiveSelf());
  // The count reaches the badge in two ways, as the answer to the request and through the update
  // callback. Either may change it: 12 shows the badge and a later 0 hides it.
  tab.countResult(12);
  EXPECT_TRUE(header._imRequestsNum.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(header._txRequestsNum.Get()->GetText(), "12");
  tab.countUpdate(0);
  EXPECT_FALSE(header._imRequestsNum.Get()->GetGameObject().ActiveSelf());
  header._btInvite->Press();
  header._btRequests->Press();
  EXPECT_THAT(tab.log, ElementsAre("NumRemoteRequestsGet", "CreateInvite", "DisplayRequests"));
}

TEST_F(FriendsListTest, ConnectingFacebookHidesTheConnectControlUntilThePlayerCancels) {
  tab.Fill(0, 1, 0);
  tab.facebookConnected = false;
  Show();
  // No online friends and one entry put the connect row at 3, after the two headers and the
  // player's entry.
  FriendsFacebookView* row = RowAt<FriendsFacebookView>(3);
  ASSERT_NE(row, nullptr);
  // The second argument is itself a localized text, so the expected string needs two lookups.
  EXPECT_EQ(row->_txConnect.Get()->GetText(),
            economy::Localized(bench.World(), "facebook_connect_header", "A0FF00",
                               economy::Localized(bench.World(), "bag_sponsor_name")));
  row->_btConnect->Press();
  // The control is hidden by the press itself, before any answer; the tab keeps the cancel
  // callback, and running it brings the control back.
  EXPECT_FALSE(row->_pnFacebook.Get()->ActiveSelf());
  EXPECT_EQ(tab.log.back(), "ConnectFacebook");
  tab.facebookCancel();
  EXPECT_TRUE(row->_pnFacebook.Get()->ActiveSelf());
}

}  // namespace
}  // namespace social
