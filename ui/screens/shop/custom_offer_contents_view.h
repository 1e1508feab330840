#pragma once

// What the offers' contents view takes its pre-placed prize views with:
// GetNext hands out the first view that is not shown in the scene (with all
// its parents), showing it first; none once every view is in use. It tests
// the scene's visibility, not the view's own flag, so while the whole
// contents view is hidden every view counts as free. Frame-loop only.

#include <vector>

#include "platform/engine/game_object.h"

namespace shop {

class CustomOfferContentsView {
 public:
  // T is a component; null entries are skipped.
  template <typename T>
  static T* GetNext(const std::vector<T*>& views) {
    for (T* view : views) {
      if (!view || view->GetGameObject().ActiveInHierarchy()) continue;
      view->GetGameObject().SetActive(true);
      return view;
    }
    return nullptr;
  }
};

}  // namespace shop
