#include "apps/duelpitch/play_support.h"

#include <cstdio>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "gameplay_data/player_profiles.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/simulation/kestrum_manager.h"
#include "metagame/caches/player_cache.h"
#include "ui/screens/match_flow/end_match_view_controller.h"
#include "ui/screens/match_flow/matchmaking_view_controller.h"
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

std::optional<HubWallet> ReadHubWallet(BootedClient& client, ClientDriver& driver, std::string* why) {
  const auto missing = [why](std::string reason) -> std::optional<HubWallet> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  startup::ClientGameInitializer* login = client.Login();
  const metagame::CacheCollection* caches = login ? login->Initializer().Caches() : nullptr;
  if (caches == nullptr || !caches->PlayerCache) return missing("no player record is loaded");
  const std::string trophies_text = driver.Ui().TextOf("WalletTrophies");
  const std::string coins_text = driver.Ui().TextOf("WalletCoins");
  const std::optional<int64_t> trophies = ShownNumber(trophies_text);
  const std::optional<int64_t> coins = ShownNumber(coins_text);
  if (!trophies || !coins) {
    return missing("the hub's wallet shows no number of " + std::string(!trophies ? "trophies" : "coins") + " (\"" +
                   (!trophies ? trophies_text : coins_text) + "\")");
  }
  const int32_t held_trophies = caches->PlayerCache->Trophies();
  const int64_t held_coins = caches->PlayerCache->SoftCurrency();
  if (*trophies != held_trophies || *coins != held_coins) {
    return missing("the hub's wallet shows " + std::to_string(*trophies) + " trophies and " + std::to_string(*coins) +
                   " coins, the player's record " + std::to_string(held_trophies) + " and " +
                   std::to_string(held_coins));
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

// "you <mine> - <theirs> <other>, ".
std::string Score(int32_t mine, int32_t theirs, const std::string& other) {
  return "you " + std::to_string(mine) + " - " + std::to_string(theirs) + " " + other + ", ";
}

// Every kind's end screen: the tour's, the tournament's and the friendly match's.
using AnyEndScreen = match_flow::EndMatchViewControllerBase<match_flow::EndMatchView>;

// The end screen presented over the match that shows the player's result; null when none does.
const AnyEndScreen* EndScreen(BootedClient& client, const std::string& playerId) {
  framework::ViewControllerPtr screen = client.RootScreen();
  while (const auto* presenter = dynamic_cast<const framework::ViewController*>(screen.get())) {
    if (const auto* end = dynamic_cast<const AnyEndScreen*>(presenter)) {
      if (end->MyResult().Id == playerId) return end;
    }
    screen = presenter->PresentedViewController();
  }
  return nullptr;
}

// The match's end as its end screen shows it: the score the server ruled, won or lost, and why when a player left
// (who forfeits); the match's own score when no end screen shows the player's result.
std::string EndSaid(const AnyEndScreen* end, int32_t mine, int32_t theirs, const std::string& other) {
  const match_flow::EndMatchView* view = end != nullptr ? end->TView() : nullptr;
  if (view == nullptr) return Score(mine, theirs, other) + (mine > theirs ? "won" : "lost");
  const std::string score = Score(end->MyResult().Score, end->OpponentResult().Score, other);
  if (!view->PlayerWon()) return score + (end->MyResult().Forfeited ? "lost: you left the match" : "lost");
  return score + (end->OpponentResult().Forfeited ? "won: the opponent left the match" : "won");
}

using SearchOutcome = match_flow::MatchmakingViewController::SearchOutcome;

// Why 30 s: the match start and the end screen's answer are each waited on for three steps.
constexpr const char* kWaited = "30 s";

std::string BackendName(BootedClient& client) {
  const RemoteBackend* backend = client.Remote();
  return backend != nullptr ? "the backend at " + backend->host + ":" + std::to_string(backend->port)
                            : std::string("the match host");
}

// Why the match stopped at `step`: the match link lost (its popup on the window), the backend lost (over the
// network), or what did not come in time.
std::string StoppedAt(BootedClient& client, ClientDriver& driver, const std::string& server, const std::string& step,
                      const std::string& late) {
  const std::string where = server.empty() ? "" : " at " + server;
  if (const std::string popup = driver.LinkLostPopup(); !popup.empty()) {
    return step + ": the match server" + where + " was lost (the popup \"" + popup + "\" shows)";
  }
  if (driver.BackendLost()) return step + ": " + BackendName(client) + " was lost";
  return step + ": " + late;
}

// A code and a message as one text: "<code>: <message>", or either alone.
std::string Said(const std::string& code, const std::string& message) {
  return code.empty() ? message : message.empty() ? code : code + ": " + message;
}

// Why the search that showed `message` ended, in words, from what its screen saw.
std::string SearchEnded(const SearchOutcome* outcome, const std::string& message, const FoundMatchPlay& play) {
  if (outcome != nullptr) {
    if (!outcome->searchCode.empty() || !outcome->searchMessage.empty()) {
      return "the backend found no match (" + Said(outcome->searchCode, outcome->searchMessage) + ")";
    }
    const std::string server = outcome->server.empty() ? "the match server" : "the match server at " + outcome->server;
    if (outcome->serverCancelled) return server + " cancelled the match before it started";
    if (outcome->joinCode == std::to_string(udp::UdpLibraryClient::kConnectFailedCode)) {
      return server + " did not answer (no connection)";
    }
    if (!outcome->joinCode.empty())
      return server + " refused the join (" + Said(outcome->joinCode, outcome->joinMessage) + ")";
    if (!outcome->joinMessage.empty()) return "the found match could not be joined: " + outcome->joinMessage;
  }
  // The search's screen shows this text only when the backend's search failed, whichever screen ran it.
  if (message == match_flow::MatchmakingViewController::kFindMatchErrorKey) return "the backend found no match";
  return play.explain ? play.explain(message) : "the screen showed \"" + message + "\"";
}

// Why no match started in time, from what the search's screen saw.
std::string NoStart(const SearchOutcome* outcome) {
  if (outcome == nullptr) return std::string("no match search showed within ") + kWaited;
  if (outcome->server.empty()) return std::string("the backend found no match within ") + kWaited;
  return "the match server at " + outcome->server + " did not start the match within " + kWaited;
}

}  // namespace

std::string PlayFoundMatch(BootedClient& client, ClientDriver& driver, FoundMatchPlay& play) {
  simulation::KestrumManager* manager = nullptr;
  std::string message;
  if (!driver.Until(
          [&] {
            message = ShownShortMessage(client);
            if (message == play.ignored) message.clear();
            return !message.empty() || (manager = driver.Manager()) != nullptr;
          },
          ClientDriver::kStepFrames * 3)) {
    return "the match start: " + NoStart(driver.LastSearch());
  }
  if (manager == nullptr) {
    play.message = message;
    return kSearchFailed + SearchEnded(driver.LastSearch(), message, play);
  }
  const gameplay_data::MatchData& match = manager->MatchData().LegacyMatchData();
  const std::string player_id = client.Login()->Initializer().Account()->Id();
  const auto& opponent = match.P1() && match.P1()->PlayerId() == player_id ? match.P2() : match.P1();
  std::fprintf(stderr, "match found: %s against %s\n", match.MatchId.c_str(),
               opponent ? opponent->Name().c_str() : "nobody");
  // Read before the match goes: the lost link's line names it.
  const std::string server = driver.MatchServer();
  // A friend's seat is named; a bot's is "bot".
  const std::string other = !opponent || opponent->IsBot() ? "bot" : opponent->Name();
  if (!driver.PlayMatch(*manager, stderr, other)) {
    return StoppedAt(client, driver, server, "the match", "it had not ended after ten minutes");
  }
  const bool home = manager->LocalTeam() == gameplay_data::Team::A;
  play.mine = home ? manager->score0 : manager->score1;
  play.theirs = home ? manager->score1 : manager->score0;
  const int32_t mine = play.mine;
  const int32_t theirs = play.theirs;
  // The end screen comes with the match server's answer, which the backend gives it: it cannot come once the match
  // link is lost. A backend link that drops meanwhile ends nothing: the backend may still answer the server (a stall
  // it comes back from), and the client logs in again as it leaves the end screen. Why three steps: a link lost just
  // after the match's end shows once the transport's time-out has passed, and a stalled backend's answer comes once
  // the server's retries reach it.
  if (!driver.Until([&driver] { return driver.Ui().IsVisible("Continue") || !driver.LinkLostPopup().empty(); },
                    ClientDriver::kStepFrames * 3) ||
      !driver.Ui().IsVisible("Continue")) {
    return StoppedAt(client, driver, server, "the end screen",
                     BackendName(client) + " did not answer the match's end within " + kWaited +
                         (server.empty() ? "" : " (through the match server at " + server + ")"));
  }
  const AnyEndScreen* end = EndScreen(client, player_id);
  std::fprintf(stderr, "match ended: %s\n", EndSaid(end, mine, theirs, other).c_str());
  if (end != nullptr) play.answered = end->MyResult();
  driver.Frames(ClientDriver::kSettleFrames);
  if (const std::string why = driver.TapShown("Continue"); !why.empty()) return "the end screen's Continue: " + why;
  return {};
}

}  // namespace boot
