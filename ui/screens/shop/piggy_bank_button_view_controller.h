#pragma once

// PiggyBankButtonViewController is the home screen's piggy-bank button,
// shown while the bank is displayed and full: every frame it shows the time
// left before the bank expires (two largest units) and, once the bank stops
// being displayed or full, raises Expired once and disables its view, which
// ends the updates. A press raises Clicked. The bank is checked at once when
// the button is built. Frame-loop only.

#include <cstdint>

#include "core/event.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"

namespace shop {

class PiggyBankButtonView : public framework::RegularView {
 public:
  // ---- Template fields ----
  // May be null: no countdown shown.
  engine::Weak<ui::Text> _remainingTime;

  core::Event<> Clicked;
  // Raised every frame while the view is enabled.
  core::Event<> Updated;

  void SetRemainingTime(const std::string& text);
  // Bound to the template's button.
  void OnClicked() { Clicked.Raise(); }

 protected:
  void Update() override { Updated.Raise(); }
};

class PiggyBankButtonViewController final : public framework::ViewControllerImplementation<PiggyBankButtonView>,
                                            public main_hub::IOfferButtonViewController {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). REQUIRES: both references outlive the button.
  PiggyBankButtonViewController(engine::World& world, const std::string& viewTemplate,
                                const metagame::IPiggyBankCacheReadonly& piggyBankCache,
                                metagame::IMetagameLocalization& texts);

  void Present() override {}
  void Dismiss() override {}
  // Runs `expired` on Expired and `clicked` on Clicked (each may be empty); the bank never sells out.
  void SetupCallbacks(Action expired, Action soldOut, Action clicked) override;

  core::Event<> Clicked;
  core::Event<> Expired;

 private:
  void HandleUpdate();

  // Fixed after construction.
  const metagame::IPiggyBankCacheReadonly& _piggyBankCache;
  metagame::IMetagameLocalization& _texts;
  core::Subscription _clicked;
  core::Subscription _updated;
  // Frame-loop state.
  bool _expired = false;
  core::Subscription _expiredCallback;
  core::Subscription _clickedCallback;
};

}  // namespace shop
