#pragma once

// ClientDriver taps through a booted client's screens as a player would, on
// the client's fixed frames: it waits a bounded number of frames for a
// widget or a state, clears what the hub opens over itself as it first shows
// (bags, friends' challenges) and the offers the hub presents over a tab, and
// plays a match with scripted input. A tap goes only to the control it looked
// up: one that something else covers is not tapped. Every wait answers
// whether it was met; nothing sleeps. Frame-loop only.

#include <cstdio>
#include <functional>
#include <string>

#include "apps/duelpitch/boot.h"
#include "platform/ui/ui_driver.h"
#include "ui/screens/match_flow/matchmaking_view_controller.h"

namespace simulation {
class KestrumManager;
}
namespace economy {
class BagPresenter;
}
namespace front_end {
class DiroriRoderuGameplayViewController;
}
namespace social {
class FriendlyMatchPopupView;
}
namespace framework {
class View;
}

namespace boot {

class ClientDriver {
 public:
  // Why 3 s: the home tab's entrance (its Play button grows in) takes under two.
  static constexpr int kSettleFrames = 3 * 60;
  // Why 10 s: a screen change takes moments; anything slower is stuck.
  static constexpr int kStepFrames = 10 * 60;

  // REQUIRES: `client` outlives the driver.
  explicit ClientDriver(BootedClient& client) : client_(client), driver_(client.World()) {}

  // What the hub opens over itself as it first shows, one after another: a bag whose opening was interrupted or
  // that waits to be opened (tapped through, its prizes kept), a friend's challenge (refused, with the line
  // "friendly match refused: <friend>" on `lines` when given; without `refuseChallenges` the first challenge is
  // left open and the clearing ends). Empty once none shows within kSettleFrames; else, in words, the one that did
  // not close ("the bag's Next: covered by <path>") or that they kept coming.
  std::string ClearHub(std::FILE* lines, bool refuseChallenges = true);
  // The offers the hub presents over the tab the player comes to, each closed with its back button (a won match makes
  // the hub open its waiting offers), tapped past what the hub opens over it (TapPastPopups, its lines on `lines`).
  // Empty once none shows within kSettleFrames, with how many it closed in `closed` when given; else why one stays
  // ("the offer's back: covered by <path>", nothing tapped).
  std::string CloseOffers(std::FILE* lines, int* closed = nullptr);
  // ClearHub and CloseOffers until neither finds anything: what the hub presents over the tab, gone. Empty, or why
  // not, as they answer.
  std::string ClearOverTab(std::FILE* lines);
  // Whether a friend's challenge shows: the friendly-match popup with its Accept and Refuse.
  bool ChallengeShown() { return ShownChallenge() != nullptr; }
  // Whether the hub has something of its own open over its screens: a bag or a friend's challenge.
  bool HubPopupShown() { return Bag() != nullptr || ChallengeShown(); }
  // The name of the friend whose challenge shows; empty while none does.
  std::string Challenger();
  // Refuses the challenge that shows, its line "friendly match refused: <friend>" on `lines` when given. Empty once
  // it is gone (at once when none shows); else why not ("the challenge from <friend>: its Refuse: covered by …").
  std::string RefuseFriendlyMatch(std::FILE* lines);
  // Taps the Accept of the challenge that shows: empty, or why not (as TapReaching answers).
  std::string AcceptFriendlyMatch();
  // The taps of the tournament's and the friendly match's start, each past what the hub opens over the control
  // (TapPastPopups, its lines on `lines`): empty once tapped, else why not, as TapPastPopups answers.
  // The sign-up of the Events tab's cup, then the confirmation it presents.
  std::string SignUp(std::FILE* lines) { return TapPastPopups("SignUpButton", lines); }
  std::string ConfirmSignUp(std::FILE* lines) { return TapPastPopups("PopupButton2", lines); }
  std::string TapTournamentPlay(std::FILE* lines) { return TapPastPopups("TournamentPlay", lines); }
  // The confirmation of the starter item the deck holds, which the tournament's Play presents once: also empty when
  // none shows within kSettleFrames.
  std::string ConfirmStarterItem(std::FILE* lines);
  // The Play of the friends page's first friend row, once it shows; "it did not show within 10 s" else.
  std::string TapFriendPlay(std::FILE* lines);
  // The send of the friendly-match popup the friend's Play presents.
  std::string SendChallenge(std::FILE* lines) { return TapPastPopups("FriendlySend", lines); }
  // The local player's input each frame until the match ends; one "Goal at" line per goal on `lines` when given,
  // naming the other side `opponent` ("bot", or a friend's name).
  // False when the match link was lost (LinkLostPopup shows: the match is frozen under it, and nothing more is
  // printed) or the match has not ended in ten minutes of frames.
  bool PlayMatch(simulation::KestrumManager& manager, std::FILE* lines, const std::string& opponent = "bot");
  // The match the client plays, once it runs; null before.
  simulation::KestrumManager* Manager();
  // The texts of the popup on the window over the match screen ("<title>: <message>"), as the lost match link
  // shows it; empty while none is up or no match screen shows.
  std::string LinkLostPopup();
  // The address of the match server the match screen's link goes to ("<host>:<port>"); empty without one.
  std::string MatchServer();
  // The metagame connection to the backend is down.
  bool BackendLost();
  // Whether the main hub is the root screen.
  bool HubShown();

  void Frames(int count);
  // Runs frames until `done` holds, at most `frames`; whether it holds.
  bool Until(const std::function<bool()>& done, int frames = kStepFrames);
  // Taps the widget once it shows and nothing covers it (TapReaching): empty once tapped, else why not ("it did not
  // show within 10 s", or as TapReaching answers, and then nothing is tapped).
  std::string TapShown(const char* name);
  // TapShown, answering whether it tapped.
  bool TapWhenShown(const char* name) { return TapShown(name).empty(); }
  // Taps `control` once nothing covers it, waiting kSettleFrames for what leaves over it. Covered means a screen
  // presented over the one that holds the control shows (a player deals with the popup in front of them first, even
  // where its panel leaves the control free), or a tap at the control's centre reaches something else. Empty once
  // tapped; else, with nothing tapped, "covered by <path>, presented over it", "covered by <path of what a tap
  // reaches>", that with " as it was tapped" when something came over it while the finger was down (the release
  // goes to that), or "it went away before the tap".
  std::string TapReaching(engine::GameObject& control);
  // TapShown and TapReaching past what the hub opens over itself (ClearHub): a friend's challenge that shows over
  // the control or in its place (the hub's friends load after it shows, and its popups wait behind it) is refused,
  // its line on `lines`, and a bag tapped through, as a player deals with the popup in front of them; then the
  // control is tapped once it shows again. Empty, or why not, as they and ClearHub answer.
  std::string TapPastPopups(const char* name, std::FILE* lines);
  std::string TapPastPopups(engine::GameObject& control, std::FILE* lines);
  // What the last matchmaking screen that showed saw of its search (kept after it closed, until the next one shows);
  // null before one showed.
  const match_flow::MatchmakingViewController::SearchOutcome* LastSearch() const {
    return match_flow::MatchmakingViewController::LastOutcome(client_.World()).get();
  }

  BootedClient& Client() { return client_; }
  ui::UiDriver& Ui() { return driver_; }

 private:
  economy::BagPresenter* Bag();
  // The match screen, the root or presented over it; null while none shows.
  front_end::DiroriRoderuGameplayViewController* MatchScreen();
  // Empty, or why the bag did not close.
  std::string OpenBag(std::FILE* lines);
  void RunFrame() { client_.RunFrame(); }
  // Empty when nothing covers the control, else what does, as TapReaching answers.
  std::string Covering(engine::GameObject& control);
  // Empty when a tap at `point` reaches the control, else "covered by <path>".
  std::string Unreached(engine::GameObject& control, engine::Vector2 point);
  // The view of a screen presented over the one that holds `control`, while it shows; null otherwise (and for a
  // control no presented screen holds).
  framework::View* ScreenOver(const engine::GameObject& control);
  // Waits `frames` for the widget to show, clearing what the hub opens in its place (ClearHub); null when it does not
  // show, with why in `why` when the clearing failed.
  engine::GameObject* ShownPastPopups(const char* name, std::FILE* lines, int frames, std::string& why);
  // The Play button of the friends page's first friend row, while it shows; null otherwise.
  engine::GameObject* FirstFriendPlay();
  // The back button of the offer presented over the hub, while it shows; null otherwise.
  engine::GameObject* ShownOfferBack();
  // The friendly-match popup that shows a friend's challenge (its Refuse shown); null while none does.
  social::FriendlyMatchPopupView* ShownChallenge();

  BootedClient& client_;
  ui::UiDriver driver_;
  // Why 1000: clear of the fingers the UI driver's own taps use.
  int next_finger_ = 1000;
};

}  // namespace boot
