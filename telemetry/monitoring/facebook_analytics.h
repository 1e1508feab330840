#pragma once

// FacebookAnalytics starts the social network's app-events SDK
// (native::IAppEventsSdk) and reports each activation of the app to it.
// Init asks the SDK to initialise; when it has, one activation is sent, the
// data-processing options are set, and the completion runs. Resume sends an
// activation only once the SDK is initialised. The options lift every limit
// on data use (an empty list) only while the player's consent is granted or
// not needed; otherwise, and while it is unknown, they ask for limited data
// use ("LDU"); a later resume lifts the limit once consent is given.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace telemetry {

class FacebookAnalytics {
 public:
  static constexpr const char* kLimitedDataUse = "LDU";

  // REQUIRES: `world` outlives the instance.
  explicit FacebookAnalytics(engine::World& world);

  // The completion may be empty.
  void Init(std::function<void()> completion);
  void Resume();

 private:
  struct Shared {
    engine::World* world = nullptr;
    bool limited = true;
  };
  static void ApplyDataProcessingOptions(Shared& shared, bool always);

  // Shared with the SDK's callback, which may outlive this instance.
  std::shared_ptr<Shared> shared_;
};

}  // namespace telemetry
