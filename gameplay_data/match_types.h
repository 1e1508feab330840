#pragma once

// The match types as they travel between backend, match server and client, and the one rule that decides whether
// a match id from outside may be used at all: it becomes a room key, an object-storage key and part of file names,
// so only ids made of letters, digits, '-' and '_' (a UUID among them), 1 to 64 characters, are accepted.
// Stateless.

#include <string_view>

namespace gameplay_data {

struct MatchTypes {
  static constexpr const char* Normal = "normalMatch";
  static constexpr const char* Bot = "botMatch";
  static constexpr const char* Friend = "friendMatch";
  static constexpr const char* Tournament = "tournamentMatch";
  static constexpr const char* BotTournament = "botTournamentMatch";
  static constexpr const char* TournamentLeague = "tournamentLeagueMatch";
};

inline constexpr size_t kMaxMatchIdLength = 64;

// True for 1 to 64 characters of [A-Za-z0-9_-].
constexpr bool IsValidMatchId(std::string_view id) {
  if (id.empty() || id.size() > kMaxMatchIdLength) return false;
  for (const char c : id) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace gameplay_data
