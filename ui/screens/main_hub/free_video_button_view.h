#pragma once

// The home tab's rewarded-video entry points: the free-coins and the
// free-strings buttons. Each shows its localized title, formatted with the
// arguments 30 and 56 in that order, and runs the stored click action when
// tapped (nothing without one). Their controllers are screens of their own
// over the templates "FreeCoinsButtonView" and "FreeStringsButtonView";
// Present and Dismiss do nothing, the home tab decides when they show.
// The inbox button keeps its action the same way. Frame-loop only.

#include <functional>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"

namespace main_hub {

class FreeVideoButtonView : public framework::RegularView {
 public:
  // Why these: the title's two format arguments, as the string tables expect them.
  static constexpr int32_t kTitleFirstArgument = 30;
  static constexpr int32_t kTitleSecondArgument = 56;

  // ---- Template fields ----
  engine::Weak<ui::Text> _title;

  void Setup(metagame::IMetagameLocalization& texts, std::function<void()> clickCallback);
  // Bound to the button.
  void Clicked();

 protected:
  virtual const char* TitleKey() const = 0;

 private:
  std::function<void()> _clickCallback;
};

class FreeCoinsButtonView final : public FreeVideoButtonView {
 public:
  static constexpr const char* kTitleKey = "free_coins_main_menu_label";

 protected:
  const char* TitleKey() const override { return kTitleKey; }
};

class FreeStringsButtonView final : public FreeVideoButtonView {
 public:
  static constexpr const char* kTitleKey = "free_strings_main_menu_label";

 protected:
  const char* TitleKey() const override { return kTitleKey; }
};

template <typename ViewT>
class FreeVideoButtonViewController final : public framework::ViewControllerImplementation<ViewT> {
 public:
  // Builds the view from `view_template` (a builder's name); throws
  // std::invalid_argument as the base does. REQUIRES: `texts` outlives this.
  FreeVideoButtonViewController(engine::World& world, const std::string& view_template,
                                metagame::IMetagameLocalization& texts)
      : framework::ViewControllerImplementation<ViewT>(world, view_template), texts_(texts) {}

  void Setup(std::function<void()> clickCallback) {
    if (ViewT* view = this->TView()) view->Setup(texts_, std::move(clickCallback));
  }
  void Present() override {}
  void Dismiss() override {}

 private:
  metagame::IMetagameLocalization& texts_;
};

using FreeCoinsButtonViewController = FreeVideoButtonViewController<FreeCoinsButtonView>;
using FreeStringsButtonViewController = FreeVideoButtonViewController<FreeStringsButtonView>;

class InboxButtonMainMenuView : public engine::Component {
 public:
  void Setup(std::function<void()> onClick) { _onClick = std::move(onClick); }
  // Bound to the button.
  void OnClick() {
    if (_onClick) {
      const std::function<void()> action = _onClick;
      action();
    }
  }

 private:
  std::function<void()> _onClick;
};

}  // namespace main_hub
