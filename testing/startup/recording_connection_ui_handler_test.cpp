/*
 * Checks the recording popup handler through its public calls alone: reports go in, the button is
 * pressed, and the actions that ran are compared. The cases cover grouping by requester, reporting
 * from inside an action, and cancelling or destroying.
 */
#include "testing/startup/recording_connection_ui_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_startup {
namespace {

using Kind = RecordingConnectionUIHandler::Kind;

// The two metagame reports surround the match_client one, so plain report order and grouped order
// give different results.
TEST(RecordingConnectionUIHandler, OnePopupCollectsEveryRequestersActionsInReportOrder) {
  RecordingConnectionUIHandler handler;
  std::vector<std::string> ran;
  handler.PresentServerError("metagame", [&] { ran.push_back("metagame 1"); });
  handler.PresentConnectionError("match_client", [&] { ran.push_back("match_client"); });
  handler.PresentConnectionError("metagame", [&] { ran.push_back("metagame 2"); });

  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(handler.IsShown());
  EXPECT_EQ(handler.ShownKind(), Kind::ServerError);
  EXPECT_EQ(handler.QueuedActions(), 3u);
  ASSERT_TRUE(handler.PressButton());
  // metagame reported first, so both its actions run before match_client's, although its second
  // was queued last.
  EXPECT_EQ(ran, (std::vector<std::string>{"metagame 1", "metagame 2", "match_client"}));
  EXPECT_FALSE(handler.IsShown());
  EXPECT_FALSE(handler.PressButton());
}

TEST(RecordingConnectionUIHandler, AnActionThatReportsAgainOpensAFreshPopup) {
  RecordingConnectionUIHandler handler;
  int runs = 0;
  std::function<void()> retry = [&] {
    ++runs;
    // Reports from inside the button press; its action must wait for the next press, which is why
    // runs is 1 after the first and 2 after the second.
    handler.PresentDisconnectedError("match_client", [&] { ++runs; });
  };
  handler.PresentConnectionError("match_client", retry);
  handler.PressButton();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(handler.IsShown());
  EXPECT_EQ(handler.ShownKind(), Kind::DisconnectedError);
  handler.PressButton();
  EXPECT_EQ(runs, 2);
}

// The actions add 1 and 10, so the total tells which of them ran.
TEST(RecordingConnectionUIHandler, CancelDropsTheRequesterAndDestroyEndsEverything) {
  RecordingConnectionUIHandler handler;
  int runs = 0;
  handler.PresentConnectionError("metagame", [&] { ++runs; });
  handler.PresentConnectionError("assetbundle", [&] { runs += 10; });
  handler.CancelConnectionError("metagame");
  handler.PressButton();
  // Exactly 10 means the cancelled action was skipped; 11 would mean both ran.
  EXPECT_EQ(runs, 10);
  EXPECT_EQ(handler.Cancelled(), std::vector<std::string>{"metagame"});

  handler.Destroy();
  handler.PresentConnectionError("metagame", [&] { ++runs; });
  EXPECT_FALSE(handler.IsShown());
  EXPECT_EQ(handler.QueuedActions(), 0u);
  // The report after Destroy is recorded although it opens no popup and queues nothing.
  EXPECT_EQ(handler.Reports().back(), (RecordingConnectionUIHandler::Report{Kind::ConnectionError, "metagame"}));
}

}  // namespace
}  // namespace testing_startup
