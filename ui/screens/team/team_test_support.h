#pragma once

// For the team screens' bench tests: analytics that record the upgrade
// events, a wireframe that records its short messages, and the team screen
// factory over the bench's templates, which builds the real popups and
// keeps the last of each.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/shop_assets_factory.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/team/team_view_controller_factory.h"
#include "ui/screens/team/view_templates.h"

namespace team::test_support {

// Records the screen's analytics as "<event> <arguments>".
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  std::vector<std::string> events;
  void BuyUpgrade(const std::string& id, int32_t coins, int32_t gems, const std::string& location) override {
    Note("BuyUpgrade", {id, std::to_string(coins), std::to_string(gems), location});
  }
  void CancelBuyUpgrade(const std::string& id, int32_t coins, int32_t gems, const std::string& reason,
                        const std::string& location) override {
    Note("CancelBuyUpgrade", {id, std::to_string(coins), std::to_string(gems), reason, location});
  }
  void UpgradeCard(const std::string& id, int32_t coins, int32_t gems) override {
    Note("UpgradeCard", {id, std::to_string(coins), std::to_string(gems)});
  }
  void CancelUpgradeCard(const std::string& id, int32_t coins, int32_t gems, const std::string& reason) override {
    Note("CancelUpgradeCard", {id, std::to_string(coins), std::to_string(gems), reason});
  }
  void CoinsVariation(int64_t delta, const std::string& kind) override {
    Note("CoinsVariation", {std::to_string(delta), kind});
  }
  void GemsVariation(int32_t delta, const std::string& kind) override {
    Note("GemsVariation", {std::to_string(delta), kind});
  }

 private:
  void Note(const std::string& event, const std::vector<std::string>& arguments) {
    std::string line = event;
    for (const std::string& argument : arguments) line += " " + argument;
    events.push_back(line);
  }
};

// Builds the real popups over the bench's templates and keeps the last of each.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  std::vector<std::string> messages;
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
};

}  // namespace team::test_support
