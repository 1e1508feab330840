#pragma once

// The parts of a room of the two-seat match (testing::TwoSeatMatch) on the
// soccer factory's simulation, sending through a recording router, with a
// warning-level log sink installed for the test's life: the base of the
// replay recording and playback tests.

#include <gtest/gtest.h>

#include <memory>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/simulation_factory.h"
#include "server/server_config_client.h"

namespace server::rooms::testing {

class ReplayRoomFixture : public ::testing::Test {
 protected:
  ReplayRoomFixture() {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Warning), log_));
  }
  ~ReplayRoomFixture() override { core::Logger::Install(nullptr); }

  std::shared_ptr<core::RecordingLogSink> log_ = std::make_shared<core::RecordingLogSink>();
  engine::World world_;
  SoccerSimulationFactory factory_{world_};
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = TestCatalogue();
  std::shared_ptr<ServerConfigCollection> configs_ =
      std::make_shared<ServerConfigCollection>(catalogue_, nullptr, nullptr, "hash");
  std::shared_ptr<gameplay_data::ServerMatchData> data_ = TwoSeatMatch("m-1", *catalogue_);
  networking::GameplayRemoteConfig config_{2, 0.02f, 1, 0.5f, 0.1f, 0.5f};
  ServerDefines settings_;
  RoomTimers timers_;
  RecordingRouter router_;
  RecordingMetrics metrics_;
  std::unique_ptr<GameplayMatchServer> room_;
  std::shared_ptr<Simulation> simulation_;
};

}  // namespace server::rooms::testing
