#include "apps/duelpitch/play.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/boot.h"
#include "metagame/caches/player_cache.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_driver.h"
#include "testing/fixtures/fake_backend.h"

namespace boot {

namespace {

// Why 3 s: the home tab's entrance (its Play button grows in) takes under two.
constexpr int kSettleFrames = 3 * 60;
// Why 10 s: a screen change takes moments; anything slower is stuck.
constexpr int kStepFrames = 10 * 60;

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
  explicit PlayRun(BootedClient& client) : client_(client), driver_(client.World()) {}

  int Run() {
    Frames(kSettleFrames);
    const std::optional<Wallet> before = ReadWallet();
    if (!before) return Fail("the wallet");
    std::fprintf(stderr, "wallet: %d trophies, %lld coins\n", before->trophies, static_cast<long long>(before->coins));
    if (!TapWhenShown("HomePlay")) return Fail("home's Play");
    if (!TapWhenShown("btPlay")) return Fail("the tour selection's Play");
    if (!Until([this] { return Sent("metagame.matchmakingHandler.findMatch"); })) return Fail("the match search");
    return Fail("match found");
  }

 private:
  struct Wallet {
    int32_t trophies = 0;
    int64_t coins = 0;
  };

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
};

}  // namespace

int RunPlay() {
  BootedClient client;
  if (const int result = client.ShowMainHub(); result != 0) return result;
  return PlayRun(client).Run();
}

}  // namespace boot
