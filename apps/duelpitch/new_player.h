#pragma once

// `duelpitch --new-player`: the client boots as `--boot` does (boot.h), but
// as a player who has finished no tutorial, and plays the onboarding through
// as a new player would, on fixed frames: the in-match tutorial of the first
// match (a tap on each message once it takes taps, scripted shots, saves,
// walks and goals), then the tutorial hub, where it taps wherever the
// tutorial's hand points (the first bag, its opening, the lineup tab, the
// coach card, its equip and upgrade, home's Play), plays the coach match,
// taps the coach's messages on, signs up with a name and presses Play for
// the hand-over to the regular main hub. The fake backend answers the
// tutorial progress of the account and records each step the client reports
// (testing/fixtures/tutorial_progress.h). It prints, on standard error, the
// boot's lines up to the load, "tutorial step: <name>" per step reached,
// "onboarding finished: main menu shown", then "the backend recorded: <id>
// <step>, ..." (each step reported once, or the run fails).
//
// With an account folder, the account, its caches and what the backend holds
// of its progress ("backend_tutorials.json") stay there, and a later run on
// the same folder resumes at the step the backend holds; with a step to stop
// at, the run stops once that step is reached ("stopped at tutorial step:
// <name>", exit 0), as a player who leaves there.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace boot {

// What the backend holds of the account's tutorials, in its account folder.
inline constexpr const char* kBackendTutorialsFile = "backend_tutorials.json";

// The steps the run names ("tutorial step: <name>"): the first match's, in their order, then the tutorial hub's.
inline constexpr std::string_view kNewPlayerSteps[] = {
    "welcome",     "hold your phone", "first kick",    "swipe to shoot", "kick explanation",   "learn to score",
    "defend",      "tap to move",     "ready to play", "bot match",      "open the first bag", "upgrade a card",
    "coach match", "choose a name",   "tours",         "champion badge"};
inline constexpr std::size_t kInMatchStepCount = 10;

struct NewPlayerOptions {
  // Where the account lives, kept for a later run; empty: a scratch folder removed at the end.
  std::filesystem::path accountFolder;
  // The step at which the run stops (exit 0), one of kNewPlayerSteps; empty: none.
  std::string stopAt;
};

// 0 once the regular main menu shows (or at `stopAt`); 1 with "play failed:
// <step>" when a step misses its frames, the account folder's record does
// not read or cannot be written, or a step was reported twice.
int RunNewPlayer(const NewPlayerOptions& options);

}  // namespace boot
