/*
 * Runs one loader through dismissal, presentation, progress reports and the two end events,
 * checking the fill amount and the object's active state along the way.
 */
#include "ui/framework/widgets/circular_loader_view.h"

#include <gtest/gtest.h>

#include "assets/bundles/download_progress.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace framework::widgets {
namespace {

TEST(CircularLoaderViewTest, TheArcFollowsTheBytesUntilDismissed) {
  engine::World world;
  engine::GameObject* object = ui::CreateUiObject(world, "Loader");
  auto* loader = object->AddComponent<CircularLoaderView>();
  loader->_loadingFill = ui::CreateUiObject(world, "Fill", object)->AddComponent<ui::Image>();
  loader->Dismiss();
  loader->Present();
  EXPECT_TRUE(object->ActiveSelf());
  // 500,000 of 2,000,000 bytes is exactly 0.25 in binary, so the floats can be compared with
  // EXPECT_EQ.
  for (const auto& [downloaded, fill] :
       {std::pair{0ull, 0.0f}, std::pair{500'000ull, 0.25f}, std::pair{2'000'000ull, 1.0f}}) {
    loader->OnDownloadProgressChanged(assets::DownloadProgress(downloaded, 2'000'000));
    EXPECT_EQ(loader->_loadingFill->FillAmount(), fill) << downloaded;
  }
  loader->OnDownloadCompleted();
  loader->OnDownloadNotFound();
  // The fill stays full and the loader visible after both end events; hiding is left to Dismiss.
  EXPECT_EQ(loader->_loadingFill->FillAmount(), 1.0f);
  EXPECT_TRUE(object->ActiveSelf());
  // The fill was 1 before this call, so 0 shows that a zero total resets it.
  loader->OnDownloadProgressChanged(assets::DownloadProgress(10, 0));
  EXPECT_EQ(loader->_loadingFill->FillAmount(), 0.0f) << "an unknown total";
  loader->Dismiss();
  EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
}  // namespace framework::widgets
