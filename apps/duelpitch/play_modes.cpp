#include "apps/duelpitch/play_modes.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/startup/client_initializer_services.h"
#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "apps/duelpitch/play_support.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "metagame/models/tournament_score_card.h"
#include "platform/ui/ui_driver.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/progression/events_view_controller.h"

namespace boot {

namespace {

constexpr const char* kNoHub = "the hub: it is not the screen shown";

int Fail(const std::string& step) {
  std::fprintf(stderr, "play failed: %s\n", step.c_str());
  return 1;
}

class ModePlayRun {
 public:
  explicit ModePlayRun(BootedClient& client) : client_(client), driver_(client) {}

  int Run(PlayMode mode) {
    const bool answering = mode == PlayMode::AcceptChallenge || mode == PlayMode::RefuseChallenge;
    driver_.Frames(ClientDriver::kSettleFrames);
    // A friend who answers leaves the first challenge open: it is the one to answer.
    if (const std::string why = driver_.ClearHub(stderr, !answering); !why.empty()) {
      return Fail("the hub's popups: " + why);
    }
    std::string unread;
    const std::optional<HubWallet> before = ReadHubWallet(client_, driver_, &unread);
    if (!before) return Fail("the wallet: " + unread);
    std::fprintf(stderr, "wallet: %d trophies, %lld coins\n", before->trophies, static_cast<long long>(before->coins));
    if (answering) return AnswerChallenge(*before, mode == PlayMode::AcceptChallenge);
    const std::string started = mode == PlayMode::Tournament ? StartTournamentMatch() : StartFriendlyMatch();
    if (!started.empty()) return FailAtHub(*before, started);
    // The challenge's confirmation shows while its friend accepts; any other message ends the search.
    if (const int result = PlayToHub(*before, mode == PlayMode::Friendly ? ShownShortMessage(client_) : std::string());
        result != 0) {
      return result;
    }
    return mode == PlayMode::Tournament ? ShowRoundEnd() : 0;
  }

 private:
  main_hub::MainHubViewController* Hub() {
    return dynamic_cast<main_hub::MainHubViewController*>(client_.RootScreen().get());
  }
  const metagame::CacheCollection* Caches() {
    startup::ClientGameInitializer* login = client_.Login();
    return login ? login->Initializer().Caches() : nullptr;
  }

  // The cup's sign-up from the Events tab, confirmed, then its Play. Empty, or the step that failed.
  std::string StartTournamentMatch() {
    main_hub::MainHubViewController* hub = Hub();
    if (hub == nullptr) return kNoHub;
    const int32_t events = EventsTab(*hub);
    if (events < 0) return "the Events tab: the hub has none";
    hub->Show(events);
    if (const std::string why = driver_.SignUp(stderr); !why.empty()) {
      return "the tournament's sign-up: " + SignUpMissing(why);
    }
    if (const std::string why = driver_.ConfirmSignUp(stderr); !why.empty()) {
      return "the sign-up's confirmation: " + why;
    }
    if (!driver_.Until([this] {
          const metagame::CacheCollection* caches = Caches();
          return caches != nullptr && caches->TournamentCache->SignedTournament() != nullptr;
        })) {
      // A refused sign-up shows no message of its own: the request's failure is left to the queue.
      const std::string message = ShownShortMessage(client_);
      return "the sign-up: " + (message.empty() ? std::string("not signed up, no message shown") : message);
    }
    std::fprintf(stderr, "signed up to the tournament\n");
    if (const std::string why = driver_.CloseOffers(stderr); !why.empty()) return why;
    if (const std::string why = driver_.TapTournamentPlay(stderr); !why.empty()) return "the tournament's Play: " + why;
    // The starter item the deck holds is confirmed once.
    if (const std::string why = driver_.ConfirmStarterItem(stderr); !why.empty()) {
      return "the starter item's confirmation: " + why;
    }
    return {};
  }

  // Why the Events tab shows no sign-up, from what the player's tournament cache holds; `why` when it explains nothing.
  std::string SignUpMissing(const std::string& why) {
    const metagame::CacheCollection* caches = Caches();
    if (caches == nullptr) return why;
    if (const auto signedUp = caches->TournamentCache->SignedTournament()) {
      const std::string round = std::to_string(signedUp->Brackets().size());
      if (signedUp->State() == metagame::PlayerTournamentState::Disqualified) {
        return "signed up already, and disqualified in round " + round;
      }
      return "already signed up for round " + round;
    }
    if (!caches->TournamentCache->HasAvailableTournament()) return "no tournament open";
    return why;
  }

  // The Events tab's index in the hub; -1 when it has none.
  static int32_t EventsTab(main_hub::MainHubViewController& hub) {
    for (size_t i = 0; i < hub.GetViewControllers().size(); ++i) {
      if (std::dynamic_pointer_cast<progression::EventsViewController>(hub.GetViewControllers()[i])) {
        return static_cast<int32_t>(i);
      }
    }
    return -1;
  }

  // The round's end, once the backend told of it: the Events tab shows the qualification (or, after a lost match,
  // the disqualification) once, and its continue lands back on the tab.
  int ShowRoundEnd() {
    main_hub::MainHubViewController* hub = Hub();
    const int32_t events = hub != nullptr ? EventsTab(*hub) : -1;
    if (events < 0) return Fail(std::string("the Events tab after the match: ") + (hub ? "the hub has none" : kNoHub));
    const metagame::CacheCollection* caches = Caches();
    const auto qualified = [this] { return driver_.Ui().IsVisible("RoundEndQualified"); };
    const auto shown = [this, qualified] { return qualified() || driver_.Ui().IsVisible("RoundEndDisqualified"); };
    // The word may come while the match ends, and the tab shows the round's end as the player lands on it.
    if (!driver_.Until(
            [&] { return shown() || (caches != nullptr && caches->TournamentCache->HasPendingTransition()); })) {
      return Fail("the round's end: the backend's word of it never came");
    }
    if (!shown()) {
      // The tab presents what waits for it as the player comes to it.
      hub->Show(events == 0 ? 1 : 0);
      driver_.Frames(ClientDriver::kSettleFrames);
      hub->Show(events);
    }
    if (!driver_.Until(shown)) {
      return Fail("the round's end screen: the Events tab did not show the round's end within 10 s of the word");
    }
    std::fprintf(stderr, "round ended: %s; score card: %s\n",
                 qualified() ? "qualified for the next round" : "disqualified", RoundScoreCard().c_str());
    if (const std::string why = driver_.TapShown("RoundEndContinue"); !why.empty()) {
      return Fail("the round's end continue: " + why);
    }
    if (!driver_.Until([hub, events, shown] { return !shown() && hub->ShownIndex() == events; })) {
      return Fail(std::string("the way back to the Events tab: ") +
                  (shown() ? "the round's end still shows" : "the hub shows another tab") +
                  " 10 s after the round's end continue");
    }
    return 0;
  }

  // The matches of the round the player came through (the last promoted bracket's score card) as the backend answered
  // them: "<own> - <opponent's>" each, in the order played; "none" when it holds none.
  std::string RoundScoreCard() {
    const metagame::CacheCollection* caches = Caches();
    const auto tournament = caches != nullptr ? caches->TournamentCache->SignedTournament() : nullptr;
    const metagame::TournamentBracket* round = nullptr;
    if (tournament != nullptr) {
      for (const auto& bracket : tournament->Brackets()) {
        if (bracket->Promoted()) round = bracket.get();
      }
    }
    std::string card;
    if (round != nullptr) {
      for (const metagame::TournamentMatchScore& score : round->ScoreCard().Scores()) {
        card += (card.empty() ? "" : ", ") + std::to_string(score.PlayerScore()) + " - " +
                std::to_string(score.OpponentScore());
      }
    }
    return card.empty() ? "none" : card;
  }

  // A challenge to the first friend of the Social tab's friends page. Empty, or the step that failed.
  std::string StartFriendlyMatch() {
    main_hub::MainHubViewController* hub = Hub();
    if (hub == nullptr) return kNoHub;
    // A challenge the friend sent first opens in its place (or shows before it): it is refused, then the friend's
    // Play tapped again.
    for (int challenges = 0;; ++challenges) {
      hub->PresentSocialTab();
      // A friend's challenge that opens in its place is refused below.
      if (const std::string why = driver_.TapFriendPlay(stderr); !why.empty()) return "the friend's Play: " + why;
      // The hub goes to its home tab, whose offers come first.
      if (const std::string why = driver_.CloseOffers(stderr); !why.empty()) return why;
      const auto challenged = [this] { return driver_.ChallengeShown(); };
      if (!driver_.Until([&] { return challenged() || driver_.Ui().IsVisible("FriendlySend"); })) {
        return "the challenge's send: the friendly-match popup did not show within 10 s of the friend's Play";
      }
      if (!challenged()) break;
      if (challenges == kMaxChallenges) return "the challenge's send: friends' challenges kept opening in its place";
      if (const std::string why = driver_.ClearHub(stderr); !why.empty()) return "the challenge's send: " + why;
    }
    challenged_ = driver_.Ui().TextOf("FriendlyFriend/FriendPlayer/FriendName");
    if (const std::string why = driver_.SendChallenge(stderr); !why.empty()) return "the challenge's send: " + why;
    challenged_at_ = client_.World().GetTime().UnscaledTime();
    // The confirmation that the challenge went out shows while the friend accepts. A challenge the backend refuses
    // (its friend is in a match) puts the popup's Send back, with no confirmation.
    bool sending = false;
    driver_.Until(
        [this, &sending] {
          const bool send_shown = driver_.Ui().IsVisible("FriendlySend");
          sending = sending || !send_shown;
          return !ShownShortMessage(client_).empty() || driver_.Manager() != nullptr || (sending && send_shown);
        },
        ClientDriver::kSettleFrames);
    if (sending && driver_.Ui().IsVisible("FriendlySend") && ShownShortMessage(client_).empty()) {
      return "the challenge's send: the backend refused the challenge to " + challenged_ +
             " (the client's log says why)";
    }
    std::fprintf(stderr, "challenge sent\n");
    return {};
  }

  // The first friend's challenge the hub opens, accepted and played back to the hub, or refused.
  int AnswerChallenge(const HubWallet& before, bool accept) {
    // The hub opens the popup once the challenger's name loaded.
    if (!driver_.Until([this] { return driver_.ChallengeShown(); }, kChallengeFrames)) {
      return Fail("a friend's challenge: none came within a minute");
    }
    challenger_ = driver_.Challenger();
    std::fprintf(stderr, "challenge received from %s\n", challenger_.c_str());
    if (!accept) {
      if (const std::string why = driver_.RefuseFriendlyMatch(stderr); !why.empty()) return Fail(why);
      return BackAtHub(before);
    }
    if (const std::string why = driver_.AcceptFriendlyMatch(); !why.empty()) {
      return Fail("the challenge from " + challenger_ + ": its Accept: " + why);
    }
    std::fprintf(stderr, "challenge accepted\n");
    return PlayToHub(before, ShownShortMessage(client_));
  }

  // The match the search found, played to its end screen and back to the hub. A search that ended in a message
  // comes back to the hub too, with nothing charged, and fails with it.
  int PlayToHub(const HubWallet& before, const std::string& shownBefore) {
    FoundMatchPlay play;
    play.ignored = shownBefore;
    // A challenge ends without a matchmaking screen: refused by the friend, or unanswered until the backend's time-out,
    // which both sides hear as the friend's cancel.
    if (!challenged_.empty())
      play.explain = [this](const std::string&) {
        const int seconds = static_cast<int>(client_.World().GetTime().UnscaledTime() - challenged_at_ + 0.5f);
        return "the challenge to " + challenged_ + " was called off after " + std::to_string(seconds) + " s (" +
               challenged_ + " refused it, or did not answer in the backend's time)";
      };
    // The accepted challenge's popup shows that it is called off when the backend refuses the accept.
    if (!challenger_.empty())
      play.explain = [this](const std::string&) {
        return "the challenge from " + challenger_ + " was called off as it was accepted (another session of this " +
               "player took it first, or " + challenger_ + " withdrew it, or it timed out at the backend)";
      };
    if (const std::string failed = PlayFoundMatch(client_, driver_, play); !failed.empty()) {
      // A search that ended in a message shows it, and leaves the player at the hub.
      if (failed.starts_with(kSearchFailed)) {
        std::fprintf(stderr, "%s\n", play.message.c_str());
        return FailAtHub(before, failed);
      }
      return Fail(failed);
    }
    return BackAtHub(before);
  }

  // The hub shown again with nothing over it, and the wallet it shows.
  int BackAtHub(const HubWallet& before) {
    if (!driver_.Until(
            [this] {
              return driver_.HubShown() && !driver_.Ui().IsVisible("Continue") &&
                     !driver_.Ui().IsVisible("FriendlyPanel");
            },
            ClientDriver::kStepFrames * 2)) {
      const char* shown = driver_.Ui().IsVisible("Continue")        ? "the end screen still shows"
                          : driver_.Ui().IsVisible("FriendlyPanel") ? "the friendly-match popup still shows"
                                                                    : "the hub does not show";
      return Fail(std::string("the way back to the hub: ") + shown + " after 20 s");
    }
    driver_.Frames(ClientDriver::kSettleFrames);
    std::string unread;
    const std::optional<HubWallet> after = ReadHubWallet(client_, driver_, &unread);
    if (!after) return Fail("the wallet after the match: " + unread);
    std::fprintf(stderr, "back at the main menu: %d trophies (%+d), %lld coins (%+lld)\n", after->trophies,
                 after->trophies - before.trophies, static_cast<long long>(after->coins),
                 static_cast<long long>(after->coins - before.coins));
    return 0;
  }

  // A start or a search that ended in a message leaves the player at the hub: the wallet it shows then, against the
  // one before ("back at the hub: <T> trophies (<d>), <C> coins (<d>)"), then the failure.
  int FailAtHub(const HubWallet& before, const std::string& step) {
    const std::optional<HubWallet> after = driver_.Until([this] {
      return driver_.HubShown() && driver_.Manager() == nullptr && !driver_.Ui().IsVisible("FriendlyPanel");
    })
                                               ? ReadHubWallet(client_, driver_)
                                               : std::nullopt;
    if (after) {
      std::fprintf(stderr, "back at the hub: %d trophies (%+d), %lld coins (%+lld)\n", after->trophies,
                   after->trophies - before.trophies, static_cast<long long>(after->coins),
                   static_cast<long long>(after->coins - before.coins));
    }
    return Fail(step);
  }

  // Why a minute: the challenger boots beside the friend and sends its challenge from its own screens.
  static constexpr int kChallengeFrames = 60 * 60;

  // Why 5: the fixture's player has fewer challenges than that.
  static constexpr int kMaxChallenges = 5;

  BootedClient& client_;
  ClientDriver driver_;
  // The friend a challenge went to, and when.
  std::string challenged_;
  float challenged_at_ = 0.0f;
  // The friend whose challenge was answered.
  std::string challenger_;
};

}  // namespace

int RunModePlay(const RemoteBackend& remote, PlayMode mode) {
  BootSettings settings;
  settings.remote = remote;
  // A new account loads no tournament at its first login: for a tournament the player boots once to make the account
  // and comes back, as a returning player who loads the cup. The account lives in the process's scratch folder, which
  // the program also removes at SIGTERM and SIGINT; one left by an earlier process of this id is no account of ours.
  struct RemovedAtTheEnd {
    std::filesystem::path folder;
    ~RemovedAtTheEnd() {
      std::error_code ignored;
      if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
  } account;
  if (mode == PlayMode::Tournament) {
    account.folder = ScratchFolderPath();
    std::error_code ignored;
    std::filesystem::remove_all(account.folder, ignored);
    settings.accountFolder = account.folder;
    BootedClient first(false, nullptr, {}, settings);
    if (const int result = first.ShowMainHub(); result != 0) return result;
    std::fprintf(stderr, "the player leaves and comes back\n");
  }
  BootedClient client(false, nullptr, {}, settings);
  if (const int result = client.ShowMainHub(); result != 0) return result;
  const int result = ModePlayRun(client).Run(mode);
  if (result == 0) client.SendTelemetry();
  return result;
}

}  // namespace boot
