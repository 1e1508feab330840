/*
 * Drives promises of weak scene-object references by hand and checks who gets called, with what
 * and how often. Observers made by the fixture append "who:name" to one shared log, so comparing
 * the whole log checks order, count and value together. The fixture's world holds the objects; a
 * destroyed one leaves its weak references empty once the next frame has run, which the tests on
 * defaults and stand-by objects rely on. The first tests work on a promise directly, the later
 * ones through the extension methods that apply a default first and the asset afterwards.
 */
#include "assets/items/asset_promise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

using ObjectRef = engine::Weak<engine::GameObject>;
using Calls = std::vector<std::string>;

std::string NameOf(const ObjectRef& object) { return object ? object->Name() : "<none>"; }

class AssetPromiseTest : public ::testing::Test {
 protected:
  ObjectRef Make(const std::string& name) { return world_.CreateGameObject(name); }
  // A promise of scene objects whose default is a new "Default" object each time it runs.
  AssetPromisePtr<ObjectRef> WithDefault() {
    auto promise = std::make_shared<AssetPromise<ObjectRef>>();
    // Counts each run, so a test can tell a reused default object from a newly made one. The
    // function captures the fixture, which must outlive the promise.
    promise->SetDefault([this] {
      ++defaults_made_;
      return Make("Default");
    });
    return promise;
  }
  std::function<void(const ObjectRef&)> Record(const std::string& who) {
    // `who` is copied into the observer, but the object's name is read when the observer runs, so
    // the log keeps it after the object is destroyed.
    return [this, who](const ObjectRef& object) { calls_.push_back(who + ":" + NameOf(object)); };
  }

  engine::World world_;
  Calls calls_;
  int defaults_made_ = 0;
};

TEST_F(AssetPromiseTest, ObserversRunOnceInOrderWithTheValue) {
  AssetPromise<ObjectRef> promise;
  promise.OnComplete(Record("a"));
  promise.OnComplete(Record("b"));
  promise.Complete(Make("Ball"));
  promise.Complete(Make("Second"));  // reaches nobody: both were dropped
  EXPECT_EQ(calls_, (Calls{"a:Ball", "b:Ball"}));
  EXPECT_TRUE(promise.HasCompleted());
}

TEST_F(AssetPromiseTest, OnCompleteOnACompletedPromiseCallsAtOnceAndKeepsNothing) {
  AssetPromise<ObjectRef> promise(Make("Ball"));
  const uint64_t id = promise.OnComplete(Record("late"));
  EXPECT_EQ(calls_, (Calls{"late:Ball"}));
  promise.UnregisterOnComplete(id);  // harmless: nothing is registered
  // Were "late" also stored on registration, this second completion would log "late:Again".
  promise.Complete(Make("Again"));
  EXPECT_EQ(calls_, (Calls{"late:Ball"}));
}

TEST_F(AssetPromiseTest, CompleteWithAnAbsentValueStillCallsAndStaysOpen) {
  AssetPromise<ObjectRef> promise;
  promise.OnComplete(Record("first"));
  // An absent value uses up "first" but completes nothing, so "waiting" is stored instead of being
  // called at once and later hears only of the ball.
  promise.Complete(nullptr);
  EXPECT_FALSE(promise.HasCompleted());
  promise.OnComplete(Record("waiting"));
  EXPECT_EQ(calls_, (Calls{"first:<none>"}));
  promise.Complete(Make("Ball"));
  EXPECT_EQ(calls_, (Calls{"first:<none>", "waiting:Ball"}));
}

TEST_F(AssetPromiseTest, CancelResultKeepsObserversAndStoresTheValue) {
  AssetPromise<ObjectRef> promise;
  promise.OnComplete(Record("kept"));
  promise.CancelResult();
  promise.Complete(Make("Ball"));
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(promise.HasCompleted());
  EXPECT_EQ(NameOf(promise.AssetOrDefault()), "Ball");
}

TEST_F(AssetPromiseTest, DisposeForgetsEverythingIncludingTheCancellation) {
  auto promise = WithDefault();
  promise->OnComplete(Record("gone"));
  int progress_calls = 0;
  promise->OnDownloadProgress([&](const IDownloadProgress&) { ++progress_calls; });
  // Cancelling first keeps "gone" out of the log when the ball arrives, so the final log shows
  // only what happens after Dispose.
  promise->CancelResult();
  promise->Complete(Make("Ball"));
  promise->Dispose();

  EXPECT_FALSE(promise->IsCanceled());
  EXPECT_FALSE(promise->HasCompleted());
  EXPECT_FALSE(promise->Default());  // the default function is gone too
  promise->OnDownloadProgressChanged(DownloadProgress(1, 2));
  // With the old value still stored this would log "new:Ball" at once; with the cancellation still
  // set, "Late" would reach nobody.
  promise->OnComplete(Record("new"));
  promise->Complete(Make("Late"));
  EXPECT_EQ(calls_, (Calls{"new:Late"}));
  EXPECT_EQ(progress_calls, 0);
}

TEST_F(AssetPromiseTest, DefaultRunsAgainOnlyOnceItsResultIsDestroyed) {
  auto promise = WithDefault();
  const ObjectRef first = promise->Default();
  EXPECT_EQ(promise->Default(), first);
  EXPECT_EQ(defaults_made_, 1);

  // Destroy takes effect when the frame runs; only then is the cached reference empty and the
  // default function called a second time.
  world_.Destroy(first.Get());
  world_.RunFrame(0.1f);
  EXPECT_TRUE(promise->Default());
  EXPECT_EQ(defaults_made_, 2);
}

TEST_F(AssetPromiseTest, ProgressReachesObserversUntilRemoved) {
  AssetPromise<ObjectRef> promise;
  std::vector<uint64_t> seen;
  const uint64_t id =
      promise.OnDownloadProgress([&](const IDownloadProgress& p) { seen.push_back(p.GetDownloadedSizeInBytes()); });
  promise.OnDownloadProgressChanged(DownloadProgress(10, 100));
  promise.UnregisterOnDownloadProgress(id);
  promise.OnDownloadProgressChanged(DownloadProgress(20, 100));
  EXPECT_EQ(seen, (std::vector<uint64_t>{10}));
}

TEST_F(AssetPromiseTest, AnObserverMayDropTheLastOwner) {
  auto promise = std::make_shared<AssetPromise<ObjectRef>>();
  std::weak_ptr<AssetPromise<ObjectRef>> weak = promise;
  // Resets the sole owning pointer while Complete is still going through the observers; "after"
  // must run all the same, and the promise must be freed once Complete returns.
  promise->OnComplete([&](const ObjectRef&) { promise.reset(); });
  promise->OnComplete(Record("after"));
  promise->Complete(Make("Ball"));
  EXPECT_EQ(calls_, (Calls{"after:Ball"}));
  EXPECT_TRUE(weak.expired());
}

TEST_F(AssetPromiseTest, ConversionGivesAPromiseOnlyForAPresentAsset) {
  EXPECT_EQ(AssetPromise<ObjectRef>::From(nullptr), nullptr);
  const auto promise = AssetPromise<ObjectRef>::From(Make("Ball"));
  ASSERT_NE(promise, nullptr);
  EXPECT_TRUE(promise->HasCompleted());
}

TEST_F(AssetPromiseTest, ApplyToCallbackCallsWithTheDefaultThenTheAsset) {
  auto open = WithDefault();
  AssetPromiseExtensionMethods::ApplyToCallback<ObjectRef>(open, Record("open"));
  open->Complete(Make("Ball"));

  auto done = std::make_shared<AssetPromise<ObjectRef>>(Make("Done"));
  // Already completed, so the setup gets the asset alone, with no call for a default before it.
  AssetPromiseExtensionMethods::ApplyToCallback<ObjectRef>(done, Record("done"));
  EXPECT_EQ(calls_, (Calls{"open:Default", "open:Ball", "done:Done"}));
}

TEST_F(AssetPromiseTest, UnregisterHandleStopsTheSetupAndOutlivesThePromise) {
  auto promise = WithDefault();
  const UnregisterAssetPromise unregister =
      AssetPromiseExtensionMethods::ApplyToCallback<ObjectRef>(promise, Record("setup"));
  unregister();
  promise->Complete(Make("Ball"));
  EXPECT_EQ(calls_, (Calls{"setup:Default"}));
  promise.reset();
  // The handle is called again, now with the promise freed, and must do nothing.
  unregister();
}

TEST_F(AssetPromiseTest, ApplyToCustomizableSetsTheTargetsCustomization) {
  struct Target : ICustomizable<ObjectRef> {
    void SetCustomization(const ObjectRef& c) override { looks.push_back(NameOf(c)); }
    std::vector<std::string> looks;
  } target;
  auto promise = WithDefault();
  AssetPromiseExtensionMethods::ApplyToCustomizable<ObjectRef>(promise, &target);
  AssetPromiseExtensionMethods::ApplyToCustomizable<ObjectRef>(promise, nullptr);
  promise->Complete(Make("Ball"));
  EXPECT_EQ(target.looks, (std::vector<std::string>{"Default", "Ball"}));
}

TEST_F(AssetPromiseTest, ApplyAndDestroyOldDestroysTheStandByAfterTheNewSetup) {
  auto promise = WithDefault();
  ObjectRef stand_by;
  AssetPromiseExtensionMethods::ApplyAndDestroyOldOnUpdate(promise, [&](const ObjectRef& object) {
    // Takes the first object only, the default: when the ball arrives the reference is still set.
    if (!stand_by) stand_by = object;
    calls_.push_back(NameOf(object));
  });
  const ObjectRef delivered = Make("Ball");
  promise->Complete(delivered);
  EXPECT_EQ(calls_, (Calls{"Default", "Ball"}));
  world_.RunFrame(0.1f);  // destroys run at the end of the frame
  EXPECT_FALSE(stand_by);
  EXPECT_TRUE(delivered);
}

TEST_F(AssetPromiseTest, ApplyAndDestroyOldDoesNotDestroyTwice) {
  auto promise = WithDefault();
  ObjectRef stand_by;
  AssetPromiseExtensionMethods::ApplyAndDestroyOldOnUpdate(promise, [&](const ObjectRef& object) {
    // The reference is empty again by the time the ball arrives and then takes the ball, so the
    // last check looks at `delivered`.
    if (!stand_by) stand_by = object;
  });
  world_.Destroy(stand_by.Get());
  world_.RunFrame(0.1f);
  ASSERT_FALSE(stand_by);
  const ObjectRef delivered = Make("Ball");
  promise->Complete(delivered);  // the stand-by is gone: nothing to destroy
  world_.RunFrame(0.1f);
  EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace assets
