#pragma once

// The toast: a one-line message over the current screen that fades out by
// its own animation and removes itself. ShortLivedMessageView plays its
// template's fade from creation; at the clip's "OnFadeOut" event it runs the
// stored callback (when there is one) and then destroys its own object.
// ShortLivedMessageViewController only fills it: it is never presented, and
// nobody needs to keep it once set up. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/text.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view_controller_implementation.h"

namespace shared {

class ShortLivedMessageView : public framework::MainCanvasView {
 public:
  static constexpr const char* kFadeClip = "ShortLivedMessageFade";
  static constexpr const char* kGameplayFadeClip = "GameplayShortLivedMessageFade";
  static constexpr const char* kFadeOutEvent = "OnFadeOut";

  // ---- Template fields ----
  engine::Weak<ui::Text> textMessage;
  engine::Weak<ui::Animator> animator;

  // ---- State ----
  // Run at the fade's end; empty for none.
  std::function<void()> callback;

  // Seconds from the clip's start to its "OnFadeOut" event, in the last clip
  // named "ShortLivedMessageFade", else the last named
  // "GameplayShortLivedMessageFade"; the last such event of the clip. 0
  // when there is no such clip or event.
  float GetFadeAnimationTime() const;

 protected:
  void Awake() override;

 private:
  void OnFadeOut();
};

class ShortLivedMessageViewController : public framework::ViewControllerImplementation<ShortLivedMessageView>,
                                        public framework::IShortLivedMessageViewController {
 public:
  // Builds a copy of `view_template` (a builder's name) in the root scene;
  // its fade starts. Throws std::invalid_argument for an unknown template or
  // one without a ShortLivedMessageView, building nothing.
  ShortLivedMessageViewController(engine::World& world, const std::string& view_template)
      : ViewControllerImplementation<ShortLivedMessageView>(world, view_template) {}

  // The view's text becomes `message`, and `callback` runs at the fade's end.
  void Setup(const std::string& message, std::function<void()> callback) override;
  void Present() override {}
  void Dismiss() override {}
};

}  // namespace shared
