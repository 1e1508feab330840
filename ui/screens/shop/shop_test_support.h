#pragma once

// For the shop's tests: the screen bench with the economy's and the shop's
// builders, the recording title bars and the stand-in section, and a window
// to lay the shop's views into. Frame-loop only.

#include <memory>

#include "testing/screens/screen_bench.h"
#include "testing/shop/recording_shop_sections.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace shop::testing {

class ShopRig {
 public:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  ShopRig() {
    economy::RegisterViewBuilders(bench.World());
    testing_shop::RegisterRecordingShopTemplates(bench.World());
  }

  std::shared_ptr<Host> NewHost() { return std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder); }

  testing_screens::ScreenBench bench;
};

}  // namespace shop::testing
