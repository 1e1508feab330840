#pragma once

// IGameplayHandler is what the match screen asks of the handler that runs a
// match's flow around it: the clean-up when the screen goes and the app's
// pause and resume. The client's match handlers implement it; NullGameplayHandler
// does nothing. Frame-loop only.

namespace front_end {

class IGameplayHandler {
 public:
  virtual ~IGameplayHandler() = default;
  // Runs the match's clean-up action given by the match factory.
  virtual void Destroy() = 0;
  // `pause`: the app went to the background; false: it came back.
  virtual void OnApplicationPause(bool pause) = 0;
};

class NullGameplayHandler : public IGameplayHandler {
 public:
  void Destroy() override {}
  void OnApplicationPause(bool) override {}
};

}  // namespace front_end
