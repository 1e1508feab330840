// Objects, delayed calls, destroy semantics, scenes, templates, messages and
// two worlds side by side.

#include "platform/engine/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Carries one value, so a look-up test can tell which of several instances it was given.
struct Marker : Component {
  int value = 0;
};
struct Other : Component {};
// OnDestroy writes through flag without a null check, so a test must point it at a bool that
// outlives the component before the object can be destroyed.
struct Destroyed : Component {
  bool* flag = nullptr;
  void OnDestroy() override { *flag = true; }
};

// For tests where only the passing of a frame matters, not its length.
constexpr float kFrame = 1.0f / 60.0f;

TEST(WorldDelayedCalls, ZeroDelayRunsNextFrameAndCancelByNameStopsOnlyThatName) {
  World world;
  auto* m = world.CreateGameObject("a")->AddComponent<Marker>();
  std::vector<std::string> ran;
  // A zero delay still waits for a frame: Invoke must not run the callback itself, which the empty
  // list below checks.
  m->Invoke("KickStart0", 0.0f, [&] { ran.push_back("kick0"); });
  m->Invoke("KickStart1", 1.2f, [&] { ran.push_back("kick1"); });
  m->Invoke("ResetForBallOut", 1.2f, [&] { ran.push_back("reset"); });
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(m->IsInvoking("KickStart1"));
  world.RunFrame(0.5f);
  EXPECT_THAT(ran, ElementsAre("kick0"));
  m->CancelInvoke("KickStart1");
  EXPECT_FALSE(m->IsInvoking("KickStart1"));
  world.RunFrame(0.5f);
  // The frames add up to 0.5 + 0.5 + 0.2 = 1.2 seconds, the delay of both later calls. Both would
  // be due here, so only the cancel explains why kick1 is absent while reset runs.
  world.RunFrame(0.2f);
  EXPECT_THAT(ran, ElementsAre("kick0", "reset"));
  // Without a name the question covers every pending call; one that has run no longer counts.
  EXPECT_FALSE(m->IsInvoking());
}

TEST(WorldDelayedCalls, RepeatingCallsFollowGameTimeAndEndWithTheComponent) {
  World world;
  auto* m = world.CreateGameObject("a")->AddComponent<Marker>();
  int ticks = 0;
  // First due at 0.5 seconds and then every 0.5, so the four frames below reach the calls at 0.5,
  // 1.0, 1.5 and 2.0: one tick per frame.
  m->InvokeRepeating("tick", 0.5f, 0.5f, [&] { ++ticks; });
  for (int i = 0; i < 4; ++i) world.RunFrame(0.5f);
  EXPECT_EQ(ticks, 4);
  // With scale 0 the frame adds no game time, so the call due at 2.5 seconds stays pending.
  world.GetTime().SetTimeScale(0.0f);
  world.RunFrame(0.5f);
  EXPECT_EQ(ticks, 4);
  // Time runs again, so the next frame would reach 2.5 seconds and tick. That the count stays at 4
  // shows that the repetition ended with its component. After DestroyImmediate m must not be used.
  world.GetTime().SetTimeScale(1.0f);
  world.DestroyImmediate(m);
  world.RunFrame(0.5f);
  EXPECT_EQ(ticks, 4);
}

TEST(WorldDestroy, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child", parent);
  bool child_destroyed = false;
  child->AddComponent<Destroyed>()->flag = &child_destroyed;
  // The raw pointers dangle once the frame has destroyed the objects, so later checks go through
  // weak handles, which turn false instead.
  Weak<GameObject> weak_parent(parent), weak_child(child);
  Weak<Marker> weak_marker(parent->AddComponent<Marker>());

  world.Destroy(parent);
  EXPECT_TRUE(weak_parent);  // still there until the end of a frame
  world.RunFrame(kFrame);
  EXPECT_FALSE(weak_parent);
  EXPECT_FALSE(weak_child);
  EXPECT_FALSE(weak_marker);
  EXPECT_TRUE(child_destroyed);
  EXPECT_EQ(world.ObjectCount(), 0u);
  EXPECT_EQ(world.ComponentCount(), 0u);
  world.Destroy(weak_parent.Get());  // null: ignored
}

TEST(WorldDestroy, DestroyAfterSecondsFollowsGameTime) {
  World world;
  Weak<GameObject> obj(world.CreateGameObject("timed"));
  world.Destroy(obj.Get(), 1.0f);
  world.RunFrame(0.5f);
  EXPECT_TRUE(obj);
  // The second frame brings game time to 0.5 + 0.5 = 1.0 seconds, and the object is gone by the
  // end of that same frame, not one later.
  world.RunFrame(0.5f);
  EXPECT_FALSE(obj);
}

TEST(WorldDestroy, DestroyingAComponentLeavesItsObject) {
  World world;
  GameObject* go = world.CreateGameObject("a");
  auto* m = go->AddComponent<Marker>();
  go->AddComponent<Other>();
  world.Destroy(m);
  // The removal is deferred as for whole objects: until the frame ends, the component can still be
  // found.
  EXPECT_EQ(go->GetComponent<Marker>(), m);
  world.RunFrame(kFrame);
  EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
  EXPECT_NE(go->GetComponent<Other>(), nullptr);
}

TEST(WorldDestroy, OnDestroyMayCreateObjectsOutsideTheDyingHierarchy) {
  World world;
  GameObject* go = world.CreateGameObject("a");
  struct SpawnBeside : Component {
    GameObject* keep = nullptr;
    // Runs while the owner's hierarchy is being torn down. The new object goes under keep, which
    // is not part of that hierarchy and so outlives it.
    void OnDestroy() override { GetWorld().CreateGameObject("survivor", keep); }
  };
  GameObject* keep = world.CreateGameObject("keep");
  go->AddComponent<SpawnBeside>()->keep = keep;
  // OnDestroy runs inside this call, so the survivor can be looked up without running a frame.
  world.DestroyImmediate(go);
  EXPECT_NE(world.Find("keep/survivor"), nullptr);
}

// The tree is root with the children a and target (value 2), and a with its own child target
// (value 1). The shared name shows which search goes deep and in what order.
TEST(WorldObjects, LookUps) {
  World world;
  GameObject* root = world.CreateGameObject("root");
  GameObject* a = world.CreateGameObject("a", root);
  GameObject* a1 = world.CreateGameObject("target", a);
  GameObject* b = world.CreateGameObject("target", root);
  a1->AddComponent<Marker>()->value = 1;
  b->AddComponent<Marker>()->value = 2;
  root->AddComponent<Other>();

  EXPECT_EQ(root->FindDescendant("target"), a1);  // depth-first: a's subtree before b
  // A plain name matches direct children only, so the deeper target under a is passed over; a path
  // with slashes steps down one level per part.
  EXPECT_EQ(root->FindChild("target"), b);
  EXPECT_EQ(root->FindChild("a/target"), a1);
  EXPECT_EQ(root->FindChild("nope"), nullptr);
  EXPECT_EQ(world.Find("target"), a1);
  EXPECT_EQ(world.Find("root/a/target"), a1);
  // The search climbs from a1 through a, which has no Other, to root.
  EXPECT_EQ(a1->GetComponentInParent<Other>(), root->GetComponent<Other>());
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 1);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);

  // Only a is switched off, but its child a1 becomes inactive in the hierarchy with it. World
  // look-ups and default component searches now skip a1 and reach b.
  a->SetActive(false);
  EXPECT_EQ(world.Find("target"), b);  // inactive objects are not found by name
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 2);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->value, 1);
  EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(root->FindDescendant("target"), a1);  // descendant search includes inactive ones

  b->SetTag("Ball");
  EXPECT_EQ(world.FindWithTag("Ball"), b);
  EXPECT_TRUE(b->CompareTag("Ball"));
}

TEST(WorldObjects, SiblingOrderAndActiveInHierarchy) {
  World world;
  GameObject* p = world.CreateGameObject("p");
  GameObject* x = world.CreateGameObject("x", p);
  GameObject* y = world.CreateGameObject("y", p);
  GameObject* z = world.CreateGameObject("z", p);
  // Moving z to the front shifts the others back by one: x, y, z becomes z, x, y, which puts y at
  // index 2.
  z->SetSiblingIndex(0);
  EXPECT_THAT(p->Children(), ElementsAre(z, x, y));
  EXPECT_EQ(y->SiblingIndex(), 2);
  x->GetTransform().SetAsLastSibling();
  EXPECT_THAT(p->Children(), ElementsAre(z, y, x));

  p->SetActive(false);
  // Switching off the parent leaves the child's own flag set; only its state in the hierarchy
  // changes.
  EXPECT_TRUE(x->ActiveSelf());
  EXPECT_FALSE(x->ActiveInHierarchy());
  // Without a parent only x's own flag counts, so it is active again at once. As a root it still
  // belongs to a scene, here the active one.
  x->SetParent(nullptr);
  EXPECT_TRUE(x->ActiveInHierarchy());
  EXPECT_EQ(x->GetScene(), world.ActiveScene());
}

TEST(WorldObjects, MessagesNeedNoReceiver) {
  World world;
  GameObject* go = world.CreateGameObject("a");
  auto* m = go->AddComponent<Marker>();
  go->AddComponent<Other>();
  // any_cast needs the exact type: the literal 5 arrives as an int, while a float or a long would
  // throw std::bad_any_cast.
  m->SetMessageHandler("SetValue", [m](const std::any& arg) { m->value = std::any_cast<int>(arg); });
  // The result is the number of handlers reached; a message nobody handles gives 0 and is no
  // error.
  EXPECT_EQ(go->SendMessage("SetValue", 5), 1);
  EXPECT_EQ(m->value, 5);
  EXPECT_EQ(go->SendMessage("Unknown"), 0);
  GameObject* parent = world.CreateGameObject("parent");
  go->SetParent(parent);
  // The parent has no handler of its own, so the one call counted comes from its child.
  EXPECT_EQ(parent->BroadcastMessage("SetValue", 9), 1);
  EXPECT_EQ(m->value, 9);
}

TEST(WorldScenes, SingleLoadReplacesScenesButKeepsKeptObjects) {
  World world;
  world.RegisterScene("Arena", [](World& w, Scene&) { w.CreateGameObject("pitch"); });
  Weak<GameObject> old(world.CreateGameObject("old"));
  Weak<GameObject> kept(world.CreateGameObject("kept"));
  // The mark must be set before the load, which destroys the unmarked objects of the old scene.
  world.DontDestroyOnLoad(kept.Get());
  Scene* arena = world.LoadScene("Arena");
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(world.ActiveScene(), arena);
  EXPECT_EQ(world.SceneCount(), 1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(world.Find("pitch")->GetScene(), arena);
  // An unknown name fails before anything is replaced: the result is null and the active scene
  // stays.
  EXPECT_EQ(world.LoadScene("Missing"), nullptr);
  EXPECT_EQ(world.ActiveScene(), arena);
}

TEST(WorldScenes, AdditiveAsyncLoadCompletesInALaterFrameWithProgress) {
  World world;
  world.SetSceneLoadFrames(2);
  world.RegisterScene("LegacyGameplayObjectsHolder", [](World& w, Scene&) { w.CreateGameObject("holder"); });
  Scene* first = world.ActiveScene();
  std::vector<float> progress;
  auto op = world.LoadSceneAsync("LegacyGameplayObjectsHolder", LoadSceneMode::kAdditive);
  ASSERT_NE(op, nullptr);
  bool completed = false;
  op->AddCompletion([&](AsyncOperation& o) {
    completed = true;
    world.SetActiveScene(o.GetScene());
  });
  EXPECT_FALSE(op->IsDone());
  for (int i = 0; i < 2; ++i) {
    world.RunFrame(kFrame);
    progress.push_back(op->Progress());
  }
  // One value per frame of the two-frame load. ElementsAre compares floats exactly, so progress
  // must be 1.0 itself when the load is done, not close to it.
  EXPECT_THAT(progress, ElementsAre(0.45f, 1.0f));
  EXPECT_TRUE(completed);
  // An additive load keeps the scene the world began with, so there are now two.
  EXPECT_EQ(world.SceneCount(), 2);
  EXPECT_EQ(world.ActiveScene()->Name(), "LegacyGameplayObjectsHolder");

  int late = 0;
  op->AddCompletion([&](AsyncOperation&) { ++late; });
  EXPECT_EQ(late, 0);  // never inside the call
  world.RunFrame(kFrame);
  EXPECT_EQ(late, 1);

  // The scene being unloaded is the active one, so the world has to fall back to the remaining
  // scene, which is checked below.
  auto unload = world.UnloadSceneAsync("LegacyGameplayObjectsHolder");
  ASSERT_NE(unload, nullptr);
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(world.Find("holder"), nullptr);
  EXPECT_EQ(world.ActiveScene(), first);
  EXPECT_EQ(world.UnloadSceneAsync(first), nullptr);  // the last scene stays
  EXPECT_EQ(world.LoadSceneAsync("Missing"), nullptr);
}

TEST(WorldTemplates, InstantiateUnderAParentKeepsLocalPlacement) {
  World world;
  world.RegisterTemplate("ball", [](GameObject& root) {
    root.GetTransform().SetLocalPosition({0, 1, 0});
    root.AddComponent<Marker>()->value = 3;
  });
  GameObject* parent = world.CreateGameObject("parent");
  // The parent is moved first, so the two readings of the template's position differ: kept as
  // local, (0, 1, 0) lands at (10, 1, 0) in the world; kept as a world position, it would stay at
  // (0, 1, 0).
  parent->GetTransform().SetPosition({10, 0, 0});
  Marker* m = world.Instantiate<Marker>("ball", parent);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->value, 3);
  EXPECT_EQ(m->GetTransform().Position(), Vector3(10, 1, 0));
  // The template builds no Other, so there is no component to return.
  EXPECT_EQ(world.Instantiate<Other>("ball"), nullptr);
}

TEST(WorldPerWorld, TwoWorldsRunSideBySideWithTheirOwnStateAndStatics) {
  struct Counter {
    int value = 0;
  };
  World a, b;
  // PerWorld makes one Counter per world, so writing a's leaves b's at its default of 0.
  a.PerWorld<Counter>().value = 1;
  EXPECT_EQ(b.PerWorld<Counter>().value, 0);
  int frames_a = 0, frames_b = 0;
  struct Tick : Component {
    int* n = nullptr;
    void Update() override { ++*n; }
  };
  a.CreateGameObject("t")->AddComponent<Tick>()->n = &frames_a;
  b.CreateGameObject("t")->AddComponent<Tick>()->n = &frames_b;
  a.GetTime().SetTimeScale(2.0f);
  for (int i = 0; i < 3; ++i) a.RunFrame(0.1f);
  b.RunFrame(0.1f);
  EXPECT_EQ(frames_a, 3);
  EXPECT_EQ(frames_b, 1);
  // Scale 2 doubles game time, not the number of updates: 3 frames of 0.1 give 0.6 seconds but 3
  // calls of Update.
  EXPECT_FLOAT_EQ(a.GetTime().GameTime(), 0.6f);
  EXPECT_FLOAT_EQ(b.GetTime().GameTime(), 0.1f);
  EXPECT_NE(a.Find("t"), b.Find("t"));
  a.GetPreferences().SetInt("k", 1);
  EXPECT_FALSE(b.GetPreferences().HasKey("k"));
}

TEST(WorldOptionsTest, FoldersAndPreferencesFileComeFromTheOptions) {
  WorldOptions options;
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's preferences.
  options.persistent_data = ::testing::TempDir() + "/engine_world_options-" + std::to_string(getpid());
  options.streaming_assets = "assets";
  options.platform = RuntimePlatform::kAndroid;
  std::filesystem::create_directories(options.persistent_data);
  {
    World world(options);
    EXPECT_EQ(world.GetApplication().StreamingAssetsPath(), "assets");
    EXPECT_TRUE(world.GetApplication().IsMobilePlatform());
    world.GetPreferences().SetString("lang", "en-US");
    EXPECT_TRUE(world.GetPreferences().Save());
  }
  World again(options);
  // The first world ended with its block, so the value can only have come from the file that Save
  // wrote.
  EXPECT_EQ(again.GetPreferences().GetString("lang"), "en-US");
  std::filesystem::remove_all(options.persistent_data);
}

}  // namespace
}  // namespace engine
