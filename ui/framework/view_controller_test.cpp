/*
 * Checks the controller tree, the two view kinds and the modal queue against a real engine world.
 * Test controllers append their hooks to one shared log, while Record collects the parents' events
 * in a second list, so the tests compare exact call orders. Many tests clear the log after their
 * setup, leaving just the calls under test. Destroyed views disappear at the end of a frame, so
 * checks on destruction run a frame first.
 */
#include "ui/framework/view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/world.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"

namespace framework {
namespace {

// The fixture registers this template; a controller built before that would throw from its
// constructor.
constexpr const char* kViewTemplate = "TestView";
constexpr float kFrameSeconds = 1.0f / 60.0f;

using Log = std::vector<std::string>;

// A screen that records its hooks as "<name>.<hook>".
class TestController : public ViewControllerImplementation<RegularView> {
 public:
  TestController(engine::World& world, std::string name, Log& log)
      : ViewControllerImplementation<RegularView>(world, kViewTemplate), name_(std::move(name)), log_(log) {}
  void Present() override { log_.push_back(name_ + ".Present"); }
  void Dismiss() override { log_.push_back(name_ + ".Dismiss"); }
  void Back() override { log_.push_back(name_ + ".Back"); }
  void OnApplicationFocus(bool focus) override { log_.push_back(name_ + ".Focus" + (focus ? "1" : "0")); }
  void OnApplicationPause(bool pause) override { log_.push_back(name_ + ".Pause" + (pause ? "1" : "0")); }
  // Null once the engine has destroyed the view's object, so tests that destroy views look at
  // TView() afterwards instead of dereferencing this.
  engine::GameObject* Object() { return TView() ? &TView()->GetGameObject() : nullptr; }

 private:
  std::string name_;
  // A reference to the fixture's log, shared by the controllers so that the order between them is
  // visible.
  Log& log_;
};

// This and the next two classes add no behaviour; they give ClassNameOf distinct dynamic types to
// print in the error message.
class HubController : public TestController {
  using TestController::TestController;
};
class ShopController : public TestController {
  using TestController::TestController;
};
class PopupController : public TestController {
  using TestController::TestController;
};

// A concrete modal is needed because ModalViewController's constructor is protected and Present
// and Dismiss are still pure there.
class TestModal : public ModalViewController<RegularView> {
 public:
  TestModal(engine::World& world, Log& log) : ModalViewController<RegularView>(world, kViewTemplate), log_(log) {}
  void Present() override { log_.push_back("modal.Present"); }
  void Dismiss() override { log_.push_back("modal.Dismiss"); }
  void FinishedDisplaying() override { log_.push_back("modal.Finished"); }

 private:
  Log& log_;
};

// A controller that is not a ViewController.
class ForeignController : public IViewController {
 public:
  // The two framework hooks are counted so that a test can prove neither ran before the cast
  // threw.
  void PresentImplementation() override { ++calls; }
  void DismissImplementation() override { ++calls; }
  void Present() override {}
  void Dismiss() override {}
  void Back() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override {}
  void PresentViewController(ViewControllerPtr) override {}
  void AttachViewController(ViewControllerPtr) override {}
  void DettachViewController(ViewControllerPtr) override {}
  void DismissViewController(ViewControllerPtr) override {}
  void DismissViewController() override {}
  void OnApplicationFocus(bool) override {}
  void OnApplicationPause(bool) override {}
  void OnApplicationFocusInternal(bool) override {}
  void OnApplicationPauseInternal(bool) override {}
  void OnApplicationBackKeyPressed() override {}
  int calls = 0;
};

class ViewControllerTest : public ::testing::Test {
 protected:
  ViewControllerTest() {
    // The view component sits on the root itself, where the controller's constructor finds it with
    // GetComponentInChildren.
    world.RegisterTemplate(kViewTemplate, [](engine::GameObject& root) { root.AddComponent<RegularView>(); });
  }
  template <typename T = TestController>
  std::shared_ptr<T> Make(const std::string& name) {
    return std::make_shared<T>(world, name, log);
  }
  // The names of the controllers an event reports, in order.
  void Record(ViewController& controller, const std::string& name) {
    // The entry carries the name of the controller that raised the event; the child passed along
    // is ignored.
    subscriptions.push_back(controller.ViewControllerPresented.Subscribe(
        [this, name](const ViewControllerPtr&) { events.push_back(name + " presented"); }));
    subscriptions.push_back(controller.ViewControllerDismissed.Subscribe(
        [this, name](const ViewControllerPtr&) { events.push_back(name + " dismissed"); }));
  }
  void RunFrame() { world.RunFrame(kFrameSeconds); }

  // Declared first and so destroyed last, after the fixture's other members and after the
  // controllers of a derived fixture.
  engine::World world;
  Log log;
  Log events;
  std::vector<core::Subscription> subscriptions;
};

TEST_F(ViewControllerTest, PresentingPlacesTheChildUnderTheParentAndRaisesPresented) {
  auto a = Make("A");
  auto b = Make("B");
  // Switched off first, so that the active check below proves that presenting turned it on.
  b->Object()->SetActive(false);
  Record(*a, "A");

  a->PresentViewController(b);

  EXPECT_EQ(b->Object()->Parent(), a->Object());
  EXPECT_TRUE(b->Object()->ActiveSelf());
  EXPECT_EQ(b->TView()->Parent(), a->TView());
  EXPECT_TRUE(b->Presented());
  EXPECT_TRUE(a->Presenting());
  EXPECT_EQ(a->PresentedViewController(), b);
  EXPECT_EQ(log, (Log{"B.Present"}));
  EXPECT_EQ(events, (Log{"A presented"}));
}

TEST_F(ViewControllerTest, PresentingOverAPresentedChildFailsAndChangesNothing) {
  auto hub = Make<HubController>("hub");
  auto shop = Make<ShopController>("shop");
  auto popup = Make<PopupController>("popup");
  hub->PresentViewController(shop);
  // Drops the entry from presenting the shop, so the final check on an empty log covers the
  // refused call alone.
  log.clear();

  try {
    hub->PresentViewController(popup);
    // Without this a call that did not throw would skip the message check unnoticed.
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    // The dynamic types live in framework's unnamed namespace; cutting after the last "::" leaves
    // just the class names.
    EXPECT_STREQ(e.what(),
                 "ViewController (HubController): trying to present PopupController without dismissing presented "
                 "view controller: ShopController");
  }
  EXPECT_EQ(hub->PresentedViewController(), shop);
  // The throw comes before PlaceChild, so the popup's object never left the scene root.
  EXPECT_EQ(popup->Object()->Parent(), nullptr);
  EXPECT_FALSE(popup->Presented());
  EXPECT_TRUE(log.empty());
}

TEST_F(ViewControllerTest, AChildThatIsNotAViewControllerIsRefusedBeforeAnythingChanges) {
  auto a = Make("A");
  auto foreign = std::make_shared<ForeignController>();

  // All three calls convert the child before they touch any state, hence the unchanged tree and
  // the zero hook count below.
  EXPECT_THROW(a->PresentViewController(foreign), std::bad_cast);
  EXPECT_THROW(a->AttachViewController(foreign), std::bad_cast);
  EXPECT_THROW(a->DismissViewController(foreign), std::bad_cast);
  EXPECT_FALSE(a->Presenting());
  EXPECT_TRUE(a->AttachedViewControllers().empty());
  EXPECT_EQ(foreign->calls, 0);
}

TEST_F(ViewControllerTest, DismissingAnAttachedChildRaisesDismissedAndLeavesThePresentedChild) {
  auto a = Make("A");
  auto tab = Make("tab");
  auto modal = Make("modal");
  a->AttachViewController(tab);
  a->PresentViewController(modal);
  Record(*a, "A");
  log.clear();

  // Called directly rather than through DettachViewController, which would also destroy the tab.
  a->DismissViewController(tab);

  EXPECT_EQ(events, (Log{"A dismissed"}));
  EXPECT_EQ(log, (Log{"tab.Dismiss"}));
  // The presented pointer is reset only when it equals the dismissed child, and here that child is
  // the tab.
  EXPECT_EQ(a->PresentedViewController(), modal);
  EXPECT_FALSE(tab->Presented());
  EXPECT_FALSE(tab->Object()->ActiveSelf());
  // Dismissing hands the view a null parent, which moves a RegularView's object back to the scene
  // root.
  EXPECT_EQ(tab->Object()->Parent(), nullptr);
  // Dismissing does not destroy.
  RunFrame();
  EXPECT_NE(tab->TView(), nullptr);
}

TEST_F(ViewControllerTest, DismissWithoutParentAndDetachOfAStrangerDoNothing) {
  auto a = Make("A");
  auto stranger = Make("stranger");
  Record(*a, "A");

  // With no parent to lock, the call ends before any hook or event.
  stranger->DismissViewController();
  // The search of the attached list misses and returns early; going on would destroy the
  // stranger's view.
  a->DettachViewController(stranger);
  // A frame would carry out any pending destruction, which makes the surviving view below
  // meaningful.
  RunFrame();

  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_NE(stranger->TView(), nullptr);
}

TEST_F(ViewControllerTest, DetachingDismissesAndDestroysTheChild) {
  auto a = Make("A");
  auto tab = Make("tab");
  a->AttachViewController(tab);
  Record(*a, "A");

  a->DettachViewController(tab);

  EXPECT_TRUE(a->AttachedViewControllers().empty());
  EXPECT_EQ(events, (Log{"A dismissed"}));
  // Before this frame ends the object still exists; the test's own pointer keeps the controller
  // alive, so its weak view reference can be read afterwards.
  RunFrame();
  EXPECT_EQ(tab->TView(), nullptr);
}

TEST_F(ViewControllerTest, TheBackKeyReachesOnlyTheTopPresentedController) {
  auto a = Make("A");
  // With nothing presented, the walk to the top ends at the controller it started from.
  a->OnApplicationBackKeyPressed();
  EXPECT_EQ(log, (Log{"A.Back"}));

  auto b = Make("B");
  auto c = Make("C");
  auto d = Make("D");
  a->PresentViewController(b);
  b->PresentViewController(c);
  c->PresentViewController(d);
  log.clear();

  // The walk takes three steps, from A through B and C to D, and the key goes to D alone.
  a->OnApplicationBackKeyPressed();

  EXPECT_EQ(log, (Log{"D.Back"}));
  EXPECT_EQ(a->TopPresentedViewController(), d);
}

TEST_F(ViewControllerTest, FocusAndPauseReachTheRootItsPresentedChildAndAttachedChildrenOnly) {
  auto root = Make("root");
  auto presented = Make("presented");
  auto tab1 = Make("tab1");
  auto tab2 = Make("tab2");
  auto grandchild = Make("grandchild");
  root->AttachViewController(tab1);
  root->AttachViewController(tab2);
  root->PresentViewController(presented);
  // The grandchild and the child attached to tab1 sit two levels below the root; neither may show
  // up in the log.
  presented->PresentViewController(grandchild);
  tab1->AttachViewController(Make("tab1child"));
  log.clear();

  root->OnApplicationFocusInternal(false);
  root->OnApplicationPauseInternal(true);

  // The presented child comes before the tabs although it was placed after them: the order is
  // fixed by kind, not by time of placement.
  EXPECT_EQ(log, (Log{"root.Focus0", "presented.Focus0", "tab1.Focus0", "tab2.Focus0", "root.Pause1",
                      "presented.Pause1", "tab1.Pause1", "tab2.Pause1"}));
}

TEST_F(ViewControllerTest, DismissPresentedDismissesTheDeepestFirst) {
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  a->PresentViewController(b);
  b->PresentViewController(c);
  Record(*a, "A");
  Record(*b, "B");
  log.clear();

  // The call recurses into B first, so B raises its event for C before A raises its own for B.
  a->DismissPresentedViewController();

  EXPECT_EQ(events, (Log{"B dismissed", "A dismissed"}));
  // C is logged once: B no longer holds it as presented when B's own DismissImplementation runs.
  EXPECT_EQ(log, (Log{"C.Dismiss", "B.Dismiss"}));
  EXPECT_FALSE(a->Presenting());
  EXPECT_FALSE(b->Presenting());
  RunFrame();
  EXPECT_NE(b->TView(), nullptr);
  EXPECT_NE(c->TView(), nullptr);
}

TEST_F(ViewControllerTest, DismissingAParentHidesItsPresentedChildAndDestroysItsAttachedChildren) {
  auto root = Make("root");
  auto a = Make("A");
  auto tab = Make("tab");
  auto modal = Make("modal");
  root->PresentViewController(a);
  a->AttachViewController(tab);
  a->PresentViewController(modal);
  log.clear();

  root->DismissViewController(a);

  // A's DismissImplementation hooks the presented modal, hides A's view, detaches the tab and runs
  // A's own Dismiss() last.
  EXPECT_EQ(log, (Log{"modal.Dismiss", "tab.Dismiss", "A.Dismiss"}));
  // Only the modal's hook was run, not a dismissal through A, so the link to it remains.
  EXPECT_EQ(a->PresentedViewController(), modal);
  EXPECT_TRUE(a->AttachedViewControllers().empty());
  EXPECT_FALSE(a->Object()->ActiveSelf());
  RunFrame();
  EXPECT_EQ(tab->TView(), nullptr);
  EXPECT_NE(modal->TView(), nullptr);

  // Dismissed, not destroyed: it can be presented again.
  root->PresentViewController(a);
  EXPECT_TRUE(a->Object()->ActiveSelf());
}

TEST_F(ViewControllerTest, SelfDismissDismissesThroughTheParentThenDestroysWithThePresentedChild) {
  auto root = Make("root");
  auto a = Make("A");
  auto b = Make("B");
  root->PresentViewController(a);
  a->PresentViewController(b);
  Record(*root, "root");
  std::weak_ptr<TestController> weak = a;
  // Root's presented pointer is now the sole owner, and the dismissal drops it; the pointer from
  // lock() and the one SelfDismiss keeps hold A until its Destroy() is done.
  a.reset();

  weak.lock()->SelfDismiss();

  EXPECT_EQ(events, (Log{"root dismissed"}));
  EXPECT_FALSE(root->Presenting());
  RunFrame();
  // B is still linked to A when A is destroyed, and Destroy() goes to the presented child first.
  EXPECT_EQ(b->TView(), nullptr);
  // Expiry shows that the tree kept no strong pointer to A; B's link to its parent is weak.
  EXPECT_TRUE(weak.expired());
}

TEST_F(ViewControllerTest, AViewDestroyedByTheEngineIsSkipped) {
  auto root = Make("root");
  auto a = Make("A");
  root->PresentViewController(a);
  // The object goes without the controller being told; after the frame its weak view reference
  // reads null.
  world.Destroy(a->Object());
  RunFrame();

  root->DismissViewController(a);
  a->Destroy();

  // Dismiss() still runs without a view; only the steps that need the view object are skipped.
  EXPECT_EQ(log, (Log{"A.Present", "A.Dismiss"}));
}

TEST_F(ViewControllerTest, UnknownViewTemplateIsRefused) {
  // A local subclass is needed to reach the protected constructor and to fill in the pure hooks.
  struct Unknown : ViewControllerImplementation<RegularView> {
    explicit Unknown(engine::World& w) : ViewControllerImplementation<RegularView>(w, "NoSuchView") {}
    void Present() override {}
    void Dismiss() override {}
  };
  // The name is checked before anything is instantiated, so the throw leaves no object behind.
  EXPECT_THROW(Unknown{world}, std::invalid_argument);
}

// ---- Views ----

TEST_F(ViewControllerTest, RegularViewDepthIsItsParentsAndFailsAtTheRoot) {
  engine::GameObject* window = world.CreateGameObject("Window");
  auto* camera = window->AddComponent<engine::Camera>();
  camera->SetDepth(3.0f);
  auto* canvas_view = window->AddComponent<CanvasView>();
  canvas_view->SetCamera(camera);
  // Created without a parent view, so the first GetDepth() has nobody to ask and throws.
  auto* regular = world.CreateGameObject("Regular")->AddComponent<RegularView>();

  try {
    regular->GetDepth();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "RegularView cannot be a root view in the hierarchy.");
  }
  regular->AddAsSubview(canvas_view);
  // The regular view has no camera; the 3 comes from the window's camera through its CanvasView.
  EXPECT_EQ(regular->GetDepth(), 3.0f);
  EXPECT_EQ(regular->GetGameObject().Parent(), window);
}

TEST_F(ViewControllerTest, CanvasViewStacksOneDepthAboveItsParentWithoutMoving) {
  auto make_canvas_view = [this](const char* name, float depth) {
    engine::GameObject* object = world.CreateGameObject(name);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    auto* view = object->AddComponent<CanvasView>();
    view->SetCamera(camera);
    return view;
  };
  CanvasView* window = make_canvas_view("Window", 5.0f);
  CanvasView* popup = make_canvas_view("Popup", 0.0f);

  // The popup's own depth of 0 is replaced by 5 + 1 = 6.
  popup->AddAsSubview(window);

  EXPECT_EQ(popup->GetDepth(), 6.0f);
  EXPECT_EQ(popup->Parent(), window);
  EXPECT_EQ(popup->GetGameObject().Parent(), nullptr);
  popup->AddAsSubview(nullptr);
  EXPECT_EQ(popup->Parent(), nullptr);
  // Clearing the parent returns before the camera is touched, so the 6 from the earlier stacking
  // stays.
  EXPECT_EQ(popup->GetDepth(), 6.0f);
}

// ---- Modal queues ----

class ModalViewControllerTest : public ViewControllerTest {
 protected:
  ModalViewControllerTest() {
    root = Make("root");
    // Built directly because TestModal takes no name, which Make would pass.
    modal = std::make_shared<TestModal>(world, log);
    // The modal needs a parent: once its queue runs out it asks that parent to dismiss it.
    root->PresentViewController(modal);
    // Subscribed after presenting, so the events hold nothing from this setup.
    Record(*root, "root");
    log.clear();
  }
  std::shared_ptr<TestController> root;
  std::shared_ptr<TestModal> modal;
};

TEST_F(ModalViewControllerTest, EnqueuedControllersWaitHiddenInsideTheModalView) {
  auto a = Make("A");
  // A null callback becomes an empty std::function, which DisplayNext checks for and skips.
  modal->EnqueueViewController(a, nullptr);

  EXPECT_FALSE(a->Object()->ActiveSelf());
  // Queuing nests the view at once, while the controller gets its parent link when it is
  // presented.
  EXPECT_EQ(a->Object()->Parent(), &modal->TView()->GetGameObject());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(modal->QueuedCount(), 1u);
}

TEST_F(ModalViewControllerTest, DisplayNextRunsTheCallbackBeforePresentingAndDestroysThePreviousOne) {
  auto a = Make("A");
  auto b = Make("B");
  modal->EnqueueViewController(a, [this] { log.push_back("A.callback"); });
  modal->EnqueueViewController(b, [this] { log.push_back("B.callback"); });

  // Nothing is on display yet, so there is no earlier controller to dismiss and the callback comes
  // first.
  modal->DisplayNext();
  EXPECT_EQ(log, (Log{"A.callback", "A.Present"}));
  EXPECT_FALSE(b->Object()->ActiveSelf());
  EXPECT_EQ(modal->CurrentViewController(), a);

  log.clear();
  modal->DisplayNext();
  // The old controller is dismissed before the new one's callback runs, so a callback never finds
  // the previous screen still showing.
  EXPECT_EQ(log, (Log{"A.Dismiss", "B.callback", "B.Present"}));
  RunFrame();
  EXPECT_EQ(a->TView(), nullptr);
  EXPECT_NE(b->TView(), nullptr);
}

TEST_F(ModalViewControllerTest, AnEmptyQueueTakesTheModalAwayAndDestroysIt) {
  auto a = Make("A");
  modal->EnqueueViewController(a, nullptr);
  modal->DisplayNext();
  log.clear();

  // The queue is already empty, so this call ends the modal instead of dismissing A itself.
  modal->DisplayNext();

  // A comes first because the modal's DismissImplementation hooks its presented child before its
  // own Dismiss(); FinishedDisplaying() follows the destruction.
  EXPECT_EQ(log, (Log{"A.Dismiss", "modal.Dismiss", "modal.Finished"}));
  EXPECT_EQ(events, (Log{"root dismissed"}));
  EXPECT_FALSE(root->Presenting());
  RunFrame();
  EXPECT_EQ(modal->TView(), nullptr);
  // A was not destroyed by the queue but by the modal's Destroy(), which passes on to the child
  // still presented.
  EXPECT_EQ(a->TView(), nullptr);
}

TEST_F(ModalViewControllerTest, DequeueDestroysAQueuedControllerOrShowsTheNextForTheOneOnDisplay) {
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  modal->EnqueueViewController(a, nullptr);
  modal->EnqueueViewController(b, nullptr);
  modal->EnqueueViewController(c, nullptr);
  modal->DisplayNext();
  log.clear();

  // B is waiting, not on display, so it is erased and destroyed without a hook; the count drops
  // from 2 to 1, leaving C.
  modal->DequeueViewController(b);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(modal->QueuedCount(), 1u);
  RunFrame();
  EXPECT_EQ(b->TView(), nullptr);

  // A is on display, so this acts as DisplayNext(); with B gone, C is at the head of the queue.
  modal->DequeueViewController(a);
  EXPECT_EQ(log, (Log{"A.Dismiss", "C.Present"}));
  EXPECT_EQ(modal->CurrentViewController(), c);
}

}  // namespace
}  // namespace framework
