#pragma once

// What the home tab needs of the screens that later libraries build, as
// narrow interfaces: the full-slots popup of the economy screens, the
// social screens' hubs (profile, inbox) and the name change, the replay
// player (made by a maker, so that the tab holds none of its factories),
// and the season and quests buttons' controllers as the screen factory
// builds them. Recording fakes live in testing/main_hub. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "services/external_request_handler.h"
#include "ui/framework/view_controller.h"

namespace shared {
class IWalletViewController;
}

namespace main_hub {

class QuestsButtonView;
class QuestsButtonViewController;
class SeasonButtonView;
class SeasonButtonViewController;

// The popup shown at Play while every match-bag slot is full.
class IBagSlotsFullViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  // The caller dismisses and destroys the popup in both.
  virtual void Setup(Action confirm, Action close) = 0;
};

// A screen that reports its own close; the opener dismisses and destroys it.
class IClosableViewController : public virtual framework::IViewController {
 public:
  virtual void SetCloseCallback(std::function<void()> closeCallback) = 0;
};

// The screens the home tab builds through the screen factory; each call
// builds a new one, unpresented, or null when it cannot.
class IMainMenuScreens {
 public:
  virtual ~IMainMenuScreens() = default;
  // Over the view's own button view; REQUIRES: `hub` outlives the controller.
  virtual std::shared_ptr<SeasonButtonViewController> CreateSeasonButtonViewController(
      SeasonButtonView* view, const framework::ViewController& hub) = 0;
  virtual std::shared_ptr<QuestsButtonViewController> CreateQuestsButtonViewController(
      QuestsButtonView* view, const framework::ViewController& hub) = 0;
  virtual std::shared_ptr<IBagSlotsFullViewController> CreateBagSlotsFullViewController() = 0;
  virtual std::shared_ptr<IClosableViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController* wallet) = 0;
  // The profile hub of that player on that tab (1: the battle log).
  virtual std::shared_ptr<IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController& hub,
                                                                                       const std::string& playerId,
                                                                                       int32_t tab) = 0;
  // The inbox hub on its first tab.
  virtual std::shared_ptr<IClosableViewController> CreateInboxHubViewController(framework::ViewController& hub) = 0;
  // A new replay player over the screens of this login.
  virtual std::shared_ptr<services::IReplayPlayer> CreateReplayPlayer() = 0;
};

}  // namespace main_hub
