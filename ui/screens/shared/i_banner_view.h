#pragma once

// IBannerView is what a queue of in-game banners asks of a banner: the
// action to run when the banner is gone, and its two ways of showing (the
// normal stay when it is the only banner waiting, the quick one when more
// wait). A banner removes itself at the end of its show and then runs the
// completion. Frame-loop only.

#include <functional>

namespace shared {

class IBannerView {
 public:
  virtual ~IBannerView() = default;
  // Runs once, when the banner is destroyed.
  virtual void SetCompletion(std::function<void()> action) = 0;
  virtual void Show() = 0;
  virtual void QuickShow() = 0;
  virtual void Hide() = 0;
};

}  // namespace shared
