#pragma once

// `duelpitch --server HOST:PORT --play-tournament` and `--play-friendly`: the
// client boots against that backend as --server does, then plays one match of
// the other two online modes from its own screens on the match server the
// backend creates it on, on frames paced by the wall clock, and comes back to
// the hub with the result. A tournament match comes from the Events tab: the
// cup's sign-up, confirmed, then its Play. A friendly match is a challenge
// sent from the Social tab's friends page, which the backend carries to the
// friend (another client logged in as that friend). `--accept-friendly` and
// `--refuse-friendly` are that friend: the first challenge the hub opens is
// accepted from its popup and played, or refused. It prints, on standard
// error, the boot's lines, then the same lines as the tour match (play.h):
// "wallet: ...", "match found: <match id> against <name>", the goals, "match
// ended: ..." and "back at the main menu: ...", the wallet read off the hub
// and checked against the caches; a tournament's round end then prints
// "round ended: qualified for the next round; score card: <own> -
// <opponent's>", as the backend answered the round. A start or search that
// ends in a message (a challenge the friend refused or that timed out) prints
// it and "back at the hub: ..." with the wallet then, before the failure. A
// friend's challenge the hub presents on the way to the tournament's match is
// refused.

namespace boot {

struct RemoteBackend;

enum class PlayMode { Tournament, Friendly, AcceptChallenge, RefuseChallenge };

// 0 once back at the hub; 1 with "play failed: <step>: <why>" when a step misses its frames, and "play failed: the
// match search: <why>" when the search ends in a message (after the message, and the wallet back at the hub).
int RunModePlay(const RemoteBackend& remote, PlayMode mode);

}  // namespace boot
