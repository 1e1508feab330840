// The match link lost over the real transport: the program's play against the match host on loopback UDP, whose
// server dies mid-match as a killed process does (its socket closed without a word). The client's link times out,
// the match screen shows its disconnection popup over a match frozen for good, the play ends with a line naming the
// lost match server and prints no goal or result after it, and the popup's button leaves the match: the client starts
// again, its load reports the match unfinished, the rejoin gives up on the dead server and the hub shows. The backend
// link dropped while the match's end waits ends nothing: the end the backend answers shows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "apps/duelpitch/play.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_driver.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/match_host.h"
#include "ui/screens/shared/generic_popup_view.h"

namespace boot {
namespace {

constexpr const char* kPopup = "Error: The connection to the game server was lost.";
// Why 5 s: the match is under way, its first goals still to come.
constexpr int kFramesBeforeTheKill = 5 * 60;
constexpr const char* kPlayerRoute = "metagame.playerHandler.getPlayer";

size_t PlayerLoads(const testing_support::FakeBackend& backend) {
  size_t loads = 0;
  for (const auto& sent : backend.SentRequests()) loads += sent.route == kPlayerRoute ? 1 : 0;
  return loads;
}

TEST(LostMatchLink, AMatchServerKilledMidMatchShowsThePopupAndThePlayEndsNamingIt) {
  BootedClient client(true);
  ASSERT_EQ(client.ShowMainHub(), 0);
  testing_support::MatchHost& host = *client.Host();
  const std::string server = "127.0.0.1:" + std::to_string(host.Port());
  ClientDriver driver(client);
  int match_frames = 0;
  int64_t killed_at = 0;
  host.KillWhen([&] {
    if (driver.Manager() == nullptr || ++match_frames <= kFramesBeforeTheKill) return false;
    killed_at = client.World().GetTime().FrameCount();
    return true;
  });

  ::testing::internal::CaptureStderr();
  const int result = RunPlay(client, nullptr);
  const std::string lines = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 1) << lines;
  ASSERT_TRUE(host.Killed()) << lines;
  // The failure line comes last: nothing of the match, its end or its result follows the popup.
  EXPECT_TRUE(
      std::regex_search(lines, std::regex("\nmatch found: [^\n]+\n(Goal at [^\n]+\n)*play failed: the (match|end "
                                          "screen): the match server at " +
                                          std::regex_replace(server, std::regex("\\."), "\\.") +
                                          " was lost \\(the popup \"" + kPopup + "\" shows\\)\n$")))
      << lines;
  EXPECT_EQ(lines.find("match ended"), std::string::npos) << lines;
  // Within 40 s of frames of the loss: the transport's 10 s time-out, then the popup at once.
  EXPECT_LE(client.World().GetTime().FrameCount() - killed_at, 40 * 60);

  // The match under the popup plays on no more, however the player tries.
  simulation::KestrumManager* manager = driver.Manager();
  ASSERT_NE(manager, nullptr);
  const int32_t score0 = manager->score0;
  const int32_t score1 = manager->score1;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    simulation::ScriptedPlayer::Act(*manager);
    client.RunFrame();
  }
  EXPECT_EQ(manager->score0, score0);
  EXPECT_EQ(manager->score1, score1);
  EXPECT_EQ(driver.LinkLostPopup(), kPopup);

  // Its one button leaves the match: the client starts again, and the backend's load reports the match unfinished.
  // The rejoin tries the dead server, gives up, and the client comes back to the hub.
  testing_support::FakeBackend& backend = client.Backend();
  testing_support::FakeBackend::Reply player = backend.NextReply(kPlayerRoute, "{}");
  core::Json unfinished = host.Pushes().back();
  unfinished["proxyAddress"] = "";
  player.payload["match"] = unfinished;
  backend.Answer(kPlayerRoute, player);
  shared::GenericPopupView* popup = nullptr;
  for (shared::GenericPopupView* shown : client.World().FindObjectsOfType<shared::GenericPopupView>(false)) {
    popup = shown;
  }
  ASSERT_NE(popup, nullptr);
  std::vector<const engine::GameObject*> visible;
  for (const auto& button : popup->buttons) {
    if (button.button.Get() && ui::UiDriver::IsVisible(button.button.Get()->GetGameObject())) {
      visible.push_back(&button.button.Get()->GetGameObject());
    }
  }
  ASSERT_EQ(visible.size(), 1u);
  ui::UiDriver(client.World()).Tap(*visible.front());
  const size_t loads = PlayerLoads(backend);
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(
      driver.Until([&] { return PlayerLoads(backend) > loads && driver.HubShown(); }, ClientDriver::kStepFrames * 6));
  EXPECT_EQ(driver.Manager(), nullptr);
  EXPECT_EQ(client.PopupOnWindow(), "");
  const std::string logged = ::testing::internal::GetCapturedStdout();
  EXPECT_THAT(logged, ::testing::HasSubstr("\"msg\":\"The match cannot be rejoined: {code} {reason}\",\"level\":"
                                           "\"Error\",\"code\":\"520\""));
}

// The backend link dropped while the end screen waits for the answer, as a backend that stalls past its heartbeats
// drops it: the answer the backend gives once back still reaches the match server, whose end screen shows it. The
// play waits for it, shows the result the backend recorded and comes back to the hub with the wallet it answered.
TEST(LostBackendLink, ABackendLinkDroppedAndRestoredWhileTheEndWaitsShowsTheRecordedResult) {
  BootedClient client(true);
  ASSERT_EQ(client.ShowMainHub(), 0);
  testing_support::MatchHost& host = *client.Host();
  testing_support::FakeBackend& backend = client.Backend();
  // Why 15 s: longer than a heartbeat's time-out, within the end screen's wait.
  constexpr int kHeldFrames = 15 * 60;
  int held = 0;
  bool dropped_while_held = false;
  host.HoldEndAnswersWhile([&] {
    if (held == 0) backend.Drop();
    dropped_while_held = dropped_while_held || backend.Disconnected();
    if (++held < kHeldFrames) return true;
    backend.Reconnect();
    return false;
  });

  ::testing::internal::CaptureStderr();
  const int result = RunPlay(client, nullptr);
  const std::string lines = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 0) << lines;
  EXPECT_TRUE(dropped_while_held);
  ASSERT_EQ(host.EndAnswers().size(), 1u) << lines;
  const testing_support::MatchHost::EndAnswer& answer = host.EndAnswers().back();
  // The end screen's line, then the hub's wallet as the backend answered (RunPlay compares it with the answer).
  EXPECT_TRUE(std::regex_search(lines, std::regex(std::string("\nmatch ended: you [0-9]+ - [0-9]+ bot, ") +
                                                  (answer.won ? "won" : "lost") + "\n")))
      << lines;
  EXPECT_THAT(lines, ::testing::HasSubstr("back at the main menu: " + std::to_string(answer.trophies) + " trophies"));
  EXPECT_EQ(lines.find("play failed"), std::string::npos) << lines;
}

}  // namespace
}  // namespace boot
