// The hub's backdrop under RunFrame: cross-fades through its own material,
// fades in and out, and runs each presentation's completion exactly once.

#include "ui/framework/widgets/background_scene_view.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace framework::widgets {
namespace {

// At 0.05 s a frame, the 0.25 s fades and cross-fades span five frames: Frames(2) stops 0.1 s in,
// and Frames(10) runs 0.5 s, well past the end.
constexpr float kFrame = 0.05f;

class BackgroundTest : public ::testing::Test {
 protected:
  BackgroundTest() {
    // The builder can already use `world` and `shared`, since member initialisers run before the
    // constructor body.
    engine::GameObject* root = world.Instantiate(
        [&](engine::GameObject& r) {
          auto* v = r.AddComponent<BackgroundSceneView>();
          v->imageBackground = ui::CreateUiObject(world, "Image", &r)->AddComponent<ui::Image>();
          v->_imageMaterial = shared;
        },
        "Background");
    view = root->GetComponent<BackgroundSceneView>();
    image = view->imageBackground.Get();
    // Starts transparent, so a fade-in has the whole range from 0 to 1 to cover.
    image->SetColor(engine::Color::White().WithAlpha(0.0f));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }
  float Alpha() const { return image->Color().a; }
  // The -1 fallback keeps a material without the property apart from one whose factor really is 0.
  float Factor() const { return image->GetMaterial()->GetFloat(BackgroundSceneView::kLerpFactor, -1.0f); }

  engine::World world;
  engine::MaterialPtr shared = engine::Material::Create("Lerp");
  BackgroundSceneView* view = nullptr;
  ui::Image* image = nullptr;
  const engine::Sprite home = engine::Sprite::Named("home");
  const engine::Sprite beach = engine::Sprite::Named("beach");
};

TEST_F(BackgroundTest, TheFirstImageShowsAtOnceAndLaterOnesCrossFade) {
  view->SetupImage(home, true);  // lerp ignored
  EXPECT_EQ(image->GetSprite(), home);
  ASSERT_NE(image->GetMaterial(), nullptr);
  EXPECT_NE(image->GetMaterial(), shared) << "a copy of its own";
  EXPECT_EQ(Factor(), 0.0f);

  view->SetupImage(beach, true);
  EXPECT_EQ(image->GetMaterial()->GetTexture(BackgroundSceneView::kLerpTexture), beach.texture);
  float last = Factor();
  // Three frames make 0.15 s of the 0.25 s blend, so the factor must still be rising and the old
  // sprite must still be in place.
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    EXPECT_EQ(image->GetSprite(), home) << i;
    EXPECT_GT(Factor(), last);
    last = Factor();
  }
  Frames(6);  // the factor passes 1 on the last frame before the swap
  EXPECT_EQ(image->GetSprite(), beach);
  // The factor returns to 0 with the swap, because 0 shows the sprite and the sprite is now the
  // new art.
  EXPECT_EQ(Factor(), 0.0f);

  view->SetupImage(home, false);
  EXPECT_EQ(image->GetSprite(), home);
}

TEST_F(BackgroundTest, DismissingDuringTheFadeInCompletesItOnceAndFadesOutFromFull) {
  int completions = 0;
  view->Present([&] { ++completions; });
  EXPECT_TRUE(view->IsPresenting());
  Frames(2);  // 0.1 s into the 0.25 s fade
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  view->Dismiss();
  // No frame has run since Dismiss, so the jump to full alpha and the completion both happened
  // inside that call.
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(completions, 1);
  Frames(1);
  EXPECT_LT(Alpha(), 1.0f);
  EXPECT_GT(Alpha(), 0.5f);
  // The view counts as presenting until the fade-out has finished, not just until Dismiss is
  // called.
  EXPECT_TRUE(view->IsPresenting());
  Frames(10);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(view->IsPresenting());
  EXPECT_EQ(completions, 1);
}

TEST_F(BackgroundTest, PresentingDuringTheFadeOutEndsItAtOnceAndStaysPresenting) {
  view->Present();
  Frames(10);
  view->Dismiss();
  Frames(2);
  int completions = 0;
  view->Present([&] { ++completions; });
  // Checked before any frame: Present has finished the old fade-out on the spot, and the new
  // fade-in starts from 0.
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_TRUE(view->IsPresenting());
  Frames(10);
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(view->IsPresenting());
}

TEST_F(BackgroundTest, DestroyingTheViewRunsAPendingCompletionOnce) {
  int completions = 0;
  view->Present([&] { ++completions; });
  Frames(1);
  view->Destroy();
  // The frames after the destruction would expose a leftover tween running the completion a second
  // time.
  Frames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(BackgroundTest, ForceDismissClearsTheImageAtTheNextUpdate) {
  view->Present();
  Frames(10);
  view->ForceDismiss();
  // Still opaque right after the call, because the new alpha is applied by the tween update in the
  // next frame.
  EXPECT_EQ(Alpha(), 1.0f);
  Frames(1);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_TRUE(view->IsPresenting());
}

}  // namespace
}  // namespace framework::widgets
