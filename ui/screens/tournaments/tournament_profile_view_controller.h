#pragma once

// TournamentProfileViewController is a player's tournament profile: a
// full-screen hub with the viewed player's name, trophies and picture over
// two tabs, the tournament scorecard (index 0, shown first) and the profile
// tab. The first presentation asks for the score card and the profile; a
// task barrier over both answers replaces the loading placeholder with the
// content, and the score card goes to the scorecard tab. Either request
// failing closes the hub (its exit, then the opener's close action) with the
// toast "match_history_profile_fetch_error". Closing, or dismissing, ends
// both requests for the hub: an answer arriving later changes nothing, and
// the picture request is cancelled. Tabs are added once, before the first
// presentation (the screen factory adds both and shows index 0). The back
// key goes to a popup presented over the hub, else closes it.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/connection/request_canceler.h"
#include "core/task_barrier.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/profile_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_score_card.h"
#include "platform/engine/world.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/tournaments/i_tournament_profile_tab.h"
#include "ui/screens/tournaments/tournament_profile_view.h"

namespace tournaments {

// REQUIRES: the references outlive the hub; the clients are not null.
struct TournamentProfileServices {
  framework::ISceneWireframe& wireframe;
  metagame::IMetagameLocalization& texts;
  std::shared_ptr<metagame::IProfileClient> profileClient;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  std::shared_ptr<metagame::IEventsClient> eventsClient;
};

class TournamentProfileViewController final : public main_hub::TabBarViewController<TournamentProfileView> {
 public:
  static constexpr const char* kProfileTask = "GetPlayerProfile";
  static constexpr const char* kScoreCardTask = "GetTournamentScoreCard";
  static constexpr const char* kFetchErrorKey = "match_history_profile_fetch_error";

  // Builds the view from `viewTemplate` (throws as the base does) with the
  // placeholder up.
  TournamentProfileViewController(engine::World& world, const std::string& viewTemplate,
                                  TournamentProfileServices services, std::string playerId, std::string tournamentId);
  ~TournamentProfileViewController() override;

  // Appends the tab (its view under the tabs' container, hidden), a button
  // labelled with its name that runs `showTabAction` and then shows it, and
  // hands it the viewed player. REQUIRES: tab != nullptr; the hub is shared-owned.
  void AddTab(std::shared_ptr<ITournamentProfileTab> tab, std::function<void()> showTabAction);
  // The tab that takes the score card.
  void SetTournamentScorecard(std::shared_ptr<ITournamentScorecardTab> tab) { _scorecardTab = std::move(tab); }
  void UpdateTournamentScorecard(const metagame::TournamentScoreCard& scoreCard);
  // The opener's action, run once after the hub's exit; the close button calls Close.
  void SetCloseCallback(std::function<void()> action);
  // Ends the requests, plays the exit, then runs the opener's action (once).
  void Close();

  void Present() override;
  void Dismiss() override;
  void OnApplicationBackKeyPressed() override;

  const std::string& PlayerId() const { return _playerId; }
  const std::string& TournamentId() const { return _tournamentId; }

 private:
  // A request's answer reaches the hub only while this holds.
  std::function<bool()> Live() const;
  void OnProfile(const metagame::PlayerProfile& profile);
  void OnRequestFailed();
  void EndRequests();

  // Fixed after construction.
  const TournamentProfileServices _services;
  const std::string _playerId;
  const std::string _tournamentId;
  const std::shared_ptr<core::TaskBarrier> _taskBarrier;
  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  std::shared_ptr<bool> _requestsToken = std::make_shared<bool>(true);
  std::shared_ptr<ITournamentScorecardTab> _scorecardTab;
  std::function<void()> _closeCallback;
  bool _loaded = false;
  bool _closing = false;
};

}  // namespace tournaments
