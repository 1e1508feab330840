#pragma once

// `duelpitch` without arguments: the client boots as `--boot` does (boot.h),
// then plays one tour match from the main menu against a bot on a match host
// in this process, listening on loopback, and comes back to the main menu
// with the result, on fixed frames. It prints, on standard error, the boot's
// lines, then "wallet: <T> trophies, <C> coins", "match found: <match id>
// against <bot name>", one "Goal at <s> s: you <n> - <m> bot" per goal,
// "match ended: you <n> - <m> bot, won" (or lost) and "back at the main menu:
// <T'> trophies (<±d>), <C'> coins (<±d>)", the numbers read off the hub's
// wallet and checked against the caches and against what the backend answered
// the end report with; then it watches the match again from the match
// history's row and from a replay link, each to the end-of-replay screen
// ("replay watched: you <n> - <m> bot", the score the replay played back,
// checked against the match and the screen) and back to the hub. A bot
// match's recording holds its end only (the client plays the bot itself and
// sends its room nothing), so its replay plays nothing: "replay watched: you
// <n> - <m> bot as recorded, a recording without play", the screen's score
// checked against the match.

#include <functional>
#include <string>

namespace boot {

class BootedClient;
struct RemoteBackend;

// 0 once back at the main menu; 1 with "play failed: <step>" when a step
// misses its frames. With `remote`, against that backend over the network:
// the match is the one its matchmaking finds, on its match server, played on
// frames paced by the wall clock, the wallet is checked against the trophies
// and coins the end screen's result gives (the backend's answer, passed on by
// the match server), and the run ends back at the main menu (the backend
// keeps no replays). The offers the hub opens over its home tab are closed
// first, and a control something else covers is never tapped ("play failed:
// home's Play: covered by <path>"). A match search that ends with a message
// fails with "play failed: the match search: <why>", in words (play_support.h).
// A match whose link
// to its match server is lost stops at the disconnection popup the match
// screen shows, prints nothing more of the match and fails with "play failed:
// the match: the match server at <host>:<port> was lost (the popup "<title>:
// <message>" shows)" ("the end screen: ..." once the match had ended); a
// match whose end waits on a backend the client lost fails with "play failed:
// the end screen: the backend at <host>:<port> was lost".
int RunPlay(const RemoteBackend* remote = nullptr);

// Test hook: run once the match history shows the match's row, before its
// replay is tapped; it answers empty to go on, else the step that failed.
using PlayHook = std::function<std::string(BootedClient& client)>;
// The play over a client whose main hub shows (boot.h, with a match host).
int RunPlay(BootedClient& client, PlayHook inHistory);

}  // namespace boot
