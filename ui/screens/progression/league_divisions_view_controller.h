#pragma once

// The two controllers of the divisions ladder. LeagueDivisionsViewController
// is the ladder the league tab opens: the player's league as the current
// cell with the avatar; its back control and the back key run the opener's
// action. LeagueDivisionsPopupViewController ends the week's end: it compares
// the new league's difficulty with the old one's (a league absent from the
// configuration counts -1), shows "league_division_promoted", "..._stay" or
// "..._demoted", builds the ladder with the new league as the current cell
// and the avatar in the old league's, moves the avatar when asked and, when
// presented, scrolls to the new league. While presented both show the time
// left in the week every second of real time until it runs out (then 0).
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/request_canceler.h"
#include "core/coroutine_wrapper.h"
#include "metagame/caches/league_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/league_info_holder.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/progression/league_divisions_view.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace progression {

// REQUIRES: every reference outlives the screen.
struct LeagueDivisionsServices {
  const shared::ViewAssetsFactory& viewAssetsFactory;
  const metagame::ILeagueCacheReadonly& leagueCache;
  core::CoroutineWrapper& routineHost;
  const metagame::IPlayerCacheReadonly& playerCache;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  metagame::IMetagameLocalization& texts;
};

// What both controllers do alike: the ladder's look, the picture requests
// and the remaining-time routine.
class LeagueDivisionsScreen {
 public:
  explicit LeagueDivisionsScreen(LeagueDivisionsServices services) : _services(std::move(services)) {}

  // The routine (restarted when running): `show` takes the text and answers
  // false once the view is gone.
  void StartRemainingTime(std::function<bool(const std::string& text)> show);
  void StopRemainingTime();
  // Cancels the picture requests.
  void CancelPictures();
  LeagueDivisionsLook Look(engine::GameObject* view);
  metagame::IMetagameLocalization& Texts() const { return _services.texts; }

 private:
  const LeagueDivisionsServices _services;
  core::RequestCanceler _requestCanceler;
  engine::RoutineHandle _remainingTime;
};

class LeagueDivisionsViewController final : public framework::ViewControllerImplementation<LeagueDivisionsView>,
                                            public ILeagueDivisionsViewController {
 public:
  // Builds the view from `view_template` (throws as the base does).
  LeagueDivisionsViewController(engine::World& world, const std::string& view_template,
                                LeagueDivisionsServices services);

  void Setup(std::function<void()> back_action) override;
  void Setup(const std::vector<metagame::LeagueInfoHolder>& league_infos, const std::string& league_type) override;
  void Present() override;
  void Dismiss() override;
  void Destroy() override;
  void Back() override { BackClicked(); }
  void BackClicked();

 private:
  LeagueDivisionsScreen _screen;
  std::function<void()> _backCallback;
};

class LeagueDivisionsPopupViewController final
    : public framework::ViewControllerImplementation<LeagueDivisionsPopupView>,
      public ILeagueDivisionsPopupViewController {
 public:
  // Builds the view from `view_template` (throws as the base does).
  LeagueDivisionsPopupViewController(engine::World& world, const std::string& view_template,
                                     LeagueDivisionsServices services);

  // The Difficulty of the last info of `type`; -1 when there is none.
  static int32_t FindLeagueDifficulty(const std::vector<metagame::LeagueInfoHolder>& infos, const std::string& type);

  void SetupChangeLeague(const std::vector<metagame::LeagueInfoHolder>& infos, const std::string& old_league_type,
                         const std::string& new_league_type) override;
  void Animate() override;
  void SetupCallback(std::function<void()> exit_action) override { _exitAction = std::move(exit_action); }
  void Present() override;
  void Dismiss() override;
  void Destroy() override;
  void Back() override { OnClose(); }
  void OnClose();

  // 1 promoted, 0 stayed, -1 demoted.
  int32_t Comparison() const { return _comparison; }

 private:
  LeagueDivisionsScreen _screen;
  int32_t _comparison = 0;
  std::function<void()> _exitAction;
  std::string _newLeagueType;
  std::string _oldLeagueType;
};

}  // namespace progression
