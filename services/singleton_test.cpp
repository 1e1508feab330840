#include "services/framework/singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "services/framework/module_data.h"
#include "services/region.h"

namespace services {
namespace {

// Modules of each kind that count their creation steps.
struct CreationCount {
  int count = 0;
};

class CountedManager final : public AutoCreateManager<CountedManager> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Testing.CountedManager";

 protected:
  void Awake() override {
    AutoCreateManager<CountedManager>::Awake();
    ++GetWorld().PerWorld<CreationCount>().count;
  }
};

class PlacedManager final : public Manager<PlacedManager> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Testing.PlacedManager";
};

class LoadedManager final : public AutoLoadManager<LoadedManager> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Testing.LoadedManager";
};

int Creations(engine::World& world) { return world.PerWorld<CreationCount>().count; }

engine::WorldOptions On(engine::RuntimePlatform platform) {
  engine::WorldOptions options;
  options.platform = platform;
  return options;
}

TEST(ModuleFramework, AutoCreatedManagerIsMadeOnceNamedAfterItsFullTypeAndKeptAcrossLoads) {
  engine::World world;
  CountedManager* first = CountedManager::Instance(world);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CountedManager::Instance(world), first);
  EXPECT_EQ(world.FindObjectsOfType<CountedManager>().size(), 1u);
  EXPECT_EQ(first->Name(), "Orvo.Testing.CountedManager");
  EXPECT_EQ(Creations(world), 1);

  world.RegisterScene("next", [](engine::World&, engine::Scene&) {});
  world.LoadScene("next");
  EXPECT_EQ(CountedManager::Instance(world), first);
  EXPECT_EQ(Creations(world), 1);
}

TEST(ModuleFramework, WorldsHaveTheirOwnModules) {
  engine::World a, b;
  EXPECT_NE(CountedManager::Instance(a), nullptr);
  EXPECT_FALSE(CountedManager::IsValid(b));
  EXPECT_EQ(Creations(b), 0);
}

TEST(ModuleFramework, SecondManagerRaisesDuplicatedManagerAndTheFirstStays) {
  engine::World world;
  CountedManager* first = CountedManager::Instance(world);
  world.CreateGameObject("second")->AddComponent<CountedManager>();
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kException, "Duplicated manager"));
  EXPECT_EQ(CountedManager::Instance(world), first);
  // The module's own creation step did not run past the base step.
  EXPECT_EQ(Creations(world), 1);
}

TEST(ModuleFramework, DestroyingTheObjectClearsTheInstanceAndTheNextReadMakesAFreshOne) {
  engine::World world;
  CountedManager* first = CountedManager::Instance(world);
  world.Destroy(&first->GetGameObject());
  world.RunFrame(0.016f);
  EXPECT_FALSE(CountedManager::IsValid(world));
  CountedManager* second = CountedManager::Instance(world);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Creations(world), 2);

  CountedManager::Reset(world);
  EXPECT_FALSE(CountedManager::IsValid(world));
}

TEST(ModuleFramework, AfterTheAppEndsNoModuleIsMadeAgain) {
  engine::World world;
  CountedManager* first = CountedManager::Instance(world);
  world.Quit();
  world.DestroyImmediate(&first->GetGameObject());
  EXPECT_EQ(CountedManager::Instance(world), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<CountedManager>().size(), 0u);

  // Also for a module that had no object when the end was announced.
  engine::World other;
  other.Quit();
  EXPECT_EQ(CountedManager::Instance(other), nullptr);
}

TEST(ModuleFramework, PlainSingletonFindsAComponentPlacedInTheScene) {
  engine::World world;
  EXPECT_EQ(PlacedManager::Instance(world), nullptr);
  PlacedManager* placed = world.CreateGameObject("placed")->AddComponent<PlacedManager>();
  EXPECT_FALSE(PlacedManager::IsValid(world));
  EXPECT_EQ(PlacedManager::Instance(world), placed);
  EXPECT_TRUE(PlacedManager::IsValid(world));
  PlacedManager::Clear(world);
  EXPECT_FALSE(PlacedManager::IsValid(world));
}

TEST(ModuleFramework, RegionIsNoManagerAndIsMadeAgainAfterItsSceneUnloads) {
  engine::World world;
  Region* first = Region::Instance(world);
  ASSERT_NE(first, nullptr);
  world.RegisterScene("next", [](engine::World&, engine::Scene&) {});
  world.LoadScene("next");
  Region* second = Region::Instance(world);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Region>().size(), 1u);
  EXPECT_EQ(second->GetGameObject().GetScene(), world.ActiveScene());
}

TEST(ModuleFramework, AutoLoadedManagerIsCopiedFromItsTemplate) {
  engine::World world;
  EXPECT_EQ(LoadedManager::Instance(world), nullptr);  // no template yet

  world.RegisterTemplate("Orvo.Testing.LoadedManager", [](engine::GameObject&) {});
  EXPECT_EQ(LoadedManager::Instance(world), nullptr);  // a template without the component
  EXPECT_EQ(world.ObjectCount(), 0u);

  world.RegisterTemplate("Orvo.Testing.LoadedManager",
                         [](engine::GameObject& root) { root.AddComponent<LoadedManager>(); });
  LoadedManager* loaded = LoadedManager::Instance(world);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Name(), "Orvo.Testing.LoadedManager");
  EXPECT_EQ(LoadedManager::Instance(world), loaded);
}

TEST(ModuleFramework, AsynchronousLoadStoresTheCopyAfterAFrame) {
  engine::World world;
  world.RegisterTemplate("Orvo.Testing.LoadedManager",
                         [](engine::GameObject& root) { root.AddComponent<LoadedManager>(); });
  auto* host = world.CreateGameObject("host")->AddComponent<PlacedManager>();
  host->StartRoutine(LoadedManager::CreateAsync(world));
  EXPECT_FALSE(LoadedManager::IsValid(world));
  world.RunFrame(0.016f);
  EXPECT_TRUE(LoadedManager::IsValid(world));
}

// Settings assets.

struct SampleData : ModuleData {
  static constexpr const char* kTypeName = "SampleData";
  std::string origin;
  static SampleData FromJson(const core::Json& object) {
    SampleData data;
    data.origin = core::Get<std::string>(object, "origin");
    return data;
  }
};

TEST(ModuleData, PhonesPreferTheirSuffixedAssetOtherPlatformsThePlainOne) {
  struct Case {
    engine::RuntimePlatform platform;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {engine::RuntimePlatform::kAndroid, "android"},
      {engine::RuntimePlatform::kIos,     "ios"},
      {engine::RuntimePlatform::kDesktop, "plain"},
      {engine::RuntimePlatform::kServer,  "plain"},
  };
  // clang-format on
  for (const Case& c : cases) {
    engine::World world(On(c.platform));
    ModuleResources& resources = ModuleResources::Of(world);
    resources.SetText("SampleData", R"({"origin":"plain"})");
    resources.SetText("SampleData_Android", R"({"origin":"android"})");
    resources.SetText("SampleData_iOS", R"({"origin":"ios"})");
    const std::shared_ptr<SampleData> data = ModuleData::Load<SampleData>(world);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->origin, c.expected);
  }
}

TEST(ModuleData, PhoneWithoutItsVariantFallsBackToThePlainAsset) {
  engine::World world(On(engine::RuntimePlatform::kAndroid));
  ModuleResources::Of(world).SetText("SampleData", R"({"origin":"plain"})");
  EXPECT_EQ(ModuleData::Load<SampleData>(world)->origin, "plain");
  EXPECT_FALSE(SampleData().ConfigObject().has_value());
}

TEST(ModuleData, DataIsLoadedOnceAndAMissingAssetIsTriedAgain) {
  engine::World world;
  ModuleResources& resources = ModuleResources::Of(world);
  EXPECT_EQ(ModuleSettings<SampleData>::Data(world), nullptr);
  resources.SetText("SampleData", R"({"origin":"plain"})");
  const SampleData* data = ModuleSettings<SampleData>::Data(world);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(ModuleSettings<SampleData>::Data(world), data);
  EXPECT_EQ(resources.LoadCount(), 1);
}

TEST(ModuleData, MalformedAssetsCountAsMissingWithAWarning) {
  for (const char* text : {"not json", "[1]", R"({"origin":[]})"}) {
    engine::World world;
    ModuleResources::Of(world).SetText("SampleData", text);
    EXPECT_EQ(ModuleData::Load<SampleData>(world), nullptr) << text;
    EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kWarning, "Settings asset SampleData")) << text;
  }
}

}  // namespace
}  // namespace services
