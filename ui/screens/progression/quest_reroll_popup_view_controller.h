#pragma once

// The reroll confirmation: asks the player to replace a quest by a new one
// ("quests_reroll_message" with its name) and says how many rerolls the day
// allows ("quests_reroll_disclaimer_singular" at a limit of 1, else
// "quests_reroll_disclaimer" with the limit). Confirm and cancel (the back
// key too) play the enter effect in reverse, then run the opener's action,
// which dismisses and destroys the popup and runs the reroll itself.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/view_controller_implementation.h"

namespace progression {

class IQuestRerollPopupViewController : public virtual framework::IViewController {
 public:
  using Action = std::function<void()>;
  // The reroll count is not shown; the limit is the rerolls allowed.
  virtual void Setup(const std::string& quest_title, int32_t reroll_count, int32_t reroll_limit, Action confirm,
                     Action cancel) = 0;
};

class QuestRerollPopupView : public framework::CanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _popupTitle;
  engine::Weak<ui::Text> _textMainMessage;
  engine::Weak<ui::Text> _textSubMessage;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _confirmButton;
  engine::Weak<ui::Button> _cancelButton;

  void Setup(metagame::IMetagameLocalization& texts, const std::string& quest_title, int32_t reroll_limit,
             Action confirm, Action cancel);
  void OnConfirmButtonClick() { TransitionExit(0.0, _confirmAction); }
  void OnCancelButtonClick() { TransitionExit(0.0, _cancelAction); }
  void TransitionEnter(double delay, Action action);
  void TransitionExit(double delay, Action action);

 protected:
  void Awake() override;

 private:
  Action _confirmAction;
  Action _cancelAction;
};

class QuestRerollPopupViewController final : public framework::ViewControllerImplementation<QuestRerollPopupView>,
                                             public IQuestRerollPopupViewController {
 public:
  // Builds the view from `view_template` (throws as the base does).
  // REQUIRES: `texts` outlives the popup.
  QuestRerollPopupViewController(engine::World& world, const std::string& view_template,
                                 metagame::IMetagameLocalization& texts);

  void Setup(const std::string& quest_title, int32_t reroll_count, int32_t reroll_limit, Action confirm,
             Action cancel) override;
  void Present() override;
  void Dismiss() override {}
  // As the cancel button.
  void Back() override;

 private:
  metagame::IMetagameLocalization& _texts;
};

}  // namespace progression
