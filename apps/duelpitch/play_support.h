#pragma once

// What the plays from the hub (play.h, play_modes.h) read off a booted client's screens: the hub's wallet, a
// short-lived message, and the line that names the match found. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "match/networking/match_ended_message.h"

namespace simulation {
class KestrumManager;
}

namespace boot {

class BootedClient;
class ClientDriver;

// The number a wallet text shows ("12,500"), digits only; nullopt when it holds none.
std::optional<int64_t> ShownNumber(const std::string& text);

struct HubWallet {
  int32_t trophies = 0;
  int64_t coins = 0;
};
// The hub's wallet texts, when they show what the player cache holds.
std::optional<HubWallet> ReadHubWallet(BootedClient& client, ClientDriver& driver);

// The text of a short-lived message on the screen; empty while none shows.
std::string ShownShortMessage(BootedClient& client);

// The match a search found, played from its start to its end screen's continue: frames until the match runs or a
// short-lived message other than `ignored` shows (which ends the search), then "match found: <match id> against
// <name>", the goals and "match ended: you <n> - <m> bot, won" (or lost; a friend's name for "bot") on standard error.
// Empty, or the step that failed ("the match search: <message>" for a message); `mine` and `theirs` get the score, and
// `answered` (when given) the player's result on the end screen: what the backend answered the end report with.
std::string PlayFoundMatch(BootedClient& client, ClientDriver& driver, const std::string& ignored, int32_t& mine,
                           int32_t& theirs, std::optional<networking::EndMatchPlayerResult>* answered = nullptr);

}  // namespace boot
