/*
 * Reads the arguments in one pass, then settles which mode they add up to. The pass checks each
 * value as it meets it and notes which groups of options came up; the checks after it compare
 * those notes, so the order of the options does not matter to them. They go from server to new
 * player, replay, boot and join, and a later check relies on the earlier modes having returned.
 * The first problem met ends the parse with its reason, and no arguments at all leave the default
 * mode.
 */
#include "apps/duelpitch/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace boot {

namespace {

// The whole text must be one decimal number within the two bounds, both included. An empty text, a
// leading space or plus sign, or a number too large for 32 bits sets the error; in "70x" the parse
// stops at the x, short of the end, and that is refused too.
std::optional<int32_t> ParseNumber(std::string_view text, int32_t low, int32_t high) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

// HOST:PORT; none when it is not one.
std::optional<std::pair<std::string, int32_t>> ParseAddress(const std::string& value) {
  // The last colon splits the value, so a host may hold colons itself: "::1:7000" gives host "::1"
  // and port 7000. ":7000" has no host and gives none.
  const size_t colon = value.rfind(':');
  const auto port = colon == std::string::npos ? std::nullopt : ParseNumber(value.substr(colon + 1), 1, 65535);
  if (!port || colon == 0) return std::nullopt;
  return std::make_pair(value.substr(0, colon), *port);
}

}  // namespace

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv, const char* access_token) {
  // Each of these takes a value. The chain of branches below ends in an else that reads --points,
  // so a flag added here needs its own branch or its value would be parsed as points.
  constexpr std::string_view kTicketFlags[] = {"--join",   "--match",  "--player",         "--team-a",
                                               "--team-b", "--points", "--connect-timeout"};
  CommandLine line;
  bool boot = false;
  bool joined = false;
  bool new_player = false;
  bool server = false;
  // Optional rather than an empty string, so that an empty file name still counts as --replay
  // given.
  std::optional<std::string> replay;
  // Doubles as the sign that a ticket option was given and as the name the refusals below quote.
  std::string first_ticket_flag;
  // The first besides --player, which --server takes too.
  std::string first_other_ticket_flag;
  std::string first_new_player_flag;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Help returns at once, whatever follows it; a bad option before it has already ended the
    // parse with its reason.
    if (flag == "--help" || flag == "-h") {
      line.mode = CommandLine::Mode::Help;
      return line;
    }
    if (flag == "--boot") {
      boot = true;
      continue;
    }
    if (flag == "--new-player") {
      new_player = true;
      continue;
    }
    if (flag == "--account" || flag == "--stop-at") {
      if (i + 1 >= argc) return "missing value after " + std::string(flag);
      if (first_new_player_flag.empty()) first_new_player_flag = flag;
      // The next argument is the value whatever it looks like: "--account --boot" names a folder
      // "--boot" and does not ask for a boot.
      const std::string value = argv[++i];
      if (value.empty()) return std::string(flag) + " takes a value";
      if (flag == "--account") {
        line.newPlayer.accountFolder = value;
      } else {
        if (std::find(std::begin(kNewPlayerSteps), std::end(kNewPlayerSteps), value) == std::end(kNewPlayerSteps)) {
          std::string steps;
          for (const std::string_view step : kNewPlayerSteps) {
            steps += (steps.empty() ? "\"" : ", \"") + std::string(step) + "\"";
          }
          return "--stop-at takes a step of the onboarding (" + steps + "), not " + value;
        }
        line.newPlayer.stopAt = value;
      }
      continue;
    }
    if (flag == "--replay") {
      if (i + 1 >= argc) return "missing value after --replay";
      replay = argv[++i];
      continue;
    }
    if (flag == "--play") {
      line.server.play = true;
      continue;
    }
    if (flag == "--play-tournament" || flag == "--play-friendly") {
      (flag == "--play-tournament" ? line.server.playTournament : line.server.playFriendly) = true;
      continue;
    }
    if (flag == "--accept-friendly" || flag == "--refuse-friendly") {
      (flag == "--accept-friendly" ? line.server.acceptFriendly : line.server.refuseFriendly) = true;
      continue;
    }
    if (flag == "--server") {
      if (i + 1 >= argc) return "missing value after --server";
      const std::string value = argv[++i];
      const auto address = ParseAddress(value);
      if (!address) return "--server takes HOST:PORT, not " + value;
      line.server.host = address->first;
      line.server.port = address->second;
      server = true;
      continue;
    }
    // Tested before the missing value, so an unknown option that comes last is reported as
    // unknown.
    if (std::find(std::begin(kTicketFlags), std::end(kTicketFlags), flag) == std::end(kTicketFlags)) {
      return "unknown option " + std::string(flag);
    }
    if (i + 1 >= argc) return "missing value after " + std::string(flag);
    if (first_ticket_flag.empty()) first_ticket_flag = flag;
    if (first_other_ticket_flag.empty() && flag != "--player") first_other_ticket_flag = flag;
    const std::string value = argv[++i];
    auto& ticket = line.ticket;
    if (flag == "--join") {
      const auto address = ParseAddress(value);
      if (!address) return "--join takes HOST:PORT, not " + value;
      ticket.host = address->first;
      ticket.port = address->second;
      joined = true;
    } else if (flag == "--match") {
      ticket.matchId = value;
    } else if (flag == "--player") {
      ticket.playerId = value;
    } else if (flag == "--team-a") {
      ticket.teamAPlayerId = value;
    } else if (flag == "--team-b") {
      ticket.teamBPlayerId = value;
    } else if (flag == "--connect-timeout") {
      const auto milliseconds = ParseNumber(value, 1, 600'000);
      if (!milliseconds) return "--connect-timeout takes milliseconds from 1 to 600000, not " + value;
      line.connectTimeout = std::chrono::milliseconds(*milliseconds);
    } else {
      const auto points = ParseNumber(value, 1, 99);
      if (!points) return "--points takes a number from 1 to 99, not " + value;
      ticket.points = *points;
    }
  }
  // Checked after the loop, since --play may come before the --server it needs.
  const std::pair<bool, const char*> plays[] = {{line.server.play, "--play"},
                                                {line.server.playTournament, "--play-tournament"},
                                                {line.server.playFriendly, "--play-friendly"},
                                                {line.server.acceptFriendly, "--accept-friendly"},
                                                {line.server.refuseFriendly, "--refuse-friendly"}};
  int chosen = 0;
  for (const auto& [given, name] : plays) {
    if (given && !server) return std::string(name) + " goes with --server";
    // Adds 0 or 1 per option, so --play given twice still counts once, while --play with
    // --play-friendly makes 2 and is refused.
    chosen += given;
  }
  if (chosen > 1) {
    return "--play, --play-tournament, --play-friendly, --accept-friendly and --refuse-friendly go one at a time";
  }
  if (server) {
    if (boot || new_player || replay || !first_other_ticket_flag.empty() || !first_new_player_flag.empty()) {
      return "--server takes no other option but --player";
    }
    // The token is required only when a player is named; without one the server run goes on with
    // no token.
    if (!line.ticket.playerId.empty()) {
      if (access_token == nullptr || *access_token == '\0') {
        return "DUELPITCH_ACCESS_TOKEN must hold the player's access token";
      }
      line.server.playerId = line.ticket.playerId;
      line.server.accessToken = access_token;
      // The player's id must be copied out before this reset, which leaves a server run with a
      // default ticket.
      line.ticket = {};
    }
    line.mode = CommandLine::Mode::Server;
    return line;
  }
  if (new_player) {
    if (boot) return "--new-player takes no --boot";
    if (replay) return "--new-player takes no --replay";
    if (!first_ticket_flag.empty()) return "--new-player takes no " + first_ticket_flag;
    line.mode = CommandLine::Mode::NewPlayer;
    return line;
  }
  // A server or new-player run has returned by now, so --account or --stop-at here lacks its mode.
  if (!first_new_player_flag.empty()) return first_new_player_flag + " goes with --new-player";
  if (replay) {
    if (boot) return "--replay takes no other option, not --boot";
    if (!first_ticket_flag.empty()) return "--replay takes no other option, not " + first_ticket_flag;
    line.mode = CommandLine::Mode::Replay;
    line.replayFile = *replay;
    return line;
  }
  if (boot) {
    if (!first_ticket_flag.empty()) return "--boot takes no other option, not " + first_ticket_flag;
    line.mode = CommandLine::Mode::Boot;
    return line;
  }
  // No option was given that picks a mode, so the default, LocalMatches, stands.
  if (first_ticket_flag.empty()) return line;
  const auto& ticket = line.ticket;
  // Both team ids are known to be filled when the player is compared with them, so a missing
  // --player matches neither and fails here too. --points and --connect-timeout may be left out.
  if (!joined || ticket.matchId.empty() || ticket.teamAPlayerId.empty() || ticket.teamBPlayerId.empty() ||
      (ticket.playerId != ticket.teamAPlayerId && ticket.playerId != ticket.teamBPlayerId)) {
    return "--join needs --match, --team-a, --team-b and --player, the player being one of the two teams' players";
  }
  if (access_token == nullptr || *access_token == '\0') {
    return "DUELPITCH_ACCESS_TOKEN must hold the player's access token";
  }
  line.ticket.accessToken = access_token;
  line.mode = CommandLine::Mode::Join;
  return line;
}

}  // namespace boot
