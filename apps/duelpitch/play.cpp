#include "apps/duelpitch/play.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/boot.h"
#include "core/config/defines.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/kestrum_adapter.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/caches/player_cache.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_driver.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/match_host.h"
#include "ui/screens/economy/bag_presenter.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"

namespace boot {

namespace {

// Why 3 s: the home tab's entrance (its Play button grows in) takes under two.
constexpr int kSettleFrames = 3 * 60;
// Why ten minutes: a match lasts a few; one that has not ended by then is stuck.
constexpr int kMatchFrames = 10 * 60 * 60;
// Why 10 s: a screen change takes moments; anything slower is stuck.
constexpr int kStepFrames = 10 * 60;
// Why 10: the built-in content opens three (a bag and two friends' challenges); more than this means one keeps
// coming back.
constexpr int kMaxHubPopups = 10;
// Why 40: a bag of the built-in content shows a handful of prizes, each a tap or two; more means it is stuck.
constexpr int kMaxBagTaps = 40;
// Why 1 s: a card's flight and reveal take under one.
constexpr int kBagTapFrames = 60;

// The end-of-replay screen's scores; the arena's score boards have names of their own.
constexpr const char* kReplayPlayerScore = "PlayerRect/PlayerScore";
constexpr const char* kReplayOpponentScore = "OpponentRect/OpponentScore";

int Fail(const std::string& step) {
  std::fprintf(stderr, "play failed: %s\n", step.c_str());
  return 1;
}

// The number a wallet text shows ("12,500"), digits only; nullopt when it holds none.
std::optional<int64_t> ShownNumber(const std::string& text) {
  int64_t value = 0;
  bool any = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else if (c != ',' && c != '.' && c != ' ') {
      return std::nullopt;
    }
  }
  return any ? std::optional<int64_t>(value) : std::nullopt;
}

class PlayRun {
 public:
  PlayRun(BootedClient& client, PlayHook inHistory)
      : client_(client), driver_(client.World()), in_history_(inHistory) {}

  int Run() {
    Frames(kSettleFrames);
    if (!ClearHub()) return Fail("the hub's popups");
    const std::optional<Wallet> before = ReadWallet();
    if (!before) return Fail("the wallet");
    std::fprintf(stderr, "wallet: %d trophies, %lld coins\n", before->trophies, static_cast<long long>(before->coins));
    if (!TapWhenShown("HomePlay")) return Fail("home's Play");
    if (!TapWhenShown("btPlay")) return Fail("the tour selection's Play");
    if (!Until([this] { return Sent("metagame.matchmakingHandler.findMatch"); })) return Fail("the match search");
    testing_support::MatchHost& host = *client_.Host();
    if (!Until([&host] { return !host.Pushes().empty(); })) return Fail("match found");
    const core::Json& push = host.Pushes().back();
    std::fprintf(stderr, "match found: %s against %s\n", push.value("matchId", "").c_str(),
                 push["teamB"][0].value("name", "").c_str());
    simulation::KestrumManager* manager = nullptr;
    if (!Until([this, &manager] { return (manager = Manager()) != nullptr; }, kStepFrames * 2)) {
      return Fail("the match start");
    }
    if (!PlayMatch(*manager)) return Fail("the match");
    const bool home = manager->LocalTeam() == gameplay_data::Team::A;
    const int32_t mine = home ? manager->score0 : manager->score1;
    const int32_t bots = home ? manager->score1 : manager->score0;
    if (!Until([this] { return driver_.IsVisible("Continue"); })) return Fail("the end screen");
    std::fprintf(stderr, "match ended: you %d - %d bot, %s\n", mine, bots, mine > bots ? "won" : "lost");
    Frames(kSettleFrames);
    driver_.Tap("Continue");
    if (!Until([this] { return HubShown() && driver_.IsVisible("HomePlay"); }, kStepFrames * 2)) {
      return Fail("the way back to the main menu");
    }
    Frames(kSettleFrames);
    const std::optional<Wallet> after = ReadWallet();
    if (!after) return Fail("the wallet after the match");
    // What the host answered, as the client's reward rules applied it.
    if (host.EndAnswers().empty()) return Fail("the end report");
    const testing_support::MatchHost::EndAnswer& answer = host.EndAnswers().back();
    if (answer.won != (mine > bots) || answer.trophies != after->trophies || answer.softCurrency != after->coins) {
      return Fail("the result: the wallet shows other numbers than the host answered");
    }
    std::fprintf(stderr, "back at the main menu: %d trophies (%+d), %lld coins (%+lld)\n", after->trophies,
                 after->trophies - before->trophies, static_cast<long long>(after->coins),
                 static_cast<long long>(after->coins - before->coins));

    // The match again, from the match history's row, then from a replay link.
    if (!ClearHub()) return Fail("the hub's popups after the match");
    if (!TapWhenShown("HomeBattleLog")) return Fail("the match history");
    if (!Until([this] { return driver_.IsVisible("MatchLogReplay"); })) return Fail("the match history's replay");
    if (in_history_) {
      if (const std::string failed = in_history_(client_); !failed.empty()) return Fail(failed);
    }
    if (!TapWhenShown("MatchLogReplay")) return Fail("the match history's replay");
    if (const std::string failed = WatchReplay(mine, bots); !failed.empty()) return Fail(failed);
    // A shared link names the replay as the history's share button does: its file name up to the first '.'.
    const std::string url = host.BattleLog().empty() ? "" : host.BattleLog().back().value("replayUrl", "");
    const std::string file = url.substr(url.find_last_of('/') + 1);
    const std::string replay_id = file.substr(0, file.find('.'));
    const std::string owner = push["teamA"][0].value("id", "");
    std::fprintf(stderr, "replay link received: %s\n", replay_id.c_str());
    client_.ReceiveLink(std::string(core::Defines::socialShareURL) + "/replay?matchId=" + replay_id +
                        "&playerId=" + owner);
    if (const std::string failed = WatchReplay(mine, bots); !failed.empty()) return Fail("the link's " + failed);
    return 0;
  }

 private:
  struct Wallet {
    int32_t trophies = 0;
    int64_t coins = 0;
  };

  // What the hub opens over itself as it first shows, one after another: a bag whose opening was interrupted or that
  // waits to be opened (the player taps through it and keeps its prizes), a friend's challenge (the player refuses
  // it, one line per friend). False when one does not close or they keep coming.
  bool ClearHub() {
    for (int shown = 0; shown < kMaxHubPopups; ++shown) {
      if (!Until([this] { return Bag() || driver_.IsVisible("FriendlyRefuse"); }, kSettleFrames)) return true;
      if (!(Bag() ? OpenBag() : RefuseFriendlyMatch())) return false;
    }
    return false;
  }
  economy::BagPresenter* Bag() { return client_.World().FindObjectOfType<economy::BagPresenter>(false); }
  // Taps through the bag's prizes; where it offers to draw a prize again, the player skips that and confirms.
  bool OpenBag() {
    for (int tap = 0; tap < kMaxBagTaps; ++tap) {
      const economy::BagPresenter* bag = Bag();
      if (!bag) {
        std::fprintf(stderr, "bag opened\n");
        return true;
      }
      if (bag->CurrentState() == economy::BagState::Reroll) {
        driver_.Tap("PrizeRerollSkip");
        driver_.Tap("PrizeRerollSkipConfirm");
      } else {
        driver_.Tap("BagNextButton");
      }
      Frames(kBagTapFrames);
    }
    return false;
  }
  bool RefuseFriendlyMatch() {
    const std::string name = driver_.TextOf("FriendlyFriend/FriendPlayer/FriendName");
    driver_.Tap("FriendlyRefuse");
    if (!Until([this] { return !driver_.IsVisible("FriendlyRefuse"); })) return false;
    std::fprintf(stderr, "friendly match refused: %s\n", name.c_str());
    return true;
  }

  // The replay that started plays to the end-of-replay screen, whose continue leads back to the hub; it shows the
  // match's score. Empty, or the step that failed.
  std::string WatchReplay(int32_t mine, int32_t bots) {
    if (!Until(
            [this] {
              return driver_.IsVisible(kReplayPlayerScore) && !driver_.TextOf(kReplayPlayerScore).empty() &&
                     driver_.IsVisible("Continue");
            },
            kMatchFrames)) {
      return "the replay's end";
    }
    const std::optional<int64_t> shown_mine = ShownNumber(driver_.TextOf(kReplayPlayerScore));
    const std::optional<int64_t> shown_bots = ShownNumber(driver_.TextOf(kReplayOpponentScore));
    if (!shown_mine || !shown_bots) return "the replay's end screen";
    std::fprintf(stderr, "replay watched: you %lld - %lld bot\n", static_cast<long long>(*shown_mine),
                 static_cast<long long>(*shown_bots));
    if (*shown_mine != mine || *shown_bots != bots) return "the replay: it ended otherwise than the match";
    Frames(kSettleFrames);
    driver_.Tap("Continue");
    if (!Until([this] { return HubShown() && driver_.IsVisible("HomePlay"); }, kStepFrames * 2)) {
      return "the way back from the replay";
    }
    Frames(kSettleFrames);
    return ClearHub() ? "" : "the hub's popups after the replay";
  }

  // The local player's input each frame until the match ends; one line per goal.
  bool PlayMatch(simulation::KestrumManager& manager) {
    const bool home = manager.LocalTeam() == gameplay_data::Team::A;
    int32_t shown = 0;
    for (int i = 0; i < kMatchFrames && !manager.Ended(); ++i) {
      simulation::ScriptedPlayer::Act(manager);
      client_.RunFrame();
      const int32_t mine = home ? manager.score0 : manager.score1;
      const int32_t bots = home ? manager.score1 : manager.score0;
      if (mine + bots > shown) {
        shown = mine + bots;
        std::fprintf(stderr, "Goal at %.1f s: you %d - %d bot\n", client_.World().GetTime().GameTimeAsDouble(), mine,
                     bots);
      }
    }
    return manager.Ended();
  }
  simulation::KestrumManager* Manager() {
    for (simulation::KestrumAdapter* host : client_.World().FindObjectsOfType<simulation::KestrumAdapter>(false)) {
      if (host->Manager()) return host->Manager();
    }
    return nullptr;
  }
  bool HubShown() { return dynamic_cast<main_hub::MainHubViewController*>(client_.RootScreen().get()) != nullptr; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) client_.RunFrame();
  }
  bool Until(const std::function<bool()>& done, int frames = kStepFrames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      client_.RunFrame();
    }
    return done();
  }
  // Taps the widget once it shows.
  bool TapWhenShown(const char* name) {
    if (!Until([this, name] { return driver_.IsVisible(name); })) return false;
    driver_.Tap(name);
    return true;
  }
  bool Sent(const std::string& route) const {
    for (const auto& sent : client_.Backend().SentRequests()) {
      if (sent.route == route) return true;
    }
    return false;
  }
  // The hub's wallet texts, when they show what the player cache holds.
  std::optional<Wallet> ReadWallet() const {
    startup::ClientGameInitializer* login = client_.Login();
    const metagame::CacheCollection* caches = login ? login->Initializer().Caches() : nullptr;
    if (caches == nullptr || !caches->PlayerCache) return std::nullopt;
    const std::optional<int64_t> trophies = ShownNumber(driver_.TextOf("WalletTrophies"));
    const std::optional<int64_t> coins = ShownNumber(driver_.TextOf("WalletCoins"));
    if (!trophies || !coins || *trophies != caches->PlayerCache->Trophies() ||
        *coins != caches->PlayerCache->SoftCurrency()) {
      return std::nullopt;
    }
    return Wallet{static_cast<int32_t>(*trophies), *coins};
  }

  BootedClient& client_;
  ui::UiDriver driver_;
  const PlayHook in_history_;
};

}  // namespace

int RunPlay(BootedClient& client, PlayHook inHistory) { return PlayRun(client, inHistory).Run(); }

int RunPlay() {
  BootedClient client(true);
  if (const int result = client.ShowMainHub(); result != 0) return result;
  const int result = RunPlay(client, nullptr);
  if (result == 0) client.SendTelemetry();
  return result;
}

}  // namespace boot
