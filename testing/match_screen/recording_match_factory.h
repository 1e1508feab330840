/*
 * Replaces the factories that create matches with ones that only note the call and hand back a
 * preset answer, so no match is built here. In the match and practice factories each operation
 * packs its arguments into a Call and passes it to Record; the builder's operations pass a name
 * and a preset pointer to Log. The answers are read at the moment of the call, so a test sets them
 * before running the code under test and reads the calls afterwards.
 */
#pragma once

// Recording stand-ins of the match makers the screens and the game's wiring
// call: the match factory, the practice factory and the factory builder.
// Each keeps one record per call, with the callbacks it was given so that a
// test can run them, and answers what the test set (an empty Match, null
// factories by default). Frame-loop only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay_data/match_data.h"
#include "match/front_end/factory_builder.h"
#include "match/front_end/match_factory.h"

namespace testing_support {

// Folds seven operations with different parameters into one record shape, so a test can check the
// order of mixed calls in a single list.
class RecordingMatchFactory final : public front_end::IMatchFactory {
 public:
  // Filled by position in the operations below, so the order of the fields is part of their code.
  // Adding, removing or moving a field means going through each braced list: a bare {} fits many
  // types and could land on the wrong field without a compile error.
  struct Call {
    std::string operation;  // the operation's name, e.g. "CreateOnboardingMatch"
    RemoteConfig remoteConfig;
    std::string playerId;
    MatchDataPtr matchData;
    ClientPtr client;
    ProfilePtr player;
    ProfilePtr opponent;
    std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory;
    // Optional, so that a step of 0 passed by the caller differs from an operation that takes no
    // step; the same goes for tutorial.
    std::optional<int32_t> tutorialStep;
    std::optional<metagame::Tutorials> tutorial;
    // Set by the client matches and the time trial. The onboarding and coach matches leave it
    // empty and set complete instead, so a test checks the operation before running either one.
    front_end::Action exit;
    front_end::TutorialCompleteCallback complete;
  };

  front_end::Match CreateTourClientMatch(RemoteConfig remoteConfig, const std::string& playerId, MatchDataPtr matchData,
                                         ClientPtr client, front_end::Action exit) override {
    // The five empty values stand for player, opponent, localMatchFactory, tutorialStep and
    // tutorial; the last one is complete.
    return Record({"CreateTourClientMatch", remoteConfig, playerId, matchData, client, {}, {}, {}, {}, {}, exit, {}});
  }
  front_end::Match CreateFriendsClientMatch(RemoteConfig remoteConfig, const std::string& playerId,
                                            MatchDataPtr matchData, ClientPtr client,
                                            const gameplay_data::FriendMatchConfiguration& configuration,
                                            front_end::Action exit) override {
    // Call has no field for the configuration, so it goes into a list that counts friends matches
    // only. After a tour match and then a friends match, the friends match is calls[1] but
    // friendMatchConfigurations[0].
    friendMatchConfigurations.push_back(configuration);
    return Record(
        {"CreateFriendsClientMatch", remoteConfig, playerId, matchData, client, {}, {}, {}, {}, {}, exit, {}});
  }
  // The tournament is left unnamed and is not recorded, so a test can see that a tournament match
  // was asked for but not which tournament was passed.
  front_end::Match CreateTournamentClientMatch(RemoteConfig remoteConfig, const std::string& playerId,
                                               std::shared_ptr<const metagame::PlayerTournament>,
                                               MatchDataPtr matchData, ClientPtr client,
                                               front_end::Action exit) override {
    return Record(
        {"CreateTournamentClientMatch", remoteConfig, playerId, matchData, client, {}, {}, {}, {}, {}, exit, {}});
  }
  front_end::Match CreateOnboardingMatch(RemoteConfig remoteConfig, ProfilePtr player, ProfilePtr opponent,
                                         std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                         int32_t tutorialStep, metagame::Tutorials tutorial,
                                         front_end::TutorialCompleteCallback complete) override {
    // No player id, match data or client comes with this operation; the empty string and the nulls
    // hold their places so that the profiles land in player and opponent.
    return Record({"CreateOnboardingMatch",
                   remoteConfig,
                   "",
                   nullptr,
                   nullptr,
                   player,
                   opponent,
                   localMatchFactory,
                   tutorialStep,
                   tutorial,
                   {},
                   complete});
  }
  front_end::Match CreateReplayClientMatch(RemoteConfig remoteConfig, const std::string& playerId,
                                           MatchDataPtr matchData, ClientPtr client, front_end::Action exit) override {
    return Record({"CreateReplayClientMatch", remoteConfig, playerId, matchData, client, {}, {}, {}, {}, {}, exit, {}});
  }
  front_end::Match CreatePracticeTimeTrial(RemoteConfig remoteConfig, ProfilePtr player,
                                           front_end::Action exit) override {
    // Only the player's profile is given, so opponent stays empty along with the tutorial fields.
    return Record({"CreatePracticeTimeTrial", remoteConfig, "", nullptr, nullptr, player, {}, {}, {}, {}, exit, {}});
  }
  front_end::Match CreateCoachMatch(RemoteConfig remoteConfig, ProfilePtr player, ProfilePtr opponent,
                                    std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                    int32_t tutorialStep, metagame::Tutorials tutorial,
                                    front_end::TutorialCompleteCallback complete) override {
    // Holds the same fields as an onboarding match; operation is what tells the two apart.
    return Record({"CreateCoachMatch",
                   remoteConfig,
                   "",
                   nullptr,
                   nullptr,
                   player,
                   opponent,
                   localMatchFactory,
                   tutorialStep,
                   tutorial,
                   {},
                   complete});
  }

  // ---- Test hooks.
  std::vector<Call> calls;
  // The configuration of every friends match, in order.
  std::vector<gameplay_data::FriendMatchConfiguration> friendMatchConfigurations;
  // What every operation returns.
  front_end::Match answer;

 private:
  // Takes the record by value and moves it into the list, so the callbacks and shared pointers in
  // it stay held until the test clears calls or the factory goes. The answer is returned as a copy
  // and stays set for later calls.
  front_end::Match Record(Call call) {
    calls.push_back(std::move(call));
    return answer;
  }
};

// A narrower counterpart of RecordingMatchFactory: its operations receive no remote config or
// profiles, so its records have no place for them.
class RecordingPracticeFactory final : public front_end::IPracticeFactory {
 public:
  // Also filled by position, with its own shorter order: the local match factory comes second and
  // the two callbacks come last.
  struct Call {
    std::string operation;
    std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory;
    std::optional<int32_t> tutorialStep;
    std::optional<metagame::Tutorials> tutorial;
    front_end::Action exit;
    front_end::TutorialCompleteCallback complete;
  };

  front_end::Match CreatePracticeTimeTrial(front_end::Action exit) override {
    return Record({"CreatePracticeTimeTrial", nullptr, {}, {}, std::move(exit), {}});
  }
  front_end::Match CreateOnboardingMatch(std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                         front_end::TutorialCompleteCallback complete, int32_t tutorialStep,
                                         metagame::Tutorials tutorial) override {
    // The signature has complete before the step and the tutorial, while the record has it last,
    // after the empty exit; the arguments are reordered here on purpose.
    return Record({"CreateOnboardingMatch", std::move(localMatchFactory), tutorialStep, tutorial, {}, complete});
  }
  front_end::Match CreateCoachMatch(std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                    front_end::TutorialCompleteCallback complete, int32_t tutorialStep,
                                    metagame::Tutorials tutorial) override {
    return Record({"CreateCoachMatch", std::move(localMatchFactory), tutorialStep, tutorial, {}, complete});
  }

  // ---- Test hooks.
  std::vector<Call> calls;
  front_end::Match answer;

 private:
  // Pushes before answering, so the newest call is calls.back() once the operation returns.
  front_end::Match Record(Call call) {
    calls.push_back(std::move(call));
    return answer;
  }
};

// Logs each operation's name and answers the factory the test set for it.
class RecordingFactoryBuilder final : public front_end::IFactoryBuilder {
 public:
  // The parameters are unnamed because none is kept: the log proves that the builder was asked and
  // in which order, not what it was given.
  std::shared_ptr<front_end::IMatchFactory> CreateMatchFactory(
      std::shared_ptr<screens::ViewControllerFactory>, std::shared_ptr<framework::ISceneWireframe>,
      const metagame::ConfigCollection&, const metagame::CacheCollection&, std::shared_ptr<metagame::ClientFactory>,
      std::shared_ptr<assets::AudioFactory>, std::shared_ptr<shared::IConnectionUIHandler>,
      std::shared_ptr<assets::ItemAssetsFactory>, std::shared_ptr<assets::ItemAttributeFactory>,
      std::shared_ptr<telemetry::IAnalytics>, std::shared_ptr<services::IRating>,
      std::shared_ptr<main_hub::IMainHubPresentRequester>, std::shared_ptr<assets::EmojiAssetsFactory>,
      std::shared_ptr<assets::ArenaSharedAssetsFactory>) override {
    return Log("CreateMatchFactory", matchFactory);
  }
  std::shared_ptr<matches::IBotFactory> CreateBotFactory() override { return Log("CreateBotFactory", botFactory); }
  std::shared_ptr<front_end::ILocalClientServerFactory> CreateLocalClientServerFactory(
      const metagame::ConfigCollection&) override {
    return Log("CreateLocalClientServerFactory", localClientServerFactory);
  }
  std::shared_ptr<front_end::IPracticeFactory> CreatePracticeFactory(
      std::shared_ptr<front_end::IMatchFactory>, const metagame::ConfigCollection&, const metagame::CacheCollection&,
      std::shared_ptr<metagame::ClientFactory>) override {
    // Answers the preset factory whatever match factory is passed in, so the two are linked only
    // if the test links them itself.
    return Log("CreatePracticeFactory", practiceFactory);
  }
  std::shared_ptr<front_end::ILocalMatchFactory> CreateLocalMatchFactory(
      std::shared_ptr<front_end::IMatchFactory>, std::shared_ptr<front_end::ILocalClientServerFactory>,
      std::shared_ptr<matches::IBotFactory>, std::shared_ptr<screens::ViewControllerFactory>,
      const metagame::ConfigCollection&, const metagame::CacheCollection&, std::shared_ptr<metagame::ClientFactory>,
      std::shared_ptr<framework::ISceneWireframe>, std::shared_ptr<telemetry::IAnalytics>,
      std::shared_ptr<const core::IRuntimeConfiguration>) override {
    return Log("CreateLocalMatchFactory", localMatchFactory);
  }
  std::shared_ptr<server::rooms::ISimulationFactory> CreateSimulationFactory(
      const metagame::ConfigCollection&) override {
    return Log("CreateSimulationFactory", simulationFactory);
  }
  std::shared_ptr<onboarding::ITutorialStepFactory> CreateTutorialStepsFactory(
      const metagame::CacheCollection&, std::shared_ptr<front_end::IPracticeFactory>,
      std::shared_ptr<front_end::ILocalMatchFactory>, std::shared_ptr<match_descriptors::MatchmakingDataFactory>,
      std::shared_ptr<assets::MetagameAudioCollection::Player>, std::shared_ptr<assets::AudioFactory>,
      std::shared_ptr<screens::ViewControllerFactory>, std::shared_ptr<assets::ItemAttributeFactory>,
      std::shared_ptr<core::IMetagameClient>, std::shared_ptr<metagame::ClientFactory>,
      const metagame::ConfigCollection&, std::shared_ptr<main_hub::MainHubPresentRequestPool>,
      std::shared_ptr<assets::EmojiAssetsFactory>, std::shared_ptr<assets::EmojiAssetsCollection>,
      std::shared_ptr<assets::ArenaSharedAssetsFactory>, std::shared_ptr<assets::ItemAssetsFactory>,
      std::shared_ptr<framework::ISceneWireframe>, std::shared_ptr<telemetry::IAnalytics>,
      std::shared_ptr<shared::IConnectionUIHandler>) override {
    return Log("CreateTutorialStepsFactory", tutorialStepFactory);
  }

  // ---- Test hooks.
  std::vector<std::string> calls;
  // Null until the test sets it, as are the pointers below. Each call hands out the same object,
  // shared with this builder, so a test that needs a fresh one per call has to replace the field
  // in between.
  std::shared_ptr<front_end::IMatchFactory> matchFactory;
  std::shared_ptr<matches::IBotFactory> botFactory;
  std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory;
  std::shared_ptr<front_end::IPracticeFactory> practiceFactory;
  std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory;
  std::shared_ptr<server::rooms::ISimulationFactory> simulationFactory;
  std::shared_ptr<onboarding::ITutorialStepFactory> tutorialStepFactory;

 private:
  // T comes from the field passed in, which lets one helper serve all seven operations. The name
  // is logged even when the field is null, so a request for an unset factory still shows in calls.
  template <typename T>
  std::shared_ptr<T> Log(const char* operation, const std::shared_ptr<T>& answer) {
    calls.push_back(operation);
    return answer;
  }
};

}  // namespace testing_support
