#pragma once

// What the plays from the hub (play.h, play_modes.h) read off a booted client's screens: the hub's wallet, a
// short-lived message, and the line that names the match found. Frame-loop only.

#include <cstdint>
#include <functional>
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
// The hub's wallet texts, when they show what the player cache holds; else nullopt, and `why` (when given) gets why
// not, in words ("the hub's wallet shows 120 trophies and 500 coins, the player's record 125 and 500").
std::optional<HubWallet> ReadHubWallet(BootedClient& client, ClientDriver& driver, std::string* why = nullptr);

// The text of a short-lived message on the screen; empty while none shows.
std::string ShownShortMessage(BootedClient& client);

// One match a search finds, as PlayFoundMatch plays it.
struct FoundMatchPlay {
  // A short-lived message that shows as the search starts and does not end it (a challenge's confirmation).
  std::string ignored;
  // Words for a search that ended in a message no matchmaking screen explains (a challenge called off); empty: the
  // message, quoted.
  std::function<std::string(const std::string& message)> explain;
  // What came of it: the score, the player's result on the end screen (what the backend answered the end report
  // with), and the message that ended the search.
  int32_t mine = 0;
  int32_t theirs = 0;
  std::optional<networking::EndMatchPlayerResult> answered;
  std::string message;
};

// What the failure of a search begins with.
inline constexpr const char* kSearchFailed = "the match search: ";

// The match a search found, played from its start to its end screen's continue: frames until the match runs or a
// short-lived message other than `ignored` shows (which ends the search), then "match found: <match id> against
// <name>", the goals and "match ended: you <n> - <m> bot, won" (or lost; a friend's name for "bot"; "won: the opponent
// left the match" or "lost: you left the match" for a forfeit) on standard error, the score and result as the end
// screen shows them (the server's ruling: a leave's forfeit scores the winning points to none, whatever the goals).
// Empty, or the step that failed with why, in words: "the match search: <why>" when a message ended the search (the
// backend's failed search, the match server that did not answer or refused the join), "the match start: <why>" when
// nothing came, "the match: …" or "the end screen: …" (what was lost, or what did not answer).
std::string PlayFoundMatch(BootedClient& client, ClientDriver& driver, FoundMatchPlay& play);

}  // namespace boot
