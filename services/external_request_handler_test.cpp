/*
 * Sends replay links and friend invitations through ExternalRequestHandler into the real keeping
 * handlers and checks what is kept, played or dropped. A recording player stands at the end of the
 * replay path, and a shared counter shows whether a failure action ran. The fixture keeps its own
 * pointers to the inner handlers, so a test can put a request in at the front and inspect the
 * state behind it.
 */
#include "services/external_request_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/remote_config.h"

namespace services {
namespace {

constexpr const char* kFriend = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Notes each call as "replay/owner" and runs the failure action at once, so the failure count
// shows which action reached the player.
class RecordingReplayPlayer final : public IReplayPlayer {
 public:
  void PlayReplay(const std::string& replay_id, const std::string& owner_id, std::function<void()> fail) override {
    played.push_back(replay_id + "/" + owner_id);
    if (fail) fail();
  }
  std::vector<std::string> played;
};

class ExternalRequestHandlerTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the configuration already exists and replays
  // start switched on.
  ExternalRequestHandlerTest() { EnableReplay(true); }
  void EnableReplay(bool on) {
    // A new record is installed on each switch; the replay handler sees it because it asks the
    // shared configuration at every call.
    auto record = std::make_shared<core::RemoteConfig>();
    record->SetEnableReplay(on);
    configuration->UpdateRemoteConfiguration(record);
  }

  // The declaration order matters: the replay handler is built from the configuration, and the
  // request handler from the two handlers before it.
  std::shared_ptr<core::ReleaseRuntimeConfiguration> configuration =
      std::make_shared<core::ReleaseRuntimeConfiguration>();
  std::shared_ptr<ReplayRequestHandler> replays = std::make_shared<ReplayRequestHandler>(configuration);
  std::shared_ptr<FriendInviteRequestHandler> invites = std::make_shared<FriendInviteRequestHandler>();
  ExternalRequestHandler handler{replays, invites};
  std::shared_ptr<RecordingReplayPlayer> player = std::make_shared<RecordingReplayPlayer>();
  int failures = 0;
  std::function<void()> fail = [this] { ++failures; };
};

TEST_F(ExternalRequestHandlerTest, EarlyReplayLinkIsKeptAndPlayedOnce) {
  EXPECT_TRUE(handler.ReceiveReplayRequest("match-1", "owner-1", fail));
  EXPECT_TRUE(handler.ReceiveReplayRequest("match-2", "owner-2", fail));
  replays->SetReplayHandler(player);
  // Setting the player must not start the kept replay; that takes the explicit call below.
  EXPECT_TRUE(player->played.empty());
  ASSERT_TRUE(replays->HasPendingReplay());
  replays->PlayPendingReplay(fail);
  EXPECT_EQ(player->played, std::vector<std::string>{"match-2/owner-2"});
  EXPECT_EQ(failures, 1);  // the action given to PlayPendingReplay, not the link's
  EXPECT_FALSE(replays->HasPendingReplay());
  // The first call took the request out, so a second one must not reach the player again.
  replays->PlayPendingReplay(fail);
  EXPECT_EQ(player->played.size(), 1u);
}

TEST_F(ExternalRequestHandlerTest, SwitchedOffReplaysAreNotReportedButPlayWithAPlayer) {
  EnableReplay(false);
  handler.ReceiveReplayRequest("match-1", "owner-1", fail);
  // The ids are stored even so; only the report is held back by the setting.
  EXPECT_FALSE(replays->HasPendingReplay());
  replays->SetReplayHandler(player);
  handler.ReceiveReplayRequest("match-3", "owner-3", fail);
  // Only the link that arrived with a player set is played; the earlier one stays kept.
  EXPECT_EQ(player->played, std::vector<std::string>{"match-3/owner-3"});
}

TEST_F(ExternalRequestHandlerTest, ReplayLinkDuringAMatchIsDropped) {
  handler.SetReplayRequestHandler(std::make_shared<NullReplayRequestHandler>());
  handler.ReceiveReplayRequest("match-1", "owner-1", fail);
  // This handler is built after the link arrived, so a kept or played replay here would mean that
  // the null handler had passed something on.
  auto menu = std::make_shared<ReplayRequestHandler>(configuration);
  handler.SetReplayRequestHandler(menu);
  menu->SetReplayHandler(player);
  EXPECT_FALSE(menu->HasPendingReplay());
  EXPECT_TRUE(player->played.empty());
}

TEST_F(ExternalRequestHandlerTest, InvitationKeepsTheLatestUntilCleared) {
  const std::string second = "a0f8fad5-d9cb-469f-a165-70867728950e";
  EXPECT_TRUE(handler.ReceiveFriendInviteRequest(kFriend));
  EXPECT_TRUE(handler.ReceiveFriendInviteRequest(second));
  EXPECT_EQ(invites->GetPendingInvite(), second);
  invites->ClearPendingInvite();
  EXPECT_FALSE(invites->HasPendingInvite());
  EXPECT_EQ(invites->GetPendingInvite(), "");
}

TEST_F(ExternalRequestHandlerTest, MalformedIdsAreDropped) {
  // In turn: empty, path characters, a space, a percent escape, and 65 letters, one more than the
  // limit of 64.
  for (const std::string& id :
       {std::string(""), std::string("../etc"), std::string("a b"), std::string("m%2F1"), std::string(65, 'a')}) {
    SCOPED_TRACE(id);
    // Each bad id is tried in both positions beside a valid partner, so that each of the two
    // checks has to refuse it alone.
    EXPECT_FALSE(handler.ReceiveReplayRequest(id, "owner", fail));
    EXPECT_FALSE(handler.ReceiveReplayRequest("match", id, fail));
  }
  EXPECT_FALSE(replays->HasPendingReplay());
  // In turn: one character short, one too many, a letter at index 8 where a hyphen belongs, and a
  // slash in the last group with the length still 36.
  for (const std::string& id :
       {std::string("0f8fad5b-d9cb-469f-a165-70867728950"), std::string("0f8fad5b-d9cb-469f-a165-70867728950e0"),
        std::string("0f8fad5bxd9cb-469f-a165-70867728950e"), std::string("0f8fad5b-d9cb-469f-a165-7086772895/e")}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(handler.ReceiveFriendInviteRequest(id));
  }
  EXPECT_FALSE(invites->HasPendingInvite());
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace services
