#pragma once

// Test support of the onboarding: a bundle library that notes what it is
// asked to load and answers on the next frame (or holds the answers), a
// stand-in step that notes its lifecycle and completes when told, the tours
// and tour arenas of a test, a tutorial cache from a payload, stand-in
// caches over real ones, the requests sent on a route, and the
// starter characters' assets, texts and player client.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/arenas/tour_court_assets.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/items/tour_assets_collection.h"
#include "core/coroutine_wrapper.h"
#include "core/json/json_object_extensions.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "metagame/models/tutorial_step.h"
#include "platform/engine/world.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "ui/screens/onboarding/character_select_tutorial_view_controller.h"

namespace onboarding::testing {

using testing_onboarding::Journal;

// Notes "load bundles <a>+<b>" and answers null wrappers on the next frame;
// while `hold` is set the answers wait in `held`.
class ScriptedBundleLibrary final : public assets::NullAssetBundleLibrary {
 public:
  ScriptedBundleLibrary(core::CoroutineWrapper host, Journal& journal) : host_(host), journal_(journal) {}

  void LoadAssetBundles(std::vector<std::string> names,
                        std::function<void(std::vector<assets::AssetBundleWrapperPtr>)> complete) override {
    std::string line = "load bundles ";
    for (size_t i = 0; i < names.size(); ++i) line += (i ? "+" : "") + names[i];
    journal_.push_back(line);
    std::function<void()> answer = [complete, count = names.size()] {
      complete(std::vector<assets::AssetBundleWrapperPtr>(count));
    };
    if (hold) {
      held.push_back(std::move(answer));
    } else {
      host_.DispatchAsync(std::move(answer), 0.0f);
    }
  }

  bool hold = false;
  std::vector<std::function<void()>> held;

 private:
  core::CoroutineWrapper host_;
  Journal& journal_;
};

// Notes "<name> starts", "<name> finishes" and "<name> destroyed".
class RecordingStep final : public metagame::TutorialStep {
 public:
  RecordingStep(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
  void Complete() { CompleteTutorialStep(); }

 protected:
  void OnInitialize() override { journal_.push_back(name_ + " starts"); }
  void OnFinish() override { journal_.push_back(name_ + " finishes"); }
  void OnDestroy() override { journal_.push_back(name_ + " destroyed"); }

 private:
  const std::string name_;
  Journal& journal_;
};

inline std::shared_ptr<metagame::ToursConfigs> Tours(const std::vector<std::string>& ids) {
  core::Json list = core::Json::array();
  for (const std::string& id : ids) {
    list.push_back({{"id", id},
                    {"name", id + "_name"},
                    {"winner", {{"softCurrency", 10}, {"trophy", 30}}},
                    {"registrationFee", {{"value", 0}}},
                    {"loser", {{"trophy", 10}}},
                    {"trophiesToUnlock", 0},
                    {"maxTrophies", 100},
                    {"lossesToRelock", 3},
                    {"capLevel", 5}});
  }
  auto tours = std::make_shared<metagame::ToursConfigs>();
  tours->UpdateConfig({{"content", {{"tours", list}}}});
  return tours;
}

// A tour's arena: the active scene "<tour>Arena" and "<tour>Lights", both in the bundle "<tour>_scenes".
inline std::shared_ptr<const assets::ArenaSceneCollection> Arena(const std::string& tour) {
  constexpr auto kAll = assets::QualityFlags::kLow | assets::QualityFlags::kMid | assets::QualityFlags::kHigh;
  return std::make_shared<const assets::ArenaSceneCollection>(
      tour + "_arena",
      std::vector<assets::SceneAssetImpl>{
          assets::SceneAssetImpl(tour + "Arena", assets::SceneAssetImpl::kActiveSceneBit, kAll, tour + "_scenes"),
          assets::SceneAssetImpl(tour + "Lights", 1, kAll, tour + "_scenes")});
}

// The tours' arenas; their scenes registered with `world` (empty scenes).
inline assets::TourAssetsCollection TourArenas(engine::World& world, const std::vector<std::string>& tours) {
  std::vector<assets::TourCourtAssetsPair> pairs;
  for (const std::string& tour : tours) {
    auto assets = std::make_shared<assets::TourCourtAssets>();
    assets->arenaAssets = Arena(tour);
    for (const auto& scene : assets->arenaAssets->Entries()) {
      world.RegisterScene(scene.SceneName(), [](engine::World&, engine::Scene&) {});
    }
    pairs.push_back({tour, std::move(assets)});
  }
  return assets::TourAssetsCollection(std::move(pairs));
}

// A cache loaded from {"<id>": {"step": n}, ...}.
inline std::shared_ptr<metagame::TutorialCache> TutorialsAt(const std::vector<std::pair<std::string, int>>& steps) {
  core::Json payload = core::Json::object();
  for (const auto& [id, step] : steps) payload[id] = {{"step", step}};
  auto cache = std::make_shared<metagame::TutorialCache>();
  cache->UpdateCache(payload);
  return cache;
}

// The bodies sent on `route` once the backend has delivered what is out.
inline std::vector<std::string> SentBodies(testing_support::FakeBackend& backend, const std::string& route) {
  backend.Deliver();
  std::vector<std::string> bodies;
  for (const auto& sent : backend.SentRequests()) {
    if (sent.route == route) bodies.push_back(sent.body.dump());
  }
  return bodies;
}

// A stand-in over a real read-only cache: its observers go to the real one.
template <typename Readonly>
class ForwardedObservers : public Readonly {
 public:
  explicit ForwardedObservers(Readonly& real) : real_(real) {}
  void AddCacheObserverCallback(core::CacheObserver<Readonly> observer) override {
    real_.AddCacheObserverCallback(std::move(observer));
  }
  void AddCacheObserverCallback(core::CacheObserver<Readonly> observer, bool addOnly) override {
    real_.AddCacheObserverCallback(std::move(observer), addOnly);
  }
  void RemoveObserverCallback(const core::CacheObserver<Readonly>& observer) override {
    real_.RemoveObserverCallback(observer);
  }

 protected:
  Readonly& real_;
};

// Every key's text is "text:<key>".
class KeyTexts final : public metagame::IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return "text:" + std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

// The two starter characters: "<id>_name" and "<id>_style" keys, a gradient
// per character and the card sprite "<id>_card"; an id in `missing` has none.
class StarterCharacters final : public IStarterCharacterAssets {
 public:
  std::shared_ptr<const assets::CharacterItemAsset> GetCharacterItemAsset(const std::string& itemId) override {
    if (missing.count(itemId)) return nullptr;
    auto asset = std::make_shared<assets::CharacterItemAsset>();
    asset->_itemId = itemId;
    asset->_itemNameKey = itemId + "_name";
    asset->_characterPlayStyleKey = itemId + "_style";
    asset->_color = Gradient(itemId);
    return asset;
  }
  assets::SpriteAsset GetCharacterCardSprite(const std::string& itemId) override {
    return engine::Sprite::Named(itemId + "_card");
  }
  // A gradient of one colour key whose red channel tells the characters apart.
  static engine::Gradient Gradient(const std::string& itemId) {
    engine::Gradient gradient;
    const float red = itemId == CharacterSelectTutorialViewController::KJonahID ? 0.25f : 0.75f;
    gradient.SetKeys({{engine::Color{red, 0.0f, 0.0f, 1.0f}, 0.0f}}, {{1.0f, 0.0f}});
    return gradient;
  }

  std::set<std::string> missing;
};

// Records each starter-character request with its callbacks, which the test
// runs as the server's answer; every other operation does nothing.
class RecordingPlayerClient final : public metagame::IPlayerClient {
 public:
  struct Request {
    std::string characterId;
    Action success;
    std::function<void(const std::string&)> failure;
  };

  void ChangePlayerInitialCharacter(const std::string& character_id, Action success,
                                    std::function<void(const std::string& code)> failure) override {
    requests.push_back({character_id, std::move(success), std::move(failure)});
  }
  void UpdatePlayer(UpdateSuccess, UpdateFailure) override {}
  void SetupPlayerName(const std::optional<std::string>&) override {}
  void ChangePlayerName(const std::string&, bool, Action, std::function<void(bool)>) override {}
  void EquipSkin(const std::string&, int32_t, const std::string&, Action, bool) override {}
  void EquipItem(const std::string&, int32_t, const std::string&, Action, bool) override {}
  void EquipDeck(int32_t, Action) override {}
  void ChangeDeckName(int32_t, const std::string&, Action, Action) override {}
  void UpgradeItem(const std::string&, Action) override {}
  void UpgradeItemWithGems(const std::string&, Action) override {}
  void MarkItemAsSeen(const std::string&, Action) override {}
  void CopyDeck(const std::vector<std::string>&, int32_t, const std::string&, Action) override {}

  std::vector<Request> requests;
};

}  // namespace onboarding::testing
