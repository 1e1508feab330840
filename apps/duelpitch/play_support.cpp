#include "apps/duelpitch/play_support.h"

#include <cstdio>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "gameplay_data/player_profiles.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/caches/player_cache.h"
#include "ui/screens/match_flow/end_match_view_controller.h"
#include "ui/screens/shared/short_lived_message_view_controller.h"

namespace boot {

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

std::optional<HubWallet> ReadHubWallet(BootedClient& client, ClientDriver& driver) {
  startup::ClientGameInitializer* login = client.Login();
  const metagame::CacheCollection* caches = login ? login->Initializer().Caches() : nullptr;
  if (caches == nullptr || !caches->PlayerCache) return std::nullopt;
  const std::optional<int64_t> trophies = ShownNumber(driver.Ui().TextOf("WalletTrophies"));
  const std::optional<int64_t> coins = ShownNumber(driver.Ui().TextOf("WalletCoins"));
  if (!trophies || !coins || *trophies != caches->PlayerCache->Trophies() ||
      *coins != caches->PlayerCache->SoftCurrency()) {
    return std::nullopt;
  }
  return HubWallet{static_cast<int32_t>(*trophies), *coins};
}

std::string ShownShortMessage(BootedClient& client) {
  for (shared::ShortLivedMessageView* view : client.World().FindObjectsOfType<shared::ShortLivedMessageView>(false)) {
    if (const ui::Text* text = view->textMessage.Get()) return text->GetText();
  }
  return {};
}

namespace {

// The player's result on the end screen presented over the match; nullopt when none shows it.
std::optional<networking::EndMatchPlayerResult> EndScreenResult(BootedClient& client, const std::string& playerId) {
  framework::ViewControllerPtr screen = client.RootScreen();
  while (const auto* presenter = dynamic_cast<const framework::ViewController*>(screen.get())) {
    if (const auto* end = dynamic_cast<const match_flow::EndMatchViewController*>(presenter)) {
      if (end->MyResult().Id == playerId) return end->MyResult();
    }
    screen = presenter->PresentedViewController();
  }
  return std::nullopt;
}

// Why the match stopped at `step`: the match link lost (its popup on the window), the backend lost (over the
// network), or `step` alone.
std::string StoppedAt(BootedClient& client, ClientDriver& driver, const std::string& server, const std::string& step) {
  const std::string where = server.empty() ? "" : " at " + server;
  if (const std::string popup = driver.LinkLostPopup(); !popup.empty()) {
    return step + ": the match server" + where + " was lost (the popup \"" + popup + "\" shows)";
  }
  if (driver.BackendLost()) {
    const RemoteBackend& backend = *client.Remote();
    return step + ": the backend at " + backend.host + ":" + std::to_string(backend.port) + " was lost";
  }
  return step;
}

}  // namespace

std::string PlayFoundMatch(BootedClient& client, ClientDriver& driver, const std::string& ignored, int32_t& mine,
                           int32_t& theirs, std::optional<networking::EndMatchPlayerResult>* answered) {
  simulation::KestrumManager* manager = nullptr;
  std::string message;
  if (!driver.Until(
          [&] {
            message = ShownShortMessage(client);
            if (message == ignored) message.clear();
            return !message.empty() || (manager = driver.Manager()) != nullptr;
          },
          ClientDriver::kStepFrames * 3)) {
    return "the match start";
  }
  if (manager == nullptr) return "the match search: " + message;
  const gameplay_data::MatchData& match = manager->MatchData().LegacyMatchData();
  const std::string player_id = client.Login()->Initializer().Account()->Id();
  const auto& opponent = match.P1() && match.P1()->PlayerId() == player_id ? match.P2() : match.P1();
  std::fprintf(stderr, "match found: %s against %s\n", match.MatchId.c_str(),
               opponent ? opponent->Name().c_str() : "nobody");
  // Read before the match goes: the lost link's line names it.
  const std::string server = driver.MatchServer();
  // A friend's seat is named; a bot's is "bot".
  const std::string other = !opponent || opponent->IsBot() ? "bot" : opponent->Name();
  if (!driver.PlayMatch(*manager, stderr, other)) return StoppedAt(client, driver, server, "the match");
  const bool home = manager->LocalTeam() == gameplay_data::Team::A;
  mine = home ? manager->score0 : manager->score1;
  theirs = home ? manager->score1 : manager->score0;
  // The end screen comes with the match server's answer, which the backend gives it: it cannot come once either is
  // lost. Why three steps: a link lost just after the match's end shows once the transport's time-out has passed.
  if (!driver.Until(
          [&driver] {
            return driver.Ui().IsVisible("Continue") || !driver.LinkLostPopup().empty() || driver.BackendLost();
          },
          ClientDriver::kStepFrames * 3) ||
      !driver.Ui().IsVisible("Continue")) {
    return StoppedAt(client, driver, server, "the end screen");
  }
  std::fprintf(stderr, "match ended: you %d - %d %s, %s\n", mine, theirs, other.c_str(),
               mine > theirs ? "won" : "lost");
  if (answered != nullptr) *answered = EndScreenResult(client, player_id);
  driver.Frames(ClientDriver::kSettleFrames);
  driver.Ui().Tap("Continue");
  return {};
}

}  // namespace boot
