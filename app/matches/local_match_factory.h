/*
 * Keeps shared ownership of the services it is constructed with, so they live at least as long as
 * the factory, and gives out the bot's id. Its state is settled at construction: the members are
 * const and the id is a copied constant. Its methods can therefore be called in any order and any
 * number of times.
 */
#pragma once

// LocalMatchFactory is the local match factory that the tutorial main menu
// and the tutorial step factory hand along with their onboarding and coach
// match requests. A full local match against a bot is not offered: its one
// operation does nothing. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "app/matches/bot_factory.h"
#include "core/config/runtime_configuration.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_profiles.h"
#include "match/front_end/match_factory.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"

namespace framework {
// Forward declarations are enough here and below, since the header only stores and moves shared
// pointers to these types. Code that calls into one needs its full header.
class ISceneWireframe;
}  // namespace framework

namespace metagame {
class ClientFactory;
}  // namespace metagame

namespace screens {
class ViewControllerFactory;
}  // namespace screens

namespace telemetry {
class IAnalytics;
}  // namespace telemetry

namespace matches {

// Cannot be assigned to, because its members are const; replacing a service means building a new
// factory.
class LocalMatchFactory final : public front_end::ILocalMatchFactory {
 public:
  // The characters a local match's bot would choose from.
  static constexpr const char* KKaraCharacterID = "a1127ba0-4f79-4043-a161-1a28bedfd336";
  // These are plain character pointers, so compare them as text, for example through std::string:
  // == between two pointers compares addresses.
  static constexpr const char* KJonahCharacterID = "769722e0-5795-4a8e-8ae3-0ef6a259a185";
  static constexpr const char* KHopeCharacterID = "53172691-7421-4652-81ea-b91be4bd8fe5";

  // Each argument is taken by value and moved into its member, so a caller can give up its share
  // or keep one by passing a copy. Nothing is checked or called here: a null pointer or an empty
  // function is stored as it is.
  LocalMatchFactory(std::shared_ptr<front_end::IMatchFactory> matchFactory,
                    std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory,
                    std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig,
                    std::shared_ptr<const metagame::IInventoryCacheReadonly> inventoryCache,
                    std::shared_ptr<const metagame::IPlayerCacheReadonly> playerCache,
                    std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
                    std::shared_ptr<metagame::ClientFactory> clientFactory, std::shared_ptr<IBotFactory> botFactory,
                    std::shared_ptr<framework::ISceneWireframe> sceneWireframe,
                    std::shared_ptr<telemetry::IAnalytics> analytics, std::function<void()> restart,
                    std::shared_ptr<const core::IRuntimeConfiguration> configuration)
      : match_factory_(std::move(matchFactory)),
        local_client_server_factory_(std::move(localClientServerFactory)),
        items_config_(std::move(itemsConfig)),
        inventory_cache_(std::move(inventoryCache)),
        player_cache_(std::move(playerCache)),
        view_controller_factory_(std::move(viewControllerFactory)),
        client_factory_(std::move(clientFactory)),
        bot_factory_(std::move(botFactory)),
        scene_wireframe_(std::move(sceneWireframe)),
        analytics_(std::move(analytics)),
        restart_(std::move(restart)),
        configuration_(std::move(configuration)) {}

  // Builds nothing and calls neither callback.
  void CreateOnboardFullLocalMatch(front_end::Action, front_end::TutorialCompleteCallback) override {}

  // Refers to the member, so the result is valid only while the factory lives.
  const std::string& BotId() const { return bot_id_; }

 private:
  // Fixed after construction.
  const std::shared_ptr<front_end::IMatchFactory> match_factory_;
  // The const applies to the pointer, not the service: it cannot be reseated, but non-const
  // methods can still be called through it.
  const std::shared_ptr<front_end::ILocalClientServerFactory> local_client_server_factory_;
  // This and the two caches below point to const objects, which gives read access only.
  const std::shared_ptr<const gameplay_data::IItemConfigCollection> items_config_;
  const std::shared_ptr<const metagame::IInventoryCacheReadonly> inventory_cache_;
  const std::shared_ptr<const metagame::IPlayerCacheReadonly> player_cache_;
  const std::shared_ptr<screens::ViewControllerFactory> view_controller_factory_;
  const std::shared_ptr<metagame::ClientFactory> client_factory_;
  const std::shared_ptr<IBotFactory> bot_factory_;
  const std::shared_ptr<framework::ISceneWireframe> scene_wireframe_;
  const std::shared_ptr<telemetry::IAnalytics> analytics_;
  // An empty std::function is accepted, and calling one throws std::bad_function_call.
  const std::function<void()> restart_;
  const std::shared_ptr<const core::IRuntimeConfiguration> configuration_;
  // Held as a string so that BotId can return a reference instead of building one on each call.
  const std::string bot_id_ = gameplay_data::kBotPlayerId;
};

}  // namespace matches
