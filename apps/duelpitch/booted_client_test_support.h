#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "apps/duelpitch/boot.h"
#include "apps/duelpitch/client_driver.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/fixtures/startup_backend.h"

namespace boot {

// 2026-01-01T01:10:00Z: inside the qualification round of the fixture's cup (01:00 to 02:00).
inline constexpr int64_t kQualificationOpenMs = 1767225600000 + 70 * 60 * 1000;

// The program booted with the match host to its settled main hub; `tournaments` also switches the tournaments on, in
// the cup's round, played in Tour3, the tour that opens them.
inline void BootToMainHub(bool tournaments, std::unique_ptr<BootedClient>& client,
                          std::unique_ptr<ClientDriver>& driver) {
  driver.reset();
  client = std::make_unique<BootedClient>(true, nullptr, [tournaments](testing_support::StartupAnswers& answers) {
    if (!tournaments) return;
    answers.serverTimeMs = kQualificationOpenMs;
    answers.remoteConfigs["EnableTournaments"] = true;
    core::Json tours = testing_support::FixtureFile("player").at("tours");
    tours["Tour3"] = {{"trophies", 0}, {"relocked", false}};
    answers.playerMembers["tours"] = tours;
  });
  driver = std::make_unique<ClientDriver>(*client);
  ASSERT_EQ(client->ShowMainHub(), 0);
  driver->Frames(ClientDriver::kSettleFrames);
}

}  // namespace boot
