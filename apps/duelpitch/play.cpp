#include "apps/duelpitch/play.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/caches/player_cache.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/match_host.h"

namespace boot {

namespace {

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
  explicit PlayRun(BootedClient& client) : client_(client), driver_(client) {}

  int Run() {
    driver_.Frames(ClientDriver::kSettleFrames);
    if (!driver_.ClearHub(stderr)) return Fail("the hub's popups");
    const std::optional<Wallet> before = ReadWallet();
    if (!before) return Fail("the wallet");
    std::fprintf(stderr, "wallet: %d trophies, %lld coins\n", before->trophies, static_cast<long long>(before->coins));
    if (!driver_.TapWhenShown("HomePlay")) return Fail("home's Play");
    if (!driver_.TapWhenShown("btPlay")) return Fail("the tour selection's Play");
    if (!driver_.Until([this] { return Sent("metagame.matchmakingHandler.findMatch"); })) {
      return Fail("the match search");
    }
    testing_support::MatchHost& host = *client_.Host();
    if (!driver_.Until([&host] { return !host.Pushes().empty(); })) return Fail("match found");
    const core::Json& push = host.Pushes().back();
    std::fprintf(stderr, "match found: %s against %s\n", push.value("matchId", "").c_str(),
                 push["teamB"][0].value("name", "").c_str());
    simulation::KestrumManager* manager = nullptr;
    if (!driver_.Until([this, &manager] { return (manager = driver_.Manager()) != nullptr; },
                       ClientDriver::kStepFrames * 2)) {
      return Fail("the match start");
    }
    if (!driver_.PlayMatch(*manager, stderr)) return Fail("the match");
    const bool home = manager->LocalTeam() == gameplay_data::Team::A;
    const int32_t mine = home ? manager->score0 : manager->score1;
    const int32_t bots = home ? manager->score1 : manager->score0;
    if (!driver_.Until([this] { return driver_.Ui().IsVisible("Continue"); })) return Fail("the end screen");
    std::fprintf(stderr, "match ended: you %d - %d bot, %s\n", mine, bots, mine > bots ? "won" : "lost");
    driver_.Frames(ClientDriver::kSettleFrames);
    driver_.Ui().Tap("Continue");
    if (!driver_.Until([this] { return driver_.HubShown() && driver_.Ui().IsVisible("HomePlay"); },
                       ClientDriver::kStepFrames * 2)) {
      return Fail("the way back to the main menu");
    }
    driver_.Frames(ClientDriver::kSettleFrames);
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
    return 0;
  }

 private:
  struct Wallet {
    int32_t trophies = 0;
    int64_t coins = 0;
  };

  bool Sent(const std::string& route) const {
    for (const auto& sent : client_.Backend().SentRequests()) {
      if (sent.route == route) return true;
    }
    return false;
  }
  // The hub's wallet texts, when they show what the player cache holds.
  std::optional<Wallet> ReadWallet() {
    startup::ClientGameInitializer* login = client_.Login();
    const metagame::CacheCollection* caches = login ? login->Initializer().Caches() : nullptr;
    if (caches == nullptr || !caches->PlayerCache) return std::nullopt;
    const std::optional<int64_t> trophies = ShownNumber(driver_.Ui().TextOf("WalletTrophies"));
    const std::optional<int64_t> coins = ShownNumber(driver_.Ui().TextOf("WalletCoins"));
    if (!trophies || !coins || *trophies != caches->PlayerCache->Trophies() ||
        *coins != caches->PlayerCache->SoftCurrency()) {
      return std::nullopt;
    }
    return Wallet{static_cast<int32_t>(*trophies), *coins};
  }

  BootedClient& client_;
  ClientDriver driver_;
};

}  // namespace

int RunPlay() {
  BootedClient client(true);
  if (const int result = client.ShowMainHub(); result != 0) return result;
  const int result = PlayRun(client).Run();
  if (result == 0) client.SendTelemetry();
  return result;
}

}  // namespace boot
