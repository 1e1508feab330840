#include "apps/duelpitch/play.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "apps/duelpitch/play_support.h"
#include "core/config/defines.h"
#include "match/networking/replay.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/clients/matchmaking_client.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/match_host.h"

namespace boot {

namespace {

// Why ten minutes: a replay plays a match through, and a match lasts a few.
constexpr int kMatchFrames = 10 * 60 * 60;

// The end-of-replay screen's scores; the arena's score boards have names of their own.
constexpr const char* kReplayPlayerScore = "PlayerRect/PlayerScore";
constexpr const char* kReplayOpponentScore = "OpponentRect/OpponentScore";

int Fail(const std::string& step) {
  std::fprintf(stderr, "play failed: %s\n", step.c_str());
  return 1;
}

class PlayRun {
 public:
  PlayRun(BootedClient& client, PlayHook inHistory) : client_(client), driver_(client), in_history_(inHistory) {}

  int Run() {
    driver_.Frames(ClientDriver::kSettleFrames);
    if (const std::string why = driver_.ClearOverTab(stderr); !why.empty()) return Fail("the hub's popups: " + why);
    std::string unread;
    const std::optional<Wallet> before = ReadHubWallet(client_, driver_, &unread);
    if (!before) return Fail("the wallet: " + unread);
    std::fprintf(stderr, "wallet: %d trophies, %lld coins\n", before->trophies, static_cast<long long>(before->coins));
    // Once the player has won, the hub opens its waiting offers over the home tab, over its Play; a friend's challenge
    // may come just then, and is refused.
    std::string why = driver_.TapShown("HomePlay");
    if (!why.empty() && driver_.ClearOverTab(stderr).empty()) why = driver_.TapShown("HomePlay");
    if (!why.empty()) return Fail("home's Play: " + why);
    if (why = driver_.TapShown("btPlay"); !why.empty()) return Fail("the tour selection's Play: " + why);
    testing_support::MatchHost* host = client_.Host();
    if (host != nullptr) {
      if (!driver_.Until([this] { return Sent(metagame::MatchmakingClient::kFindMatchRoute); })) {
        return Fail(std::string("the match search: the client sent no ") +
                    metagame::MatchmakingClient::kFindMatchRoute + " within 10 s of the tour selection's Play");
      }
      if (!driver_.Until([host] { return !host->Pushes().empty(); })) {
        return Fail("match found: the match host found no match within 10 s of the search");
      }
    }
    // The match search ends in the match, or in a message when it fails.
    FoundMatchPlay play;
    if (const std::string failed = PlayFoundMatch(client_, driver_, play); !failed.empty()) return Fail(failed);
    const int32_t mine = play.mine;
    const int32_t bots = play.theirs;
    // What the backend answered the end report with, as the match server passed it on to the end screen.
    const std::optional<networking::EndMatchPlayerResult>& answered = play.answered;
    if (!BackAtMainMenu()) return Fail("the way back to the main menu: " + NotBack("the end screen's"));
    driver_.Frames(ClientDriver::kSettleFrames);
    const std::optional<Wallet> after = ReadHubWallet(client_, driver_, &unread);
    if (!after) return Fail("the wallet after the match: " + unread);
    // What the host answered, as the client's reward rules applied it.
    if (host != nullptr) {
      if (host->EndAnswers().empty()) return Fail("the end report: the match host answered none for the match");
      const testing_support::MatchHost::EndAnswer& answer = host->EndAnswers().back();
      if (answer.won != (mine > bots) || answer.trophies != after->trophies || answer.softCurrency != after->coins) {
        return Fail("the result: the wallet shows other numbers than the host answered");
      }
    } else {
      if (!answered) return Fail("the end report's answer: the end screen showed no result of the player");
      if (answered->Trophies != after->trophies || answered->SoftCurrency != after->coins) {
        return Fail("the result: the wallet shows other numbers than the backend answered (" +
                    std::to_string(answered->Trophies) + " trophies, " + std::to_string(answered->SoftCurrency) +
                    " coins)");
      }
    }
    std::fprintf(stderr, "back at the main menu: %d trophies (%+d), %lld coins (%+lld)\n", after->trophies,
                 after->trophies - before->trophies, static_cast<long long>(after->coins),
                 static_cast<long long>(after->coins - before->coins));

    // The backend over the network keeps no replays.
    if (host == nullptr) return 0;
    // The match again, from the match history's row, then from a replay link.
    if (why = driver_.ClearOverTab(stderr); !why.empty()) return Fail("the hub's popups after the match: " + why);
    if (why = driver_.TapShown("HomeBattleLog"); !why.empty()) {
      return Fail("the match history: " + why);
    }
    if (!driver_.Until([this] { return driver_.Ui().IsVisible("MatchLogReplay"); })) {
      return Fail("the match history's replay: the match's row showed no replay button within 10 s");
    }
    if (in_history_) {
      if (const std::string failed = in_history_(client_); !failed.empty()) return Fail(failed);
    }
    const std::string url = host->BattleLog().empty() ? "" : host->BattleLog().back().value("replayUrl", "");
    const bool records_play = RecordsPlay(url);
    if (why = driver_.TapShown("MatchLogReplay"); !why.empty()) {
      return Fail("the match history's replay: " + why);
    }
    if (const std::string failed = WatchReplay(mine, bots, records_play); !failed.empty()) return Fail(failed);
    // A shared link names the replay as the history's share button does: its file name up to the first '.'.
    const std::string file = url.substr(url.find_last_of('/') + 1);
    const std::string replay_id = file.substr(0, file.find('.'));
    const std::string owner = host->Pushes().back()["teamA"][0].value("id", "");
    std::fprintf(stderr, "replay link received: %s\n", replay_id.c_str());
    client_.ReceiveLink(std::string(core::Defines::socialShareURL) + "/replay?matchId=" + replay_id +
                        "&playerId=" + owner);
    if (const std::string failed = WatchReplay(mine, bots, records_play); !failed.empty()) {
      return Fail("the link's " + failed);
    }
    return 0;
  }

 private:
  using Wallet = HubWallet;

  // Whether the replay file at `url` records any play: a bot match's holds its end only, since the client plays the
  // bot itself and sends its room nothing to relay.
  bool RecordsPlay(const std::string& url) {
    const std::optional<std::vector<uint8_t>> file = client_.Host()->ReplayAt(url);
    if (!file) return false;
    try {
      const std::optional<networking::Replay> replay = networking::ReplaySerializer::Parse(*file, std::nullopt);
      return replay && std::any_of(replay->Inputs().begin(), replay->Inputs().end(), [](const auto& input) {
               return input.type == networking::InputMessageType::Transmission;
             });
    } catch (const std::exception&) {
      return false;
    }
  }

  // The replay that started plays to the end-of-replay screen, whose continue leads back to the hub; it plays the
  // match's score, and the screen shows it. A recording that holds no play reaches its recorded end without
  // playing: its screen alone shows the match's score. Empty, or the step that failed.
  std::string WatchReplay(int32_t mine, int32_t bots, bool recordsPlay) {
    // The replayed match's score as of the last frame, from the viewpoint's side; the screen shows the recorded
    // end, which a playback that went wrong reaches too.
    std::optional<std::pair<int32_t, int32_t>> played;
    if (!driver_.Until(
            [this, &played] {
              if (const simulation::KestrumManager* manager = driver_.Manager(); manager && manager->IsSpectator()) {
                const bool home = manager->LocalTeam() == gameplay_data::Team::A;
                played.emplace(home ? manager->score0 : manager->score1, home ? manager->score1 : manager->score0);
              }
              return driver_.Ui().IsVisible(kReplayPlayerScore) && !driver_.Ui().TextOf(kReplayPlayerScore).empty() &&
                     driver_.Ui().IsVisible("Continue");
            },
            kMatchFrames)) {
      return "the replay's end: the end-of-replay screen did not show within ten minutes";
    }
    const std::optional<int64_t> shown_mine = ShownNumber(driver_.Ui().TextOf(kReplayPlayerScore));
    const std::optional<int64_t> shown_bots = ShownNumber(driver_.Ui().TextOf(kReplayOpponentScore));
    if (!shown_mine || !shown_bots) {
      return "the replay's end screen: it shows no score (\"" + driver_.Ui().TextOf(kReplayPlayerScore) + "\" - \"" +
             driver_.Ui().TextOf(kReplayOpponentScore) + "\")";
    }
    if (recordsPlay) {
      if (!played) return "the replay: nothing played back";
      std::fprintf(stderr, "replay watched: you %d - %d bot\n", played->first, played->second);
      if (played->first != mine || played->second != bots) return "the replay: it played otherwise than the match";
    } else {
      std::fprintf(stderr, "replay watched: you %lld - %lld bot as recorded, a recording without play\n",
                   static_cast<long long>(*shown_mine), static_cast<long long>(*shown_bots));
    }
    if (*shown_mine != mine || *shown_bots != bots) return "the replay's end screen: it shows another score";
    driver_.Frames(ClientDriver::kSettleFrames);
    if (const std::string why = driver_.TapShown("Continue"); !why.empty()) {
      return "the end-of-replay screen's Continue: " + why;
    }
    if (!BackAtMainMenu()) return "the way back from the replay: " + NotBack("the end-of-replay screen's");
    driver_.Frames(ClientDriver::kSettleFrames);
    const std::string why = driver_.ClearHub(stderr);
    return why.empty() ? "" : "the hub's popups after the replay: " + why;
  }

  // Whether the main menu (the hub with its home tab's Play) shows within 20 s.
  bool BackAtMainMenu() {
    return driver_.Until([this] { return driver_.HubShown() && driver_.Ui().IsVisible("HomePlay"); },
                         ClientDriver::kStepFrames * 2);
  }
  // Why BackAtMainMenu did not hold after `screen` Continue, from what shows instead.
  std::string NotBack(const std::string& screen) {
    if (driver_.Ui().IsVisible("Continue")) return screen + " Continue still shows 20 s after its tap";
    if (driver_.HubShown()) return "the hub shows, but not its home tab's Play, 20 s after " + screen + " Continue";
    return "the hub did not show within 20 s of " + screen + " Continue";
  }

  bool Sent(const std::string& route) const {
    for (const auto& sent : client_.Backend().SentRequests()) {
      if (sent.route == route) return true;
    }
    return false;
  }

  BootedClient& client_;
  ClientDriver driver_;
  const PlayHook in_history_;
};

}  // namespace

int RunPlay(BootedClient& client, PlayHook inHistory) { return PlayRun(client, inHistory).Run(); }

int RunPlay(const RemoteBackend* remote) {
  BootSettings settings;
  if (remote != nullptr) settings.remote = *remote;
  BootedClient client(remote == nullptr, nullptr, {}, settings);
  if (const int result = client.ShowMainHub(); result != 0) return result;
  const int result = RunPlay(client, nullptr);
  if (result == 0) client.SendTelemetry();
  return result;
}

}  // namespace boot
