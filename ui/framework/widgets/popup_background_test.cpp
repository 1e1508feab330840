// A popup over a blur camera under RunFrame: invisible until the static
// blur is ready, then shown with the blurred image bound; and the small
// widgets that go with popups and screens (two-step confirm, state-exit
// callback, placeholder).

#include "ui/framework/widgets/popup_background.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/world.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "ui/framework/effects/fx_effect_test_support.h"
#include "ui/framework/image_effects/blur_camera_pipeline.h"
#include "ui/framework/widgets/end_callback_behaviour.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/framework/widgets/two_step_purchase_view_controller.h"

namespace framework::widgets {
namespace {

// Alpha is read at two points of the same frame: in the hook, after Start has hidden the popup,
// and after RunFrame, when the blur callback has shown it again. One reading at the end could not
// tell a hidden popup from one that was visible throughout.
TEST(PopupBackground, ThePopupStaysInvisibleUntilTheBlurredImageIsBound) {
  engine::World world;
  world.GetScreen().SetSize(1080, 1920);
  engine::GameObject* camera = world.CreateGameObject("BlurCam");
  camera->AddComponent<engine::Camera>();
  auto* blur = camera->AddComponent<image_effects::BlurCamera>();
  blur->blurMat = engine::Material::Create("Blur");
  blur->blitFlipMat = engine::Material::Create("Flip");
  const engine::MaterialPtr shared = engine::Material::Create("StaticBlur");
  // The fields are filled in while the popup is being built, so Start finds the camera, image and
  // material already in place.
  engine::GameObject* popup = world.Instantiate(
      [&](engine::GameObject& root) {
        engine::GameObject* child = ui::CreateUiObject(world, "Background", &root);
        auto* background = child->AddComponent<PopupBackground>();
        background->_blurCamera = blur;
        background->_image = child->AddComponent<ui::Image>();
        background->_staticBlurMaterial = shared;
      },
      "Popup");
  auto* background = popup->GetComponentInChildren<PopupBackground>();
  // Minus one means not sampled yet; the popup's own alphas here are 0 and 1, so it cannot be
  // mistaken for a reading.
  float before_render = -1.0f;
  engine::Subscription probe = world.AddPostLateUpdateHook([&] {
    // The first sample wins, and sampling waits until Start has resolved the canvas group.
    if (before_render < 0.0f && background->CanvasGroup()) before_render = background->CanvasGroup()->Alpha();
  });
  world.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(before_render, 0.0f);
  // The root was built without a group, so this also covers the branch of Start that adds one, and
  // shows that it goes on the root and not on the child.
  ASSERT_EQ(background->CanvasGroup(), popup->GetComponent<ui::CanvasGroup>()) << "the root's group, added";
  EXPECT_EQ(background->CanvasGroup()->Alpha(), 1.0f);
  const engine::MaterialPtr& own = background->_image->GetMaterial();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  const auto bound = own->GetTexture(PopupBackground::kBlurTextureProperty);
  ASSERT_TRUE(bound.has_value());
  EXPECT_EQ(bound->renderTexture, blur->PipelineComponent()->GetRenderTexture());
  // The blur must be bound to the copy alone; on the shared material it would reach whatever else
  // uses that material.
  EXPECT_FALSE(shared->HasProperty(PopupBackground::kBlurTextureProperty));
}

// Covers both halves of the guard in UpdateBlurTexture: first a null blur camera, then a
// BlurCamera on an object that has no Camera component.
TEST(PopupBackground, WithoutACameraToBlurThePopupShowsAtOnce) {
  for (bool blur_without_camera : {false, true}) {
    engine::World world;
    image_effects::BlurCamera* blur =
        blur_without_camera ? world.CreateGameObject("NoCamera")->AddComponent<image_effects::BlurCamera>() : nullptr;
    engine::GameObject* popup = world.Instantiate(
        [&](engine::GameObject& root) {
          auto* background = ui::CreateUiObject(world, "Background", &root)->AddComponent<PopupBackground>();
          background->_blurCamera = blur;
        },
        "Popup");
    world.RunFrame(1.0f / 60.0f);
    // Start sets alpha to 0 before the guard, so a 1 here shows that the early return restored it.
    EXPECT_EQ(popup->GetComponent<ui::CanvasGroup>()->Alpha(), 1.0f) << blur_without_camera;
  }
}

// Runs the same purchase flow without and with transition players, since the moment at which the
// first button disappears depends on them.
TEST(TwoStepPurchase, TheConfirmationReplacesTheFirstButtonThroughItsTransitions) {
  for (bool with_transitions : {false, true}) {
    engine::World world;
    effects::Log log;
    engine::GameObject* root = world.Instantiate(
        [&](engine::GameObject& r) {
          auto* two_step = r.AddComponent<TwoStepPurchaseViewController>();
          two_step->_firstButton = ui::RectTransform::Of(*ui::CreateUiObject(world, "Buy", &r));
          two_step->_confirmationButton = ui::RectTransform::Of(*ui::CreateUiObject(world, "Confirm", &r));
          // Leaving here keeps both transition fields unset, which is the case where the buttons
          // swap at once.
          if (!with_transitions) return;
          // Both transitions get the same 0.1 s action, so the out and the in step take equal
          // time.
          for (auto* field : {&two_step->_outTransition, &two_step->_inTransition}) {
            auto* player = ui::CreateUiObject(world, "Transition", &r)->AddComponent<effects::FxActionPlayer>();
            effects::FxAction action;
            action.SingleEffect = std::make_shared<effects::RecordingEffect>(log, "t");
            action.BoundTransform = &r;
            action.duration = 0.1;
            player->AddAction(std::move(action));
            *field = player;
          }
        },
        "Purchase");
    auto* two_step = root->GetComponent<TwoStepPurchaseViewController>();
    engine::GameObject& first = two_step->_firstButton->GetGameObject();
    engine::GameObject& confirm = two_step->_confirmationButton->GetGameObject();
    // Before any call the first button is showing and the confirmation is hidden.
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(confirm.ActiveSelf());
    two_step->ShowConfirmationButton();
    EXPECT_TRUE(confirm.ActiveSelf());
    EXPECT_EQ(first.ActiveSelf(), with_transitions) << "the out transition hides it when it ends";
    // Ten frames of 0.05 s make 0.5 s, longer than both 0.1 s transitions even when played one
    // after the other.
    for (int i = 0; i < 10; ++i) world.RunFrame(0.05f);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(confirm.ActiveSelf());
  }
}

// Earn lasts 0.5 s and leads to Idle, so running past its end leaves the state and triggers the
// callback without any explicit call.
TEST(EndCallbackBehaviour, EachCallbackRunsOnceWhenTheStateIsLeft) {
  engine::World world;
  auto* animator = world.CreateGameObject("Cell")->AddComponent<ui::Animator>();
  animator->AddState("Earn", {"Earn", 0.5f, false, {}});
  animator->AddState("Idle", {"Idle", 1.0f, true, {}});
  animator->AddTransition("Earn", "Idle");
  auto behaviour = std::make_shared<EndCallbackBehaviour>();
  animator->AddBehaviour("Earn", behaviour);
  int ended = 0;
  behaviour->SetStateExitCallback([&] { ++ended; });
  // Ten frames of 0.1 s make 1 s, enough to pass the end of Earn.
  for (int i = 0; i < 10; ++i) world.RunFrame(0.1f);
  EXPECT_EQ(ended, 1);
  // Earn is entered and left a second time with no new callback set, so the count must stay at 1.
  animator->Play("Earn");
  for (int i = 0; i < 10; ++i) world.RunFrame(0.1f);
  EXPECT_EQ(ended, 1) << "cleared after its run";
}

// Hide comes first so that Show has a hidden object to bring back.
TEST(LoadingContentView, ShowAndHideSwitchItsObject) {
  engine::World world;
  auto* placeholder = world.CreateGameObject("Loading")->AddComponent<LoadingContentView>();
  placeholder->Hide();
  EXPECT_FALSE(placeholder->GetGameObject().ActiveSelf());
  placeholder->Show();
  EXPECT_TRUE(placeholder->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace framework::widgets
