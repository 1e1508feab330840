// The item art factories and the character and skin loaders over packed
// bundles: the built-in ones read from the shipped-files folder, the remote
// ones downloaded from a loopback content host that can fail a bundle or
// hold its answer until released. Game time passes only through RunFrame;
// real time only for socket I/O, waited for by polling with a bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/asset_bundle_library_test_support.h"
#include "assets/bundles/bundle_packer.h"
#include "assets/items/asset_promise_composite.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/item_assets_test_support.h"
#include "assets/items/item_attribute_test_support.h"
#include "assets/items/loader_view_test_support.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "core/async_loader.h"
#include "core/atomic_file.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/net/http_client.h"
#include "platform/net/http_server_test_support.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
using gameplay_data::ItemConfigCollection;

// Bound on the frames RunUntil runs before it fails the test. At the default step of 0.016 s, 3000
// frames are 48 s of game time.
constexpr int kMaxPolls = 3000;
// The strings whose art sits in the string-shared bundle, so racquets that use them need no
// download.
constexpr const char* kRookie = ItemConfigCollection::ROOKIE_STRING_ID;

// The redirect object under /redirect/..., the packed files under /storage/: a name in `failing` answers 404, one
// in `held` waits for Release. Every bundle GET is recorded in order.
class ContentHost {
 public:
  // The handlers capture this and run while the test goes on, so the state they touch is guarded
  // by mutex_. They ask server_ for its address when a request comes, by which time it has been
  // built.
  explicit ContentHost(fs::path files)
      : files_(std::move(files)), server_([this](httplib::Server& s) {
          // The storage location travels in a response header, not in a body. Requests here are
          // not recorded, so finding the location leaves Gets empty.
          s.Get(R"(/redirect/.*)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_header("x-amz-meta-assetbundle-url", server_.Url("/storage"));
          });
          s.Get(R"(/storage/([\w.]+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1];
            std::unique_lock<std::mutex> lock(mutex_);
            // Recorded before the wait and before the outcome is known, so Gets counts held and
            // failed attempts as well as served ones.
            gets_.push_back(name);
            // Waiting gives the mutex up, so the test can still call Hold, Release or Gets while a
            // request hangs. After five seconds the request is answered as if released, so a
            // forgotten hold cannot hang a run.
            released_.wait_for(lock, std::chrono::seconds(5), [&] { return held_.count(name) == 0; });
            // Looked at after the wait, so a Fail made while the request was held still decides
            // its answer.
            if (failing_.count(name) != 0 || !fs::exists(files_ / name)) {
              res.status = 404;
              return;
            }
            res.set_content(core::ReadWholeFile(files_ / name).value_or(""), "application/octet-stream");
          });
        }) {}
  // Wakes handlers that still wait on a held name, so that they can finish when server_ is torn
  // down. The lock is given up at the end of this body, before the members are destroyed, and the
  // woken handlers need it to go on.
  ~ContentHost() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.clear();
    released_.notify_all();
  }

  void Fail(const std::string& name, bool fail = true) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The casts to void give both branches one type, as insert and erase return different ones.
    fail ? (void)failing_.insert(name) : (void)failing_.erase(name);
  }
  void Hold(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.insert(name);
  }
  void Release(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.erase(name);
    // Handlers waiting for different names share one condition variable, so all are woken and each
    // checks its own name again.
    released_.notify_all();
  }
  std::vector<std::string> Gets() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy made under the lock, so the caller can compare it while further requests
    // arrive.
    return gets_;
  }
  std::string Url(const std::string& path) const { return server_.Url(path); }

 private:
  const fs::path files_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::set<std::string> failing_;
  std::set<std::string> held_;
  std::vector<std::string> gets_;
  // Declared last, so it is built after the state its handlers use and destroyed before it.
  net_testing::LoopbackHttpServer server_;
};

// The component content puts on a character template.
class FakeCustomization final : public engine::Component, public ICharacterCustomization {
 public:
  // The part the tests read back: they recognise an assembled character by the name of this
  // object. The animator, gizmo and bones are left empty.
  engine::GameObject& sceneObject() override { return GetGameObject(); }
  engine::Transform& transform() override { return GetGameObject().GetTransform(); }
  ui::Animator* animator() override { return nullptr; }
  engine::Transform* headGizmo() override { return nullptr; }
  const std::map<std::string, engine::Transform*>& bones() override { return bones_; }
  float UIHeightAdjust() override { return 0.0f; }
  void SetVisible(bool) override {}
  void ForceAlphaOne() override {}
  void ToggleShadow(bool) override {}
  void ToggleStringVFX(bool) override {}
  void ScanForBones() override {}

 private:
  std::map<std::string, engine::Transform*> bones_;
};

// Bundles shipped with the game. What they leave out matters too: there is no villain_model, no
// missing_camera in the cosmetics bundle and no broken_mat or late_mat among the shared materials,
// and tests depend on those gaps.
core::Json BuiltinBundles() {
  return core::Json::parse(R"json({
    "manifest": "assetbundlecollection.json",
    "bundles": [
      {"name": "viewsassetbundle",
       "sprites": [{"name": "hero_sprite"}, {"name": "hero_card"}, {"name": "villain_sprite"}, {"name": "hero_large"},
                   {"name": "hero_end"}, {"name": "coach_sprite"}, {"name": "default_skins"},
                   {"name": "armband_tex", "texture": "armband_tex", "textureWidth": 64, "textureHeight": 32}],
       "materials": [{"name": "coach_mat"}, {"name": "grip_mat"}],
       "templates": [{"name": "frame_a", "builder": "FrameA"}, {"name": "frame_c", "builder": "FrameC"},
                     {"name": "coach_mesh", "builder": "RacketMesh"}, {"name": "grip_mesh", "builder": "GripMesh"},
                     {"name": "shoes_mesh", "builder": "ShoesMesh"}]},
      {"name": "stringsharedassetbundle",
       "materials": [{"name": "RacketsStrings-Rookie"}, {"name": "pro_mat"}],
       "templates": [{"name": "empty_vfxCustomization", "builder": "EmptyVfx"}]},
      {"name": "stringlowresiconspritesassetbundle", "sprites": [{"name": "pro_icon_low"}]},
      {"name": "cosmeticsassetbundle",
       "records": [{"name": "hero_menu", "text": "{\"states\":[\"Idle\"]}"}, {"name": "hero_game", "text": "{}"}],
       "templates": [{"name": "hero_model", "builder": "HeroModel"}, {"name": "hero_camera", "builder": "HeroCamera"},
                     {"name": "ninja_camera", "builder": "NinjaCamera"},
                     {"name": "CharacterLoader", "builder": "CharacterLoaderView"},
                     {"name": "SpriteLoader", "builder": "SkinSpriteLoaderView"},
                     {"name": "extra_button", "builder": "ExtraButton"}]}]})json");
}

// Bundles that have to be downloaded. Each strings bundle serves another path: strings_pro
// arrives, strings_broken is made to fail and strings_late is held back. No bundle called nowhere
// is listed, here or among the built-in ones.
core::Json RemoteBundles() {
  return core::Json::parse(R"json({
    "manifest": "remoteassetbundlecollection.json",
    "bundles": [
      {"name": "skinspritesassetbundle", "sprites": [{"name": "ninja_sprite"}, {"name": "cloak_sprite"}]},
      {"name": "skin_ninja", "records": [{"name": "ninja_menu", "text": "{}"}],
       "templates": [{"name": "ninja_model", "builder": "NinjaModel"}]},
      {"name": "skin_cloak", "templates": [{"name": "cloak_model", "builder": "CloakModel"}]},
      {"name": "strings_pro", "sprites": [{"name": "pro_icon"}, {"name": "pro_persp"}],
       "templates": [{"name": "pro_vfx", "builder": "ProVfx"}]},
      {"name": "strings_broken", "sprites": [{"name": "broken_persp"}]},
      {"name": "strings_late", "templates": [{"name": "late_vfx", "builder": "ProVfx"}]}]})json");
}

// The order of the entries counts, since the stand-by racquet takes the first starter in catalogue
// order. The strings broken and lost have visual records but no entry here, so tests reach them
// through the basic factory, by identifier.
core::Json Catalogue() {
  // coach_b has upgrades, so coach_a is the first starter Coach.
  return core::Json::parse(std::string(R"json({"hash": "h", "content": {
    "hero": {"metagame": {"rarity": 0, "type": 0, "category": 3, "upgrades": []}, "physics": [{}]},
    "villain": {"metagame": {"rarity": 0, "type": 0, "category": 3, "upgrades": []}, "physics": [{}]},
    "coach_b": {"metagame": {"rarity": 0, "type": 1, "category": 3, "upgrades": [{"quantity": 1, "softCost": 1}]},
                "physics": [{}]},
    "coach_a": {"metagame": {"rarity": 0, "type": 1, "category": 3, "upgrades": []}, "physics": [{}]},
    "coach_c": {"metagame": {"rarity": 0, "type": 1, "category": 3, "upgrades": []}, "physics": [{}]},
    "pad_a": {"metagame": {"rarity": 0, "type": 3, "category": 3, "upgrades": []}, "physics": [{}]},
    "glasses": {"metagame": {"rarity": 0, "type": 2, "category": 3, "upgrades": []}, "physics": [{}]},
    "band": {"metagame": {"rarity": 0, "type": 4, "category": 3, "upgrades": []}, "physics": [{}]},
    "diet_a": {"metagame": {"rarity": 0, "type": 5, "category": 3, "upgrades": []}, "physics": [{}]},
    "late": {"metagame": {"rarity": 0, "type": 7, "category": 4, "upgrades": []}, "physics": [{}]},
    "pro": {"metagame": {"rarity": 0, "type": 7, "category": 4, "upgrades": []}, "physics": [{}]},
    ")json") + kRookie + R"json(": {"metagame": {"rarity": 0, "type": 7, "category": 4, "upgrades": []},
                                    "physics": [{}]}}})json");
}

// Fills the fields shared by the item kinds. The name key comes from the identifier: hero gets
// hero_name, which the fake localization shows as T:hero_name.
template <typename T>
std::shared_ptr<T> Record(const std::string& id, const std::string& sprite = "") {
  auto record = std::make_shared<T>();
  record->_itemId = id;
  record->_itemNameKey = id + "_name";
  record->_itemSpriteAssetName = sprite;
  return record;
}

// Visual records for the items, with some deliberately incomplete. The villain has no card sprite
// and names a template that is in no bundle, which gives the tests a character without a card or a
// 3D model.
std::shared_ptr<BuiltinItemAssetsCollection> Records() {
  auto c = std::make_shared<BuiltinItemAssetsCollection>();
  auto hero = Record<CharacterItemAsset>("hero", "hero_sprite");
  hero->_characterCardSpriteAssetName = "hero_card";
  hero->_characterLargeSpriteAssetName = "hero_large";
  hero->_endGameSpriteAssetName = "hero_end";
  hero->_templateAssetName = "hero_model";
  hero->_victoryCameraTemplateName = "hero_camera";
  hero->_gameplayAnimatorName = "hero_game";
  hero->_menuAnimatorName = "hero_menu";
  hero->_characterPlayStyleKey = "hero_style";
  hero->_isFemale = true;
  hero->_age = 24;
  auto villain = Record<CharacterItemAsset>("villain", "villain_sprite");
  villain->_templateAssetName = "villain_model";
  c->_characters = {hero, villain};
  for (const char* id : {"coach_a", "coach_b", "coach_c"}) {
    auto coach = Record<RacquetItemAsset>(id, "coach_sprite");
    // Coach_c has a frame of its own, so a racquet's object name tells whether coach_c or one of
    // the other two was used.
    coach->_racquetFrameAssetName = std::string(id) == "coach_c" ? "frame_c" : "frame_a";
    coach->_materialAssetName = "coach_mat";
    coach->_racketMeshAssetName = "coach_mesh";
    c->_racquets.push_back(coach);
  }
  auto pad = Record<GripItemAsset>("pad_a");
  pad->_materialAssetName = "grip_mat";
  pad->_meshAssetName = "grip_mesh";
  c->_grips = {pad};
  auto glasses = Record<ShoesItemAsset>("glasses");
  glasses->_meshAssetName = "shoes_mesh";
  c->_shoes = {glasses};
  auto band = Record<WristbandItemAsset>("band");
  band->_armbandTextureName = "armband_tex";
  c->_wristbands = {band};
  c->_diets = {Record<ItemAsset>("diet_a")};
  // Derives the asset names from the identifier: pro gives pro_vfx, pro_mat, pro_icon,
  // pro_icon_low and pro_persp. The records below replace the names for which no such asset was
  // packed but a test needs one.
  auto strings = [](const std::string& id, const std::string& bundle) {
    auto s = Record<StringsItemAsset>(id);
    s->_itemAssetBundleName = bundle;
    s->_vfxAssetName = id + "_vfx";
    s->_materialAssetName = id + "_mat";
    s->_itemIconSpriteAssetName = id + "_icon";
    s->_itemIconSpriteLowResAssetName = id + "_icon_low";
    s->_itemIconPerspectiveSpriteAssetName = id + "_persp";
    return s;
  };
  // These strings live in a bundle that is loaded at start-up. The empty perspective name stands
  // for "no such picture", and the order of 5 is there to show that the purchase order does not
  // use it.
  auto rookie = strings(kRookie, "stringsharedassetbundle");
  rookie->_vfxAssetName = "empty_vfxCustomization";
  rookie->_materialAssetName = "RacketsStrings-Rookie";
  rookie->_itemIconPerspectiveSpriteAssetName = "";
  rookie->_order = 5;
  auto broken = strings("broken", "strings_broken");
  // Borrows the material of pro, so that a racquet with these strings lacks nothing but the
  // download that fails.
  broken->_materialAssetName = "pro_mat";
  auto pro = strings("pro", "strings_pro");
  pro->_order = 7;
  // The strings lost point at a bundle that no collection lists, which is an error at the moment
  // of asking and not a failed download.
  c->_strings = {rookie, pro, broken, strings("late", "strings_late"), strings("lost", "nowhere")};
  return c;
}

// Two skins that differ in what they bring. The ninja has its own menu controller, victory camera
// and extra button; the cloak has a model and a picture but must fall back to the character for
// the rest.
SkinAssetsCollection Skins() {
  SkinAssetsCollection skins;
  auto skin = [](const std::string& id, const std::string& bundle) {
    auto s = std::make_shared<SkinAsset>();
    s->_skinId = id;
    s->_skinNameKey = id + "_name";
    s->_skinSpriteAssetName = id + "_sprite";
    s->_skinTemplateAssetName = id + "_model";
    s->_skinAssetBundleName = bundle;
    return s;
  };
  auto ninja = skin("ninja", "skin_ninja");
  ninja->_skinMenuAnimatorControllerName = "ninja_menu";
  ninja->_skinVictoryCameraName = "ninja_camera";
  ninja->_skinExtraButtonTemplateAssetName = "extra_button";
  // No menu controller, and a victory camera the skins bundle lacks.
  auto cloak = skin("cloak", "skin_cloak");
  cloak->_skinVictoryCameraName = "missing_camera";
  skins._cosmeticAssets = {ninja, cloak};
  skins._characterLoaderTemplateAssetName = "CharacterLoader";
  skins._offerCharacterLoaderTemplateAssetName = "CharacterLoader";
  // Pictures of the skins share one bundle, apart from the bundles that hold the models, so a
  // skin's picture can be present while its model is not, and the other way round.
  skins._spritesBundleName = "skinspritesassetbundle";
  skins._spriteLoaderTemplateAssetName = "SpriteLoader";
  return skins;
}

// Both overloads turn a missing asset into an empty string, so one comparison checks presence and
// identity, and a missing asset fails the test instead of crashing it.
std::string NameOf(const GameObjectAsset& object) { return object ? object->Name() : ""; }
std::string NameOf(const SpriteAsset& sprite) { return sprite ? sprite->name : ""; }

// Builds the whole chain for a test: packed bundles on disk, a host that serves the remote ones, a
// world, the asset library and both factories on top. When a test body starts, the essential
// bundles are loaded and the storage location is known, but no remote bundle has been requested.
class ItemArtTest : public ::testing::Test {
 protected:
  ItemArtTest() {
    // The folder carries the test's name, so different tests do not share files. Leftovers of an
    // earlier run are removed first, since an old cache would make a download look unnecessary.
    root_ = fs::temp_directory_path() /
            ("dp_item_art_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    // The built-in bundles go where the world looks for shipped files, and the remote ones go to
    // the folder the content host serves. The remote entries are kept in remote_, where tests look
    // up the expected sizes.
    EXPECT_EQ(PackBundles(BuiltinBundles(), root_, root_ / "streaming").Error, "");
    const PackResult remote = PackBundles(RemoteBundles(), root_, root_ / "storage");
    EXPECT_EQ(remote.Error, "");
    remote_ = std::make_shared<AssetBundleCollection>(remote.Entries);
    host_ = std::make_unique<ContentHost>(root_ / "storage");

    engine::WorldOptions options;
    options.streaming_assets = root_ / "streaming";
    options.cache = root_ / "cache";
    world_ = std::make_unique<engine::World>(options);
    RegisterTemplates();
    AssetBundleLibraryOptions library_options;
    library_options.BundleRedirectUrl = host_->Url("/redirect/{0}/{1}");
    library_options.Platform = "android";
    library_options.BuildNumber = "417";
    // The host's own address has to be listed as an allowed storage origin, because the redirect
    // sends the library there.
    library_options.UrlRequesterSettings.AllowedStorageOrigins = {host_->Url("")};
    library_ = AssetBundleLibraryFactory::Create(
        *world_, std::make_shared<core::AsyncLoader>(std::make_shared<core::WorldLoadPlatform>(*world_)),
        library_options, core::CoroutineWrapper(*world_, "CoroutineWrapper"), http_);
    // An optional tells "not answered yet" from "answered false". RunUntil waits for an answer,
    // and the check after it wants that answer to be true.
    std::optional<bool> loaded;
    library_->LoadEssentials([&loaded](bool ok) { loaded = ok; });
    RunUntil([&] { return loaded.has_value(); });
    EXPECT_EQ(loaded, std::optional<bool>(true));
    std::optional<bool> set_up;
    library_->SetupRemoteAssetBundleCollection(remote_, [&set_up](bool ok) { set_up = ok; });
    RunUntil([&] { return set_up.has_value(); });
    // The client knows the storage location before any bundle is asked for.
    bool discovered = false;
    library_->GetBundlesStorageUrl([&discovered](const std::string&) { discovered = true; }, nullptr);
    RunUntil([&] { return discovered; });

    // The order is fixed by dependence: the basic factory takes two bundles that LoadEssentials
    // has brought in, as well as the repository, and the item factory takes the basic one.
    repository_ = std::make_unique<ItemAssetRepository>(Records());
    catalogue_.UpdateConfig(Catalogue());
    basic_ = std::make_unique<BasicItemAssetsFactory>(*world_, *library_, library_->BundleItemAssets(),
                                                      library_->BundleStringSharedAssets(), *repository_, skins_,
                                                      localization_);
    factory_ = std::make_unique<ItemAssetsFactory>(*world_, *library_, *basic_, *repository_, catalogue_, skins_);
  }
  // Takes things down in the reverse of their dependence: the factories refer to the library and
  // the world, and the library was created on the world. The folder goes last, once nothing serves
  // or reads its files.
  ~ItemArtTest() override {
    factory_.reset();
    basic_.reset();
    library_.reset();
    world_.reset();
    http_.reset();  // closes its kept-alive connections, so the server stops at once
    host_.reset();
    fs::remove_all(root_);
  }

  void RegisterTemplates() {
    // These builders add nothing, because the tests recognise such objects by name alone.
    for (const char* name : {"FrameA", "FrameC", "RacketMesh", "GripMesh", "ShoesMesh", "EmptyVfx", "ProVfx",
                             "HeroCamera", "NinjaCamera", "ExtraButton"}) {
      world_->RegisterTemplate(name, [](engine::GameObject&) {});
    }
    for (const char* name : {"HeroModel", "NinjaModel", "CloakModel"}) {
      // Character models also get the customization component, through which the assembled
      // character is handed back to the caller.
      world_->RegisterTemplate(name, [](engine::GameObject& root) { root.AddComponent<FakeCustomization>(); });
    }
    testing::RegisterLoaderViewTemplates(*world_);
  }
  void Frame(float dt = 0.016f) {
    // The network is polled before the frame runs, so an answer that has just arrived can be acted
    // on in the same frame.
    http_->PollFor(10);
    world_->RunFrame(dt);
  }
  // The condition is tested before each frame, so one that already holds costs no game time. On
  // failure the ASSERT leaves just this helper, and the calling test goes on to its next line with
  // the failure recorded.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxPolls && !done(); ++i) Frame();
    ASSERT_TRUE(done());
  }
  // Runs `seconds` of game time in half-second frames.
  void RunFor(float seconds) {
    // Frames are whole half seconds, so the time run is rounded up: 1.2 s takes three frames, or
    // 1.5 s.
    for (float t = 0.0f; t < seconds; t += 0.5f) Frame(0.5f);
  }
  // Loads the bundle now (for "already on the device").
  void Fetch(const std::string& name) {
    // The callback ends the wait whatever it is given, so a failed load returns from here too.
    // Tests see the outcome from Loaded or from the art they ask for next.
    bool done = false;
    library_->LoadAssetBundle(name, [&done](const AssetBundleWrapperPtr&) { done = true; });
    RunUntil([&] { return done; });
  }
  bool Loaded(const std::string& name) const { return library_->GetLoadedAssetBundleWrapper(name) != nullptr; }

  fs::path root_;
  std::shared_ptr<AssetBundleCollection> remote_;
  std::unique_ptr<ContentHost> host_;
  std::shared_ptr<net::CurlHttpClient> http_ = std::make_shared<net::CurlHttpClient>();
  std::unique_ptr<engine::World> world_;
  std::shared_ptr<AssetBundleLibrary> library_;
  testing::LogRecorder log_;
  testing::FakeLocalization localization_;
  std::unique_ptr<ItemAssetRepository> repository_;
  ItemConfigCollection catalogue_;
  // Filled before the constructor body runs. The basic and item factories are both given this one
  // collection.
  SkinAssetsCollection skins_ = Skins();
  std::unique_ptr<BasicItemAssetsFactory> basic_;
  std::unique_ptr<ItemAssetsFactory> factory_;
};

// ---- Basic factory: built-in art ----

TEST_F(ItemArtTest, BuiltInArtComesAtOnceAndPromisesOnLoadedBundlesHaveCompleted) {
  // The views bundle is loaded at start-up, so the promise has completed before a single frame has
  // run.
  const SpritePromisePtr sprite = basic_->GetItemSprite("hero");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->HasCompleted());
  EXPECT_EQ(NameOf(sprite->AssetOrDefault()), "hero_sprite");
  EXPECT_EQ(basic_->GetItemName("hero"), "T:hero_name");
  EXPECT_EQ(basic_->GetCharacterPlayStyle("hero"), "T:hero_style");
  EXPECT_TRUE(basic_->CharacterIsFemale("hero"));
  EXPECT_EQ(basic_->GetCharacterAge("hero"), 24);
  EXPECT_EQ(NameOf(basic_->GetCharacterSprite("hero")), "hero_end");
  EXPECT_EQ(NameOf(basic_->GetCharacterItemLargeSprite("hero")), "hero_large");
  EXPECT_EQ(NameOf(basic_->GetShoesMesh("glasses")), "ShoesMesh");
  EXPECT_EQ(basic_->GetArmbandTexture("band"), (engine::Texture{"armband_tex", 64, 32}));

  // Materials are new copies of the bundle's; the string-shared bundle is loaded, so its promise has completed.
  const engine::MaterialPtr material = basic_->GetStringsMaterial("pro");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->Name(), "pro_mat");
  // A different pointer from the bundle's material shows that the caller got a copy, which it can
  // change without altering the bundle's own.
  EXPECT_NE(material, *library_->BundleStringSharedAssets()->LoadAsset<engine::MaterialPtr>("pro_mat"));
  const auto async_material = basic_->GetStringsMaterialAsync("pro");
  EXPECT_TRUE(async_material->HasCompleted());
  EXPECT_EQ(async_material->AssetOrDefault()->Name(), "pro_mat");
}

TEST_F(ItemArtTest, TheFactoryHostsItsWatchesOnAnObjectKeptAcrossSceneChanges) {
  world_->RegisterScene("Next", [](engine::World&, engine::Scene&) {});
  // A scene change would clear away an ordinary object. If the host object went with it, racquets
  // still waiting for their strings would lose the routine that completes them.
  world_->LoadScene("Next");
  EXPECT_NE(world_->Find(BasicItemAssetsFactory::kRoutineHostName), nullptr);
}

TEST_F(ItemArtTest, OnlyTheLoadingOperationsStartALoad) {
  // Empty sprite names give no promise; the icon falls back to the low-resolution bundle.
  EXPECT_EQ(basic_->GetItemBackground("hero"), nullptr);
  // The strings' perspective name is empty, which means there is nothing to ask for. That is
  // different from a name whose bundle still has to be downloaded.
  EXPECT_EQ(basic_->GetStringIconPerspectiveSprite(kRookie), nullptr);
  EXPECT_EQ(NameOf(basic_->GetStringIconSprite("pro")), "pro_icon_low");
  // The record's order is 5, yet for purchase these strings sort behind the others. The strings
  // pro keep their own 7.
  EXPECT_EQ(basic_->GetStringOrderForPurchase(kRookie), INT32_MAX);
  EXPECT_EQ(basic_->GetStringOrderForPurchase("pro"), 7);
  EXPECT_EQ(factory_->GetStringOrderForPurchase(kRookie), INT32_MAX);
  EXPECT_EQ(factory_->GetStringOrder("pro"), 7);
  // Gives a download started by mistake twenty frames to reach the host, so that the empty list
  // below means something.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_TRUE(host_->Gets().empty());
  EXPECT_FALSE(Loaded("strings_pro"));

  // Once the strings' own bundle is in, the icon is its own.
  Fetch("strings_pro");
  // The same call now answers with another picture: the strings' own bundle is preferred to the
  // low-resolution one as soon as it is loaded.
  EXPECT_EQ(NameOf(basic_->GetStringIconSprite("pro")), "pro_icon");
}

TEST_F(ItemArtTest, AnUnknownBundleIsLoggedAndGoesOnToTheCaller) {
  // The exception comes out of the call itself, not later through a promise, and both ways of
  // asking leave a line in the log first.
  EXPECT_THROW(basic_->GetStringIconPerspectiveSprite("lost"), BundleNotFoundException);
  EXPECT_THROW(basic_->DownloadItemAssetBundle("lost"), BundleNotFoundException);
  EXPECT_EQ(
      log_.Templates(),
      (std::vector<std::string>{"Could not load asset lost_persp from bundle nowhere - Asset bundle not found: nowhere",
                                "Could not download bundle nowhere - Asset bundle not found: nowhere"}));
}

TEST_F(ItemArtTest, MissingRecordsGiveEmptyValues) {
  EXPECT_EQ(basic_->GetItemSprite("nobody"), nullptr);
  EXPECT_EQ(basic_->GetItemName("nobody"), "");
  EXPECT_EQ(basic_->GetRacketMeshAsync("nobody", "pad_a", "pro"), nullptr);
  EXPECT_EQ(basic_->GetSkinSprite("nobody"), nullptr);
  // An identifier without a record gives empty values, but coach_a has a record of another kind.
  // Asking for it as a character is a caller's mistake and throws.
  EXPECT_THROW(basic_->GetCharacterItemAsset("coach_a"), InvalidItemAssetCastError);
}

// ---- Basic factory: downloads ----

TEST_F(ItemArtTest, SkinSpriteStandsInWhileItDownloadsReportsProgressAndCompletes) {
  host_->Hold("skinspritesassetbundle");
  const SpritePromisePtr promise = basic_->GetSkinSprite("ninja");
  EXPECT_EQ(NameOf(promise->AssetOrDefault()), "default_skins");
  int reports = 0;
  promise->OnDownloadProgress([&reports, this](const IDownloadProgress& p) {
    ++reports;
    EXPECT_EQ(p.GetSizeInBytes(), (*remote_)["skinspritesassetbundle"].Size);
  });
  // Three reports while the host still holds the bundle show that reporting repeats during the
  // wait. The size comes from the collection, so it is known before the download ends.
  RunUntil([&] { return reports >= 3; });
  EXPECT_FALSE(promise->HasCompleted());
  host_->Release("skinspritesassetbundle");
  RunUntil([&] { return promise->HasCompleted(); });
  EXPECT_EQ(NameOf(promise->AssetOrDefault()), "ninja_sprite");
}

TEST_F(ItemArtTest, AFailedDownloadLetsEveryWaiterGo) {
  host_->Fail("strings_broken");
  // Records the order of present and dismiss, to prove that the loader is taken away even though
  // no picture came.
  struct Loader final : IDownloadProgressLoaderView {
    void Present() override { calls.push_back("present"); }
    void Dismiss() override { calls.push_back("dismiss"); }
    void OnDownloadProgressChanged(const IDownloadProgress&) override {}
    void OnDownloadCompleted() override {}
    void OnDownloadNotFound() override {}
    std::vector<std::string> calls;
  };
  auto loader = std::make_shared<Loader>();
  ui::Image* image = world_->CreateGameObject("Icon")->AddComponent<ui::Image>();
  image->SetSprite(engine::Sprite::Named("old"));
  SpritePromiseImageWrapper wrapper(image, loader);
  const SpritePromisePtr promise = basic_->GetStringIconPerspectiveSprite("broken");
  wrapper.SetSprite(promise);
  // The image is switched off while the promise is open, so the old picture does not stay on show
  // as if it belonged to the new item.
  EXPECT_FALSE(image->Enabled());
  std::vector<bool> observed;
  promise->OnComplete([&observed](const SpriteAsset& s) { observed.push_back(s.has_value()); });
  RunUntil([&] { return !observed.empty(); });
  EXPECT_EQ(observed, std::vector<bool>{false});
  // Failure and completion are kept apart: the OnComplete observer is called with no sprite, yet
  // HasCompleted stays false. Code that waits for HasCompleted alone would wait on.
  EXPECT_FALSE(promise->HasCompleted());
  EXPECT_TRUE(image->Enabled());
  // The image comes back without a sprite; the picture set before is not restored.
  EXPECT_EQ(image->GetSprite(), std::nullopt);
  // The first dismiss is SetPromise detaching from no promise.
  EXPECT_EQ(loader->calls, (std::vector<std::string>{"dismiss", "present", "dismiss"}));
}

TEST_F(ItemArtTest, DownloadSkinAssetBundleAsksForTheSkinsBundleFirst) {
  testing::TableAssetBundleLibrary table;
  // The table library just writes down what it is asked for, and the two null bundles are not
  // needed, as this test does nothing but request downloads. The skin's own bundle comes before
  // the shared pictures, so the model is first in line.
  BasicItemAssetsFactory basic(*world_, table, nullptr, nullptr, *repository_, skins_, localization_);
  basic.DownloadSkinAssetBundle("ninja");
  EXPECT_EQ(table.load_requests, (std::vector<std::string>{"skin_ninja", "skinspritesassetbundle"}));
}

// ---- Racquets ----

TEST_F(ItemArtTest, ARacquetOverLoadedStringsIsTheFrameAtOnceAndLeavesNoParts) {
  const auto racket = basic_->GetRacketMeshAsync("coach_a", "pad_a", kRookie);
  // With the strings' bundle loaded there is nothing to wait for, so the promise has completed on
  // return. The parts built on the way must be gone one frame later; otherwise they would be left
  // standing in the scene.
  ASSERT_TRUE(racket->HasCompleted());
  EXPECT_EQ(NameOf(racket->AssetOrDefault()), "FrameA");
  EXPECT_EQ(NameOf(basic_->GetRacketMeshOrDefault("coach_c", "pad_a", kRookie)), "FrameC");
  Frame();
  for (const char* part : {"RacketMesh", "GripMesh", "EmptyVfx"}) EXPECT_EQ(world_->Find(part), nullptr) << part;
}

TEST_F(ItemArtTest, ARacquetWaitsForItsStringsWithinTheWatch) {
  // A failed download lets the watch go at once, with a frame.
  host_->Fail("strings_broken");
  const auto failed = basic_->GetRacketMeshAsync("coach_a", "pad_a", "broken");
  EXPECT_FALSE(failed->HasCompleted());
  RunUntil([&] { return failed->HasCompleted(); });
  EXPECT_EQ(NameOf(failed->AssetOrDefault()), "FrameA");
  // Under one second of game time shows that the failure itself ended the wait, not the end of the
  // watch.
  EXPECT_LT(world_->GetTime().GameTimeAsDouble(), 1.0);

  const double start = world_->GetTime().GameTimeAsDouble();
  const auto in_time = basic_->GetRacketMeshAsync("coach_a", "pad_a", "pro");
  // The late strings are held back before their racquet is requested, so that one cannot complete
  // from its download while the other one does.
  host_->Hold("strings_late");
  const auto late = basic_->GetRacketMeshAsync("coach_c", "pad_a", "late");
  // The stand-by objects are kept for comparison by identity. Names cannot tell the cases apart,
  // as the finished racquet and its stand-by are both called FrameA.
  const GameObjectAsset in_time_standby = in_time->Default();
  const GameObjectAsset late_standby = late->Default();
  EXPECT_EQ(NameOf(in_time_standby), "FrameA");
  EXPECT_FALSE(in_time->HasCompleted());
  RunUntil([&] { return in_time->HasCompleted(); });
  // Strings that arrive in time lead to a newly assembled racquet, not to the stand-by one.
  EXPECT_NE(in_time->AssetOrDefault(), in_time_standby);
  EXPECT_EQ(NameOf(in_time->AssetOrDefault()), "FrameA");
  EXPECT_FALSE(late->HasCompleted());
  // Strings still missing when the watch ends: the stand-by frame is the racquet.
  ASSERT_LT(world_->GetTime().GameTimeAsDouble() - start, AssetPromiseComposite::monitorCompletionTimeout);
  // Runs the full length of the watch from this point, and so past its end whatever time had gone
  // by before.
  RunFor(AssetPromiseComposite::monitorCompletionTimeout);
  ASSERT_TRUE(late->HasCompleted());
  EXPECT_EQ(late->AssetOrDefault(), late_standby);
  EXPECT_EQ(NameOf(late_standby), "FrameC");
  host_->Release("strings_late");
}

// ---- Item assets factory ----

TEST_F(ItemArtTest, VisualRecordsFollowTheCatalogueTypes) {
  // The set holds two racquets, coach_a and then coach_c, and the later one wins. The diet has no
  // place in the visual set, and the identifier the catalogue does not know is passed over without
  // spoiling the rest.
  const EquippedVisualItemAssets set = factory_->GetVisualItemAssets(
      {"hero", "coach_a", "coach_c", "diet_a", "glasses", "band", "pad_a", "pro", "not_in_catalogue"}, "ninja", false);
  EXPECT_EQ(set.Character->ItemId(), "hero");
  EXPECT_EQ(set.Racquet->ItemId(), "coach_c");
  EXPECT_EQ(set.Grip->ItemId(), "pad_a");
  EXPECT_EQ(set.Shoes->ItemId(), "glasses");
  EXPECT_EQ(set.Wristband->ItemId(), "band");
  EXPECT_EQ(set.Strings->ItemId(), "pro");
  EXPECT_EQ(set.SkinAsset->ItemId(), "ninja");
  EXPECT_TRUE(set.HasArmband() && set.HasShoes() && set.HasRacket());
  // An empty slot of a deck is no item: nothing to look up, nothing logged.
  const std::vector<std::string> before = log_.Templates();
  EXPECT_EQ(factory_->GetVisualItemAssets({"hero", ""}, "ninja", false).Character->ItemId(), "hero");
  EXPECT_EQ(log_.Templates(), before);
  // A skin whose bundle is not on the device is ignored on request.
  EXPECT_EQ(factory_->GetVisualItemAssets({"hero"}, "ninja", true).SkinAsset, nullptr);
  Fetch("skin_ninja");
  EXPECT_NE(factory_->GetVisualItemAssets({"hero"}, "ninja", true).SkinAsset, nullptr);
}

TEST_F(ItemArtTest, CharacterFactsCardsAndStandByRacquet) {
  EXPECT_EQ(NameOf(factory_->GetCharacterCardSprite("hero")), "hero_card");
  // The villain's record has no card name, and its template is in no bundle, so it has neither a
  // card nor a 3D character though the record itself exists.
  EXPECT_EQ(factory_->GetCharacterCardSprite("villain"), std::nullopt);
  EXPECT_TRUE(factory_->HasCharacter3D("hero"));
  EXPECT_FALSE(factory_->HasCharacter3D("villain"));
  EXPECT_EQ(factory_->GetSkinNameKey("ninja"), "ninja_name");
  EXPECT_EQ(NameOf(factory_->GetSkinExtraButton("ninja")), "ExtraButton");
  EXPECT_FALSE(factory_->GetSkinExtraButton("cloak"));
  // The first starter Coach and KneePad in catalogue order: coach_a, whose frame is FrameA.
  EXPECT_EQ(factory_->OfferSet("hero"), (std::vector<std::string>{"hero", "coach_a", "pad_a", kRookie}));
  // The racquet is requested by strings alone, so the coach and the pad come from the same starter
  // choice as in OfferSet.
  EXPECT_EQ(NameOf(factory_->GetDefaultRacketMeshWithString(kRookie)->AssetOrDefault()), "FrameA");
  // The random card comes from the world's seedable source: one seed, one card.
  engine::Random::Of(*world_).InitState(7);
  const SpriteAsset first = factory_->GetRandomCharacterCardSprite();
  engine::Random::Of(*world_).InitState(7);
  EXPECT_EQ(factory_->GetRandomCharacterCardSprite(), first);
}

TEST_F(ItemArtTest, MenuCharactersFromTheDeviceAndTheInertOfferDownloadPath) {
  // The skin's bundle is not loaded yet, so the plain character is shown and no download starts.
  // After Fetch the same request gives the skinned one.
  EXPECT_EQ(NameOf(factory_->GetMenuCharacterWithoutDownload({"hero"}, "ninja")), "HeroModel");
  Fetch("skin_ninja");
  EXPECT_EQ(NameOf(factory_->GetMenuCharacterWithoutDownload({"hero"}, "ninja")), "NinjaModel");
  EXPECT_EQ(NameOf(factory_->AssembleOfferCharacterWithAsset("CloakModel", "hero", "ninja")), "CloakModel");
  ICharacterCustomization* assembled = factory_->AssembleCharacterAfterLoad(std::string("HeroModel"), {});
  ASSERT_NE(assembled, nullptr);
  EXPECT_EQ(assembled->sceneObject().Name(), "HeroModel");

  int calls = 0;
  // Neither callback may run and nothing may be loaded, at once or within the ten frames that
  // follow. Callers cannot count on this call to bring an offer character in.
  EXPECT_EQ(factory_->GetOfferCharacter(
                "hero", "cloak", [&](engine::GameObject*, bool) { ++calls; }, [&](engine::GameObject*) { ++calls; }),
            nullptr);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Loaded("skin_cloak"));
}

TEST_F(ItemArtTest, TheMenuCharacterStandsAtOnceAndItsDownloadedSkinReplacesIt) {
  std::vector<std::string> calls;
  // Writes both callbacks into one list, so that their order can be checked as well as their
  // arguments. The word loading marks that a skinned replacement is still to come.
  const auto ask = [&](const std::vector<std::string>& items, const std::string& skin) {
    return factory_->GetMenuCharacter(
        items, skin,
        [&](ICharacterCustomization* character, bool loading) {
          calls.push_back("default " + (character ? character->sceneObject().Name() : std::string("none")) +
                          (loading ? " loading" : ""));
        },
        [&](const std::string& asset) { calls.push_back("replace " + asset); });
  };
  // No skin: the character alone, no view, no replacement.
  EXPECT_EQ(ask({"hero", "coach_a"}, ""), nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"default HeroModel"});
  // A set without a character answers none.
  calls.clear();
  EXPECT_EQ(ask({"coach_a"}, "ninja"), nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"default none"});
  // A skin still to download: the plain character at once, a view meanwhile, then the skinned asset.
  calls.clear();
  ILoaderView* view = ask({"hero"}, "cloak");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"default HeroModel loading"});
  // A weak reference, because the view is destroyed when its work ends and the plain pointer must
  // not be used after that.
  const engine::Weak<ILoaderView> weak(view);
  RunUntil([&] { return calls.size() == 2; });
  EXPECT_EQ(calls.back(), "replace CloakModel");
  Frame();
  EXPECT_FALSE(weak);
  // On the device now: no view, and the replacement follows.
  calls.clear();
  EXPECT_EQ(ask({"hero"}, "cloak"), nullptr);
  // Even with the skin loaded, the replacement is waited for over frames and not expected on
  // return from the call.
  RunUntil([&] { return calls.size() == 2; });
  EXPECT_EQ(calls, (std::vector<std::string>{"default HeroModel loading", "replace CloakModel"}));
}

// ---- Character loader ----

TEST_F(ItemArtTest, CharacterAssetsFromTheDevice) {
  Fetch("skin_ninja");
  Fetch("skin_cloak");
  // One row for each pairing of skin and place of use. The menu has no victory camera, and a skin
  // changes just the menu controller: in a match the ninja still moves with hero_game.
  struct Case {
    const char* skin;
    bool menu;
    std::string character, camera, controller;
  };
  // clang-format off
  const Case cases[] = {
      {"",      true,  "HeroModel",  "",           "hero_menu"},
      {"",      false, "HeroModel",  "HeroCamera", "hero_game"},
      {"ninja", true,  "NinjaModel", "",           "ninja_menu"},
      {"ninja", false, "NinjaModel", "NinjaCamera", "hero_game"},
      {"cloak", true,  "CloakModel", "",           "hero_menu"},   // no menu controller of its own
      {"cloak", false, "CloakModel", "HeroCamera", "hero_game"},   // its camera is not in the skins bundle
  };
  // clang-format on
  for (const Case& c : cases) {
    // The skin is kept in the set whether or not it is loaded; the two Fetch calls above have put
    // both on the device.
    const EquippedVisualItemAssets set = factory_->GetVisualItemAssets({"hero"}, c.skin, false);
    const CharacterCustomizationAssets loaded = CharacterLoader::LoadCharacterCustomizationWithoutDownload(
        set, *library_, library_->BundleSkinAssets(), c.menu);
    EXPECT_EQ(loaded.characterTemplate.value_or(""), c.character) << c.skin << c.menu;
    EXPECT_EQ(loaded.victoryCameraTemplate.value_or(""), c.camera) << c.skin << c.menu;
    ASSERT_NE(loaded.animatorController, nullptr);
    EXPECT_EQ(loaded.animatorController->Name, c.controller) << c.skin << c.menu;
    // The controller can also be loaded on its own, and both ways must choose the same one,
    // fallbacks included.
    EXPECT_EQ(
        CharacterLoader::LoadCharacterRuntimeAnimatorController(set, *library_, library_->BundleSkinAssets(), c.menu)
            ->Name,
        c.controller);
  }
}

// Adds a way to run the character loader for the hero with a given skin. Each callback leaves a
// line in calls_: the plain character as "default", followed by "skin" if a skin is to come, and
// the skinned one as "loaded".
class CharacterDownloadTest : public ItemArtTest {
 protected:
  ILoaderView* Load(const std::string& skin) {
    return CharacterLoader::LoadCharacterCustomization(
        *world_, factory_->GetVisualItemAssets({"hero"}, skin, false), *library_, library_->BundleSkinAssets(),
        "CharacterLoader", [this](const TemplateField& t) { calls_.push_back("loaded " + t.value_or("none")); },
        [this](const TemplateField& t, bool has_skin) {
          calls_.push_back("default " + t.value_or("none") + (has_skin ? " skin" : ""));
        });
  }
  std::vector<std::string> calls_;
};

TEST_F(CharacterDownloadTest, ThePlainCharacterComesFirstThenTheSkinnedOneOrAView) {
  EXPECT_EQ(Load(""), nullptr);
  EXPECT_EQ(calls_, std::vector<std::string>{"default HeroModel"});
  calls_.clear();

  Fetch("skin_cloak");
  EXPECT_EQ(Load("cloak"), nullptr);
  // No frame runs between the call and this check, so for a skin on the device both callbacks are
  // made before Load returns.
  EXPECT_EQ(calls_, (std::vector<std::string>{"default HeroModel skin", "loaded CloakModel"}));
  calls_.clear();

  ILoaderView* view = Load("ninja");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(calls_, std::vector<std::string>{"default HeroModel skin"});
  // The view knows the full size from the bundle's entry before a byte has arrived.
  EXPECT_EQ(view->TotalSize(), static_cast<int64_t>((*remote_)["skin_ninja"].Size));
  const engine::Weak<ILoaderView> weak(view);
  // The first entry is the plain character, so a second one means that the skinned character has
  // been handed over.
  RunUntil([&] { return calls_.size() == 2; });
  EXPECT_EQ(calls_.back(), "loaded NinjaModel");
  Frame();
  EXPECT_FALSE(weak);
}

TEST_F(CharacterDownloadTest, AFailedDownloadShowsTheErrorAndRetryLoadsAgain) {
  host_->Fail("skin_ninja");
  auto* view = static_cast<CharacterLoaderView*>(Load("ninja"));
  ASSERT_NE(view, nullptr);
  const engine::Weak<CharacterLoaderView> weak(view);
  // The view stays open after the failure, with the error and the retry button shown and the Wi-Fi
  // text hidden. Retry turns all three round again.
  RunUntil([&] { return view->_errorImage->ActiveSelf(); });
  EXPECT_TRUE(view->_retryButton->ActiveSelf());
  EXPECT_FALSE(view->_textWifi->GetGameObject().ActiveSelf());

  // The host recovers before the retry, so the second request can succeed.
  host_->Fail("skin_ninja", false);
  view->Retry();
  EXPECT_FALSE(view->_errorImage->ActiveSelf());
  EXPECT_FALSE(view->_retryButton->ActiveSelf());
  EXPECT_TRUE(view->_textWifi->GetGameObject().ActiveSelf());
  RunUntil([&] { return calls_.size() == 2; });
  EXPECT_EQ(calls_.back(), "loaded NinjaModel");
  Frame();
  EXPECT_FALSE(weak);
  // Two requests in all: the failed one was not repeated until Retry asked for it.
  EXPECT_EQ(host_->Gets(), (std::vector<std::string>{"skin_ninja", "skin_ninja"}));
}

TEST_F(CharacterDownloadTest, ARetryDuringTheDownloadRestartsItWithoutAnErrorAndAClosedViewIsLeftAlone) {
  host_->Hold("skin_ninja");
  auto* view = static_cast<CharacterLoaderView*>(Load("ninja"));
  // Waits until the download is really under way; a retry before that would not test a restart.
  RunUntil([&] { return library_->GetDownloadStats("skin_ninja").IsDownloading; });
  // The restart gives up the running request, which must not be mistaken for a failed download.
  // The frames that follow give a wrongly raised error time to show.
  view->Retry();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(view->_errorImage->ActiveSelf());
  // The screen closes the view; the download still ends and hands the skinned character on.
  const engine::Weak<CharacterLoaderView> weak(view);
  view->Cancel(true);
  Frame();
  EXPECT_FALSE(weak);
  host_->Release("skin_ninja");
  // No carrier network is set here, so closing the view takes away just the view, and the loaded
  // callback still comes after it has gone.
  RunUntil([&] { return calls_.size() == 2; });
  EXPECT_EQ(calls_.back(), "loaded NinjaModel");
}

TEST_F(CharacterDownloadTest, ClosingTheViewOnACarrierNetworkCancelsTheDownload) {
  // Set before the load begins, so that the view works under a carrier network from the start.
  // This is the one difference that makes closing it stop the download.
  world_->GetApplication().SetInternetReachability(engine::NetworkReachability::kReachableViaCarrierDataNetwork);
  host_->Hold("skin_ninja");
  auto* view = static_cast<CharacterLoaderView*>(Load("ninja"));
  RunUntil([&] { return library_->GetDownloadStats("skin_ninja").IsDownloading; });
  Frame();
  // The host holds the bundle, so nothing has arrived and the loaded part of the text is 0.0.
  EXPECT_EQ(view->_loadedSizeText->GetText(), "0.0/" + view->MaxSizeText());
  const engine::Weak<CharacterLoaderView> weak(view);
  view->Cancel(true);
  RunUntil([&] { return !library_->GetDownloadStats("skin_ninja").IsDownloading; });
  EXPECT_FALSE(weak);
  // The host may answer now, but a cancelled download must not come back to life: after ten more
  // frames there is no loaded character and no bundle.
  host_->Release("skin_ninja");
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(calls_, std::vector<std::string>{"default HeroModel skin"});
  EXPECT_FALSE(Loaded("skin_ninja"));
}

TEST_F(ItemArtTest, ASkinPictureDownloadsThroughItsViewOrComesWithoutOne) {
  std::vector<std::string> sprites;
  ILoaderView* view = factory_->GetSkinSprite("ninja", [&](const SpriteAsset& s) { sprites.push_back(NameOf(s)); });
  // The picture has its own kind of view, built from the sprite loader template and not from the
  // character one.
  ASSERT_NE(dynamic_cast<SkinSpriteLoaderView*>(view), nullptr);
  const engine::Weak<ILoaderView> weak(view);
  RunUntil([&] { return !sprites.empty(); });
  Frame();
  EXPECT_FALSE(weak);
  // Both skins' pictures are in the bundle that the first request brought in, so the second one
  // needs no view and its sprite is there before the call returns.
  EXPECT_EQ(factory_->GetSkinSprite("cloak", [&](const SpriteAsset& s) { sprites.push_back(NameOf(s)); }), nullptr);
  EXPECT_EQ(sprites, (std::vector<std::string>{"ninja_sprite", "cloak_sprite"}));
}

}  // namespace
}  // namespace assets
