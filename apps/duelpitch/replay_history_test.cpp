// The program's match history over its real factory-built hub: a replay file that is damaged or gone shows the
// fetch error's message on the screen, the hub and the history stay as they were, and the same row plays to the
// end-of-replay screen and back to the hub once the file is back; a recording whose play does not reach its recorded
// end fails the watch, though its end-of-replay screen shows the recorded score.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/play.h"
#include "match/networking/replay.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_driver.h"
#include "testing/fixtures/match_host.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/shared/short_lived_message_view_controller.h"

namespace boot {
namespace {

using ::testing::HasSubstr;
using File = std::vector<uint8_t>;

// The text of the short message on the screen; empty while none shows.
std::string ShownMessage(engine::World& world) {
  for (shared::ShortLivedMessageView* view : world.FindObjectsOfType<shared::ShortLivedMessageView>(false)) {
    if (const ui::Text* text = view->textMessage.Get()) return text->GetText();
  }
  return "";
}

TEST(ReplayHistory, ADamagedOrMissingReplayShowsTheFetchErrorAndTheRowPlaysOnceItIsBack) {
  struct Case {
    const char* name;
    std::function<std::optional<File>(const File&)> damage;
  };
  const std::vector<Case> cases = {
      {"truncated to half", [](const File& f) { return File(f.begin(), f.begin() + f.size() / 2); }},
      {"truncated to its first bytes", [](const File& f) { return File(f.begin(), f.begin() + 5); }},
      {"empty", [](const File&) { return File(); }},
      {"gone", [](const File&) { return std::nullopt; }},
  };
  for (const Case& c : cases) {
    BootedClient client(true);
    ASSERT_EQ(client.ShowMainHub(), 0) << c.name;
    std::string message;
    bool hub_after = false;
    const int result = RunPlay(client, [&](BootedClient& booted) -> std::string {
      testing_support::MatchHost& host = *booted.Host();
      if (host.BattleLog().empty()) return "the battle log";
      const std::string url = host.BattleLog().back().value("replayUrl", "");
      const std::optional<File> intact = host.ReplayAt(url);
      if (!intact) return "the kept replay";
      host.ReplaceReplay(url, c.damage(*intact));
      ui::UiDriver(booted.World()).Tap("MatchLogReplay");
      for (int frame = 0; frame < 120 && message.empty(); ++frame) {
        booted.RunFrame();
        message = ShownMessage(booted.World());
      }
      hub_after = dynamic_cast<main_hub::MainHubViewController*>(booted.RootScreen().get()) != nullptr;
      host.ReplaceReplay(url, intact);
      return "";
    });
    // The built-in strings do not hold the message's text: it shows its key.
    EXPECT_THAT(message, HasSubstr("match_history_replay_fetch_error")) << c.name;
    EXPECT_TRUE(hub_after) << c.name;
    // The same row then played to the end-of-replay screen and back, and the link after it.
    EXPECT_EQ(result, 0) << c.name;
  }
}

TEST(ReplayHistory, ARecordingWhosePlayDoesNotReachItsRecordedEndFailsTheWatch) {
  BootedClient client(true);
  ASSERT_EQ(client.ShowMainHub(), 0);
  ::testing::internal::CaptureStderr();
  const int result = RunPlay(client, [](BootedClient& booted) -> std::string {
    testing_support::MatchHost& host = *booted.Host();
    if (host.BattleLog().empty()) return "the battle log";
    const std::string url = host.BattleLog().back().value("replayUrl", "");
    const std::optional<File> intact = host.ReplayAt(url);
    if (!intact) return "the kept replay";
    // The bot match's recording holds its end only; one transmission that moves nothing makes it one with play.
    std::optional<networking::Replay> replay = networking::ReplaySerializer::Parse(*intact, std::nullopt);
    if (!replay) return "the kept replay's parse";
    std::vector<networking::Replay::Input> inputs = replay->Inputs();
    inputs.insert(inputs.begin(), {0, networking::InputMessageType::Transmission, nullptr});
    networking::InputMessageHistory history;
    history.AddInputMessage(
        0, networking::InputMessage({{networking::InputMessageType::Transmission,
                                      std::make_shared<networking::TransmissionInput>(0, true, File{})}}));
    for (const auto& entry : replay->MessageHistory().Messages()) {
      history.AddInputMessage(entry.globalClockTick, entry.inputMessage);
    }
    const networking::Replay with_play(
        replay->GameplayVersion(), replay->ReplayVersion(), replay->Hash(), replay->MatchData(),
        dynamic_cast<const networking::GameplayRemoteConfig&>(replay->GameplayRemoteConfig()), std::move(inputs),
        std::move(history));
    host.ReplaceReplay(url, networking::ReplaySerializer::Serialize(with_play));
    return "";
  });
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, 1) << printed;
  EXPECT_THAT(printed, HasSubstr("replay watched: you 0 - 0 bot\nplay failed: the replay: it played otherwise than "
                                 "the match"));
}

}  // namespace
}  // namespace boot
