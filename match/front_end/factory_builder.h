/*
 * Declares the creation calls that hand out match-related factories as shared pointers, and an
 * implementation whose calls return null. The arguments chain the calls together: the match
 * factory goes into the practice and local-match calls, the bot and local client-server factories
 * go into the local-match call, and the practice and local-match factories go into the
 * tutorial-steps call. The simulation factory stands outside that chain. Neither class holds
 * state, so the caller keeps the order by passing each result on.
 */
#pragma once

// IFactoryBuilder is the client's maker of every match-related factory: the
// match, bot, local client-server, practice, local-match, simulation and
// tutorial-step factories. The entry object builds one at start-up and keeps
// it across restarts; the game initializer and the screen factory ask it for
// fresh factories. Every operation builds a new object on each call and
// caches nothing; the value bundles are copied (the copies refer to the same
// configs and caches). NullFactoryBuilder answers null to every operation.
// Frame-loop only.

#include <memory>

#include "assets/audio/metagame_audio_collection.h"
#include "match/front_end/match_factory.h"

namespace assets {
// Forward declarations are enough because these types appear here only behind shared pointers.
// Code that creates one or calls its members needs the full header. Each must stay in its real
// namespace, since a declaration elsewhere would name a different type.
class ArenaSharedAssetsFactory;
class AudioFactory;
class EmojiAssetsCollection;
class EmojiAssetsFactory;
class ItemAssetsFactory;
class ItemAttributeFactory;
}  // namespace assets

namespace core {
// The client is taken only by the tutorial-steps call and the configuration only by the
// local-match call. The configuration arrives as a pointer to const, so a builder cannot call its
// non-const members through it.
class IMetagameClient;
class IRuntimeConfiguration;
}  // namespace core

namespace framework {
class ISceneWireframe;
}  // namespace framework

namespace main_hub {
// These two go to different calls: the match factory takes the requester, the tutorial steps take
// the pool.
class IMainHubPresentRequester;
class MainHubPresentRequestPool;
}  // namespace main_hub

namespace match_descriptors {
class MatchmakingDataFactory;
}  // namespace match_descriptors

namespace matches {
class IBotFactory;
}  // namespace matches

namespace onboarding {
class ITutorialStepFactory;
}  // namespace onboarding

namespace metagame {
// The two collections are passed by const reference, which gives no ownership, while the client
// factory is passed as a shared pointer. An implementation that needs a collection after the call
// returns must therefore keep its own copy.
class CacheCollection;
class ClientFactory;
class ConfigCollection;
}  // namespace metagame

namespace screens {
class ViewControllerFactory;
}  // namespace screens

namespace server::rooms {
class ISimulationFactory;
}  // namespace server::rooms

namespace services {
class IRating;
}  // namespace services

namespace shared {
class IConnectionUIHandler;
}  // namespace shared

namespace telemetry {
class IAnalytics;
}  // namespace telemetry

namespace front_end {

// Shared pointers are taken by value, so a caller either copies its pointer in and keeps its
// share, or moves it in and gives that share up. Every creation call is pure virtual: a new
// operation or a changed parameter list has to be carried into each implementation, or that class
// stays abstract or fails to compile.
class IFactoryBuilder {
 public:
  // Virtual, so that deleting a builder through this interface runs the destructor of the real
  // class.
  virtual ~IFactoryBuilder() = default;

  // The audio, item assets, item attribute, emoji assets and arena shared
  // assets factories are accepted and not used.
  virtual std::shared_ptr<IMatchFactory> CreateMatchFactory(
      std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
      std::shared_ptr<framework::ISceneWireframe> sceneWireframe, const metagame::ConfigCollection& configs,
      const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory,
      std::shared_ptr<assets::AudioFactory> audioFactory,
      std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler,
      std::shared_ptr<assets::ItemAssetsFactory> itemAssetsFactory,
      std::shared_ptr<assets::ItemAttributeFactory> itemAttributeFactory,
      std::shared_ptr<telemetry::IAnalytics> analytics, std::shared_ptr<services::IRating> rating,
      std::shared_ptr<main_hub::IMainHubPresentRequester> mainHubPresentRequester,
      std::shared_ptr<assets::EmojiAssetsFactory> emojiAssetsFactory,
      std::shared_ptr<assets::ArenaSharedAssetsFactory> arenaSharedAssetsFactory) = 0;
  // Takes no arguments, so it depends on no earlier call. It only has to run before the
  // local-match call that receives its result.
  virtual std::shared_ptr<matches::IBotFactory> CreateBotFactory() = 0;
  // The result is an argument of CreateLocalMatchFactory, which takes configs of its own. Nothing
  // in the signatures ties the two bundles together, so it is the caller who decides that both
  // calls see the same configs.
  virtual std::shared_ptr<ILocalClientServerFactory> CreateLocalClientServerFactory(
      const metagame::ConfigCollection& configs) = 0;
  // Needs the result of CreateMatchFactory first. A null match factory is still a valid argument
  // to the compiler, so a failed earlier step is not caught by the type.
  virtual std::shared_ptr<IPracticeFactory> CreatePracticeFactory(
      std::shared_ptr<IMatchFactory> matchFactory, const metagame::ConfigCollection& configs,
      const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory) = 0;
  // The joining point of the chain: it takes the results of the match, local client-server and bot
  // calls, so those three come first, in any order among themselves.
  virtual std::shared_ptr<ILocalMatchFactory> CreateLocalMatchFactory(
      std::shared_ptr<IMatchFactory> matchFactory, std::shared_ptr<ILocalClientServerFactory> localClientServerFactory,
      std::shared_ptr<matches::IBotFactory> botFactory,
      std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory, const metagame::ConfigCollection& configs,
      const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory,
      std::shared_ptr<framework::ISceneWireframe> sceneWireframe, std::shared_ptr<telemetry::IAnalytics> analytics,
      std::shared_ptr<const core::IRuntimeConfiguration> configuration) = 0;
  // The configs are not used.
  virtual std::shared_ptr<server::rooms::ISimulationFactory> CreateSimulationFactory(
      const metagame::ConfigCollection& configs) = 0;
  // Comes last in the chain, after the practice and local-match factories. It does not take the
  // match factory itself. The parameters all have different types, so swapping two arguments of
  // unrelated types does not compile. Player is a nested class, which cannot be forward declared
  // from outside its class; that is why the audio collection's header is included above.
  virtual std::shared_ptr<onboarding::ITutorialStepFactory> CreateTutorialStepsFactory(
      const metagame::CacheCollection& caches, std::shared_ptr<IPracticeFactory> practiceFactory,
      std::shared_ptr<ILocalMatchFactory> localMatchFactory,
      std::shared_ptr<match_descriptors::MatchmakingDataFactory> matchmakingDataFactory,
      std::shared_ptr<assets::MetagameAudioCollection::Player> metagameAudioPlayer,
      std::shared_ptr<assets::AudioFactory> audioFactory,
      std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
      std::shared_ptr<assets::ItemAttributeFactory> itemAttributeFactory,
      std::shared_ptr<core::IMetagameClient> metagameClient, std::shared_ptr<metagame::ClientFactory> clientFactory,
      const metagame::ConfigCollection& configs,
      std::shared_ptr<main_hub::MainHubPresentRequestPool> mainHubPresentRequestPool,
      std::shared_ptr<assets::EmojiAssetsFactory> emojiAssetsFactory,
      std::shared_ptr<assets::EmojiAssetsCollection> emojiAssetsCollection,
      std::shared_ptr<assets::ArenaSharedAssetsFactory> arenaSharedAssetsFactory,
      std::shared_ptr<assets::ItemAssetsFactory> itemAssetsFactory,
      std::shared_ptr<framework::ISceneWireframe> sceneWireframe, std::shared_ptr<telemetry::IAnalytics> analytics,
      std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler) = 0;
};

// Answers null until the real builder is wired.
class NullFactoryBuilder final : public IFactoryBuilder {
 public:
  // The parameters are unnamed because none is read, but their types must still match the
  // interface exactly for override to compile. A pointer moved into the call is released with the
  // parameter, so the caller does not get that share back.
  std::shared_ptr<IMatchFactory> CreateMatchFactory(
      std::shared_ptr<screens::ViewControllerFactory>, std::shared_ptr<framework::ISceneWireframe>,
      const metagame::ConfigCollection&, const metagame::CacheCollection&, std::shared_ptr<metagame::ClientFactory>,
      std::shared_ptr<assets::AudioFactory>, std::shared_ptr<shared::IConnectionUIHandler>,
      std::shared_ptr<assets::ItemAssetsFactory>, std::shared_ptr<assets::ItemAttributeFactory>,
      std::shared_ptr<telemetry::IAnalytics>, std::shared_ptr<services::IRating>,
      std::shared_ptr<main_hub::IMainHubPresentRequester>, std::shared_ptr<assets::EmojiAssetsFactory>,
      std::shared_ptr<assets::ArenaSharedAssetsFactory>) override {
    // Becomes an empty shared pointer, so a caller has to test the result before calling through
    // it.
    return nullptr;
  }
  std::shared_ptr<matches::IBotFactory> CreateBotFactory() override { return nullptr; }
  std::shared_ptr<ILocalClientServerFactory> CreateLocalClientServerFactory(
      const metagame::ConfigCollection&) override {
    return nullptr;
  }
  // The match factory argument is ignored, so the null from CreateMatchFactory can be passed
  // straight in and the answer is again null.
  std::shared_ptr<IPracticeFactory> CreatePracticeFactory(std::shared_ptr<IMatchFactory>,
                                                          const metagame::ConfigCollection&,
                                                          const metagame::CacheCollection&,
                                                          std::shared_ptr<metagame::ClientFactory>) override {
    return nullptr;
  }
  // Accepts the empty results of the three earlier calls without touching them, so the whole chain
  // can run on this builder and end in null.
  std::shared_ptr<ILocalMatchFactory> CreateLocalMatchFactory(
      std::shared_ptr<IMatchFactory>, std::shared_ptr<ILocalClientServerFactory>, std::shared_ptr<matches::IBotFactory>,
      std::shared_ptr<screens::ViewControllerFactory>, const metagame::ConfigCollection&,
      const metagame::CacheCollection&, std::shared_ptr<metagame::ClientFactory>,
      std::shared_ptr<framework::ISceneWireframe>, std::shared_ptr<telemetry::IAnalytics>,
      std::shared_ptr<const core::IRuntimeConfiguration>) override {
    return nullptr;
  }
  std::shared_ptr<server::rooms::ISimulationFactory> CreateSimulationFactory(
      const metagame::ConfigCollection&) override {
    return nullptr;
  }
  // The end of the chain: the answer is null whatever practice and local-match factories are
  // given, even ones made by another builder.
  std::shared_ptr<onboarding::ITutorialStepFactory> CreateTutorialStepsFactory(
      const metagame::CacheCollection&, std::shared_ptr<IPracticeFactory>, std::shared_ptr<ILocalMatchFactory>,
      std::shared_ptr<match_descriptors::MatchmakingDataFactory>,
      std::shared_ptr<assets::MetagameAudioCollection::Player>, std::shared_ptr<assets::AudioFactory>,
      std::shared_ptr<screens::ViewControllerFactory>, std::shared_ptr<assets::ItemAttributeFactory>,
      std::shared_ptr<core::IMetagameClient>, std::shared_ptr<metagame::ClientFactory>,
      const metagame::ConfigCollection&, std::shared_ptr<main_hub::MainHubPresentRequestPool>,
      std::shared_ptr<assets::EmojiAssetsFactory>, std::shared_ptr<assets::EmojiAssetsCollection>,
      std::shared_ptr<assets::ArenaSharedAssetsFactory>, std::shared_ptr<assets::ItemAssetsFactory>,
      std::shared_ptr<framework::ISceneWireframe>, std::shared_ptr<telemetry::IAnalytics>,
      std::shared_ptr<shared::IConnectionUIHandler>) override {
    return nullptr;
  }
};

}  // namespace front_end
