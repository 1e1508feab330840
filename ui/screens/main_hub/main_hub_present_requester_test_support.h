/*
 * Stands in for the hub's popup queue in tests, which can then compare plain strings. Requests and
 * forgets go into one list in call order, so their order relative to each other can be checked as
 * well. Nothing is queued here: a forget adds a line and leaves the earlier request's line in
 * place.
 */
#pragma once

// RecordingMainHubPresentRequester records every request as a line ("RequestPresentRating()",
// "RequestPresentLeagueRankUp(3, 1)" ...) and keeps the last rank-up ranking's rows as "id:rank:earnings".

#include <string>
#include <vector>

#include "ui/screens/main_hub/main_hub_present_requester.h"

namespace main_hub {

class RecordingMainHubPresentRequester final : public IMainHubPresentRequester {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> rank_up_rows;

  void RequestPresentMatchWarning(const std::string& message) override {
    calls.push_back("RequestPresentMatchWarning(" + message + ")");
  }
  void RequestPresentRating() override { calls.push_back("RequestPresentRating()"); }
  void ForgetPresentRating() override { calls.push_back("ForgetPresentRating()"); }
  void RequestPresentDoubleOfferLoss() override { calls.push_back("RequestPresentDoubleOfferLoss()"); }
  void RequestPresentLeagueRankUp(const metagame::LeagueRanking& ranking, int32_t old_position,
                                  int32_t new_position) override {
    calls.push_back("RequestPresentLeagueRankUp(" + std::to_string(old_position) + ", " + std::to_string(new_position) +
                    ")");
    // Rows are replaced while calls keeps growing, so two rank-ups leave two lines but one set of
    // rows.
    rank_up_rows.clear();
    // Entries must hold no null pointers. Id "p1" at rank 2 with earnings 500 gives "p1:2:500".
    for (const auto& entry : ranking.Entries) {
      rank_up_rows.push_back(entry->PlayerId() + ":" + std::to_string(entry->Rank()) + ":" +
                             std::to_string(entry->Earnings()));
    }
  }
  void ForgetPresentLeagueRankUpRequest() override { calls.push_back("ForgetPresentLeagueRankUpRequest()"); }
};

}  // namespace main_hub
