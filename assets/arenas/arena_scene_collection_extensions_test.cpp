/*
 * Drives the arena scene functions, the shared material factory and the tour countdown inside a
 * small engine world built for each test. The scene fixture registers builders that put fake parts
 * on their roots; each part writes its calls to one shared log, and the tests compare that log
 * with the expected calls in order. Loads and unloads started by the extensions end on later
 * frames, so frames are run before their result is checked. TakeLog empties the log, so a
 * comparison covers just the calls since the one before.
 */
#include "assets/arenas/arena_scene_collection_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/arenas/arena_shared_assets_factory.h"
#include "assets/arenas/tour_unlock_controller.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

using Log = std::vector<std::string>;

// Stands in for the arena art: answers to all four arena interfaces and notes each call with its scene.
class FakeArenaPart : public engine::Component,
                      public IArenaResource,
                      public IArenaLightResource,
                      public IArenaStaticBatching,
                      public IColorCorrector {
 public:
  // The log belongs to the fixture; the part keeps only a pointer to it, so parts in different
  // scenes write to one sequence.
  explicit FakeArenaPart(Log* log) : log_(log) {}
  void ResetVisuals() override { Note("reset"); }
  void ToggleToMenuLight() override { Note("menu light"); }
  void ToggleToGameplayLight() override { Note("match light"); }
  void SetFlip(bool flip) override { Note(flip ? "flip" : "unflip"); }
  void SetupAdjustedLightDirection(bool flipped) override { Note(flipped ? "light flipped" : "light plain"); }

 private:
  // The scene name comes first, so an entry such as "Base reset" shows which scene was reached as
  // well as what was called.
  void Note(const std::string& what) { log_->push_back(GetGameObject().GetScene()->Name() + " " + what); }
  Log* log_;
};

// Default for Scene(), so that a test which does not care about the quality level has its scenes
// handled at any of the three.
constexpr QualityFlags kAll = QualityFlags::kLow | QualityFlags::kMid | QualityFlags::kHigh;

class ArenaScenesTest : public ::testing::Test {
 protected:
  ArenaScenesTest() {
    // BaseLight and HighOnly are registered here but are not in arena_; the tests that need them
    // build their own collections.
    for (const char* name : {"Base", "Light", "Props", "Audience", "BaseLight", "HighOnly"}) AddArenaScene(name);
    // An untagged root before the arena root, and a scene with no arena root at all.
    world_.RegisterScene("Bare", [](engine::World& w, engine::Scene&) { w.CreateGameObject("decor"); });
  }
  void AddArenaScene(const std::string& name) {
    // The untagged "decor" root comes first and carries a part too. Code that took the first root,
    // or visited every root, would add entries to the log and fail the exact comparisons.
    world_.RegisterScene(name, [this](engine::World& w, engine::Scene&) {
      w.CreateGameObject("decor")->AddComponent<FakeArenaPart>(&log_);
      engine::GameObject* root = w.CreateGameObject("arena");
      root->SetTag(kGameplayArenaTag);
      root->AddComponent<FakeArenaPart>(&log_);
    });
  }
  // The type is passed on as a plain number, which lets a test hand in a combined value such as 3.
  static SceneAssetImpl Scene(std::string name, ArenaSceneType type, QualityFlags qualities = kAll) {
    return SceneAssetImpl(std::move(name), static_cast<int32_t>(type), qualities, "arena");
  }
  void Frames(int n = 3) {
    for (int i = 0; i < n; ++i) world_.RunFrame(1.0f / 60.0f);
  }
  // A scene that is unknown to the world and one that is found but has not finished loading both
  // count as not loaded.
  bool Loaded(const char* name) const {
    const engine::Scene* scene = world_.GetSceneByName(name);
    return scene && scene->IsLoaded();
  }
  Log TakeLog() { return std::exchange(log_, {}); }

  engine::World world_;
  Log log_;
  // The order of this list is the order in which the log entries are expected.
  const ArenaSceneCollection arena_{
      "arena",
      {Scene("Base", ArenaSceneType::kBase), Scene("Light", ArenaSceneType::kLightmap),
       Scene("Props", ArenaSceneType::kProps), Scene("Audience", ArenaSceneType::kAudience)}};
};

TEST_F(ArenaScenesTest, AnArenaOfAllFourSceneTypesLoadsResetsFlipsAndUnloads) {
  namespace ext = ArenaSceneCollectionExtensions;
  ext::LoadArenaAdditive(world_, arena_);
  Frames();
  for (const char* name : {"Base", "Light", "Props", "Audience"}) EXPECT_TRUE(Loaded(name)) << name;
  // Light is the one scene here whose type is exactly Lightmap, so it becomes active although
  // three others load beside it.
  EXPECT_EQ(world_.ActiveScene()->Name(), "Light");

  ext::ResetVisuals(world_, arena_, true);
  // Props and Audience are open too but are neither Base nor Lightmap, so they leave no entry.
  EXPECT_EQ(TakeLog(), (Log{"Base reset", "Light menu light"}));
  ext::ResetVisuals(world_, arena_, false);
  EXPECT_EQ(TakeLog(), (Log{"Base reset", "Light match light"}));

  ext::SetFlipOnLoadedArenas(world_, arena_, true);
  // Four scenes give five entries: the Lightmap scene gets its light direction first and then its
  // flip like the others.
  EXPECT_EQ(TakeLog(), (Log{"Base flip", "Light light flipped", "Light flip", "Props flip", "Audience flip"}));
  ext::SetFlipOnLoadedArenas(world_, arena_, false);
  EXPECT_EQ(TakeLog(), (Log{"Base unflip", "Light light plain", "Light unflip", "Props unflip", "Audience unflip"}));

  ext::UnloadArenaAdditive(world_, arena_);
  Frames();
  for (const char* name : {"Base", "Light", "Props", "Audience"}) EXPECT_FALSE(Loaded(name)) << name;

  // Nothing left to unload: every failure is logged and the rest still handled.
  ext::UnloadArenaAdditive(world_, arena_);
  // One error for each of the four scenes; a stop at the first failure would give 1.
  EXPECT_EQ(world_.GetConsole().ErrorCount(), 4u);
}

TEST_F(ArenaScenesTest, ResetVisualsStopsAtTheFirstSceneThatIsNotLoaded) {
  // Base and Props are opened but Light, which stands between them in arena_, is not. The walk
  // must therefore reset Base and throw at Light.
  world_.LoadScene("Base", engine::LoadSceneMode::kAdditive);
  world_.LoadScene("Props", engine::LoadSceneMode::kAdditive);
  try {
    ArenaSceneCollectionExtensions::ResetVisuals(world_, arena_, true);
    FAIL() << "no error";
  } catch (const ArenaNotLoadedError& error) {
    EXPECT_STREQ(error.what(), "Arena Light should be loaded!");
  }
  // The reset of Base is kept after the throw; nothing is rolled back.
  EXPECT_EQ(TakeLog(), (Log{"Base reset"}));
}

TEST_F(ArenaScenesTest, OnlyTheScenesOfTheCurrentLevelAreHandledButAllAreUnloaded) {
  // Level 0 does not match the High flag of the only scene below, so the collection has no scene
  // for the current level.
  engine::QualitySettings::Of(world_).SetQualityLevel(0, false);
  const ArenaSceneCollection high_only{"high", {Scene("HighOnly", ArenaSceneType::kBase, QualityFlags::kHigh)}};
  namespace ext = ArenaSceneCollectionExtensions;
  ext::LoadArenaAdditive(world_, high_only);
  Frames();
  EXPECT_FALSE(Loaded("HighOnly"));
  ext::ResetVisuals(world_, high_only, true);  // nothing to find missing
  ext::SetFlipOnLoadedArenas(world_, high_only, true);
  EXPECT_TRUE(TakeLog().empty());

  // Opened directly on the world, because LoadArenaAdditive skips this scene at level 0. The
  // unload must still close it.
  world_.LoadScene("HighOnly", engine::LoadSceneMode::kAdditive);
  ext::UnloadArenaAdditive(world_, high_only);
  Frames();
  EXPECT_FALSE(Loaded("HighOnly"));
}

TEST_F(ArenaScenesTest, ABaseAndLightmapSceneGetsBothStepsOnItsRoot) {
  // Type 3 counts as Base and Lightmap together, so one root gets the reset and the light switch.
  const ArenaSceneCollection arena{
      "both", {Scene("BaseLight", static_cast<ArenaSceneType>(3)), Scene("Bare", ArenaSceneType::kProps)}};
  namespace ext = ArenaSceneCollectionExtensions;
  ext::LoadArenaAdditive(world_, arena);
  Frames();
  EXPECT_NE(world_.ActiveScene()->Name(), "BaseLight");  // only the exactly-Lightmap scene becomes active
  ext::ResetVisuals(world_, arena, true);
  EXPECT_EQ(TakeLog(), (Log{"BaseLight reset", "BaseLight menu light"}));
  ext::SetFlipOnLoadedArenas(world_, arena, true);  // "Bare" has no arena root: logged, skipped
  EXPECT_EQ(TakeLog(), (Log{"BaseLight light flipped", "BaseLight flip"}));
  EXPECT_TRUE(world_.GetConsole().Contains(engine::LogType::kError, "Arena scene Bare has no root object"));
}

// A bundle that counts its material look-ups.
class CountingBundle final : public IAssetBundleWrapper {
 public:
  // The transparent comparator lets the look-ups below search by string_view without building a
  // string.
  std::map<std::string, engine::MaterialPtr, std::less<>> materials;
  // Mutable because LoadAsset is const and still has to count.
  mutable int loads = 0;
  bool ContainsAsset(std::string_view name) const override { return materials.count(name) != 0; }
  bool ContainsScene(std::string_view) const override { return false; }
  // Counts before the search, so a request for a missing name shows up in the total as well.
  std::any LoadAsset(std::string_view name) const override {
    ++loads;
    auto it = materials.find(name);
    return it == materials.end() ? std::any() : std::any(it->second);
  }
};

// Four requests for two names must reach the bundle twice. The second "flags" request is answered
// by the stored null, and the differing is_animated values for "crowd" do not cause another load.
TEST(ArenaSharedAssetsFactoryTest, EachNameIsLoadedFromTheBundleOnceEvenWhenMissing) {
  auto bundle = std::make_shared<CountingBundle>();
  bundle->materials["crowd"] = std::make_shared<engine::Material>("crowd");
  ArenaSharedAssetsFactory factory(bundle);
  const engine::MaterialPtr crowd = factory.CreateInstancedAnimatorMaterial("crowd", true);
  EXPECT_EQ(crowd, bundle->materials["crowd"]);
  EXPECT_EQ(factory.CreateInstancedAnimatorMaterial("crowd", false), crowd);
  EXPECT_EQ(factory.CreateInstancedAnimatorMaterial("flags", false), nullptr);
  EXPECT_EQ(factory.CreateInstancedAnimatorMaterial("flags", false), nullptr);
  EXPECT_EQ(bundle->loads, 2);
  EXPECT_EQ(ArenaSharedAssetsFactory(nullptr).CreateInstancedAnimatorMaterial("crowd", false), nullptr);
}

// At 60 frames a second, 0.5 runs out after about 30 of the 120 frames; the remaining ones would
// reveal a second raise. Starts of 0 and -1 must stay silent throughout.
TEST(TourUnlockControllerTest, TheCountdownEndsOnceAndNeverFromZeroOrLess) {
  // clang-format off
  const struct { float start; int ends; } cases[] = {{0.5f, 1}, {0.0f, 0}, {-1.0f, 0}};
  // clang-format on
  for (const auto& c : cases) {
    engine::World world;
    engine::GameObject* text = world.CreateGameObject("text");
    // Switched off first, so that the check at the end proves ShowTourUnlockText turned it on.
    text->SetActive(false);
    auto* controller = world.CreateGameObject("camera")->AddComponent<TourUnlockController>(text);
    int ends = 0;
    auto sub = controller->EventTourTimerEnded.Subscribe([&ends] { ++ends; });
    controller->StartCountdown(c.start);
    for (int i = 0; i < 120; ++i) world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(ends, c.ends) << c.start;
    controller->ShowTourUnlockText();
    EXPECT_TRUE(text->ActiveSelf());
  }
}

}  // namespace
}  // namespace assets
