#pragma once

// The base of the match factory's tests: the end-of-match screens' rig (the screen bench over the built-in content
// and the fake backend's login), the argument texts, a routine host on the bench's world and the metagame client
// factory over the rig's backend, with the views of them the factory's dependencies take.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/descriptors/descriptor_test_support.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "metagame/clients/client_factory.h"
#include "platform/net/http_client.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "testing/fixtures/argument_localization.h"
#include "ui/screens/match_flow/end_match_test_support.h"

namespace matches::testing {

class MatchFactoryTestBase : public ::testing::Test {
 protected:
  MatchFactoryTestBase() {
    metagame::ClientFactoryServices services{&rig.backend.World(), &rig.backend.Login().MutablePlayer(),
                                             &rig.backend.Login().Preferences(), localization.get(),
                                             std::make_shared<net::NullHttpClient>()};
    clients = std::make_shared<metagame::ClientFactory>(
        rig.backend.Client(), rig.backend.Queue(), rig.backend.Caches(), rig.backend.Configs(), matchmakingData,
        *routines, rig.backend.Analytics(), ui::Sprite(), ui::Sprite(), std::move(services));
    clients->SetRuntimeConfig(rig.backend.Login().Runtime());
  }

  // The login's configuration and the backend's analytics, not owned.
  std::shared_ptr<core::IRuntimeConfiguration> configuration() {
    return std::shared_ptr<core::IRuntimeConfiguration>(std::shared_ptr<void>(), &rig.backend.Login().Runtime());
  }
  std::shared_ptr<telemetry::IAnalytics> analytics() {
    return std::shared_ptr<telemetry::IAnalytics>(std::shared_ptr<void>(), &rig.backend.Analytics());
  }
  const std::string& me() { return rig.backend.Login().PlayerId(); }

  match_flow::testing_support::EndMatchRig rig;
  std::shared_ptr<metagame::IMetagameLocalization> localization =
      std::make_shared<::testing_support::ArgumentLocalization>();
  std::shared_ptr<core::CoroutineWrapper> routines =
      std::make_shared<core::CoroutineWrapper>(rig.bench.World(), "Routines");
  match_descriptors::testing::DescriptorConfigs descriptorConfigs;
  match_descriptors::MatchmakingDataFactory matchmakingData{descriptorConfigs.items, descriptorConfigs.bots,
                                                            descriptorConfigs.matches};
  std::shared_ptr<metagame::ClientFactory> clients;
};

}  // namespace matches::testing
