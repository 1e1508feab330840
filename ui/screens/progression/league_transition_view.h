#pragma once

// LeagueTransitionView holds the screens of the week's end one at a time,
// with a loading placeholder while the move to the next league is awaited.
// Frame-loop only.

#include "platform/engine/weak.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/loading_content_view.h"

namespace progression {

class LeagueTransitionView : public framework::MainCanvasView {
 public:
  // ---- Template fields ----
  engine::Weak<framework::widgets::LoadingContentView> _loading;

  void SetLoading(bool shown) {
    if (framework::widgets::LoadingContentView* loading = _loading.Get()) shown ? loading->Show() : loading->Hide();
  }
  bool Loading() const { return _loading.Get() && _loading.Get()->GetGameObject().ActiveSelf(); }
};

}  // namespace progression
