#pragma once

// RecordingMainHubPresenter is a hub as the popup chooser sees it: each
// operation writes a line ("PresentRating", "PresentTourUnlock(tour-3)",
// "PresentLeagueRankUp(4, 2)") and keeps the two callbacks it was handed
// for the test to run. It shows nothing and never calls them itself.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/screens/main_hub/main_hub_presenter.h"

namespace testing_main_hub {

class RecordingMainHubPresenter final : public main_hub::IMainHubPresenter {
 public:
  std::vector<std::string> calls;
  // The callbacks of the last operation (empty when it had none).
  Callback callback;
  Callback finished;
  // Runs each operation's finished callback as it is recorded, as if its popup were closed at once.
  bool finishAtOnce = false;

  void PresentRating(Callback c, Callback f) override { Note("PresentRating", c, f); }
  void PresentTourUnlock(const metagame::TourConfig& tour, Callback c) override {
    Note("PresentTourUnlock(" + tour.TourId() + ")", c, nullptr);
  }
  void PresentTournamentEvent(Callback c, Callback f) override { Note("PresentTournamentEvent", c, f); }
  void PresentOffers(Callback c, Callback f) override { Note("PresentOffers", c, f); }
  void PresentIntrusiveOffers(Callback c, Callback f) override { Note("PresentIntrusiveOffers", c, f); }
  void PresentPiggyBank(Callback c, Callback f) override { Note("PresentPiggyBank", c, f); }
  void PresentDoubleLossOffer(Callback c, Callback f) override { Note("PresentDoubleLossOffer", c, f); }
  void PresentInboxPopup(Callback c, Callback f) override { Note("PresentInboxPopup", c, f); }
  void PresentChangeLeague(Callback c, Callback f) override { Note("PresentChangeLeague", c, f); }
  void PresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t previousPosition, int32_t currentPosition,
                           Callback c, Callback f) override {
    Note("PresentLeagueRankUp(" + std::to_string(previousPosition) + ", " + std::to_string(currentPosition) + ", " +
             std::to_string(ranking.Entries.size()) + " rows)",
         c, f);
  }
  void PresentPendingChests(Callback c, Callback f) override { Note("PresentPendingChests", c, f); }
  void PresentInterruptedBag(Callback c, Callback f) override { Note("PresentInterruptedBag", c, f); }
  void PresentTournamentTransition(Callback c, Callback f) override { Note("PresentTournamentTransition", c, f); }
  void PresentSeasonStart(Callback c, Callback f) override { Note("PresentSeasonStart", c, f); }
  void PresentSeasonEnd(Callback c, Callback f) override { Note("PresentSeasonEnd", c, f); }
  void PresentPreviousSeasonRewards(Callback c, Callback f) override { Note("PresentPreviousSeasonRewards", c, f); }
  void PresentChampionBadgePopup(Callback c, Callback f) override { Note("PresentChampionBadgePopup", c, f); }
  void PresentMaxedTradeCardAvailablePopup(Callback f) override {
    Note("PresentMaxedTradeCardAvailablePopup", nullptr, f);
  }
  void PresentMaxedCardShopSection() override { Note("PresentMaxedCardShopSection", nullptr, nullptr); }

 private:
  void Note(std::string line, Callback c, Callback f) {
    calls.push_back(std::move(line));
    callback = std::move(c);
    finished = std::move(f);
    if (finishAtOnce && finished) std::exchange(finished, nullptr)();
  }
};

}  // namespace testing_main_hub
