#pragma once

// IGameMonitor is one reusable measurement (Start with a source label,
// Stop the sampling, Complete to report and reset); IResultHandler<T> turns a
// completed measurement into a report. GameMonitorBase<T> holds the handler a
// monitor reports to. NullGameMonitor measures nothing and NullResultHandler
// reports nothing. Frame-loop only.

#include <memory>
#include <string>
#include <utility>

namespace telemetry {

class IGameMonitor {
 public:
  virtual ~IGameMonitor() = default;
  virtual float LastMeasure() const = 0;
  virtual void Start(const std::string& source) = 0;
  virtual void Stop() = 0;
  virtual void Complete() = 0;
};

template <typename T>
class IResultHandler {
 public:
  virtual ~IResultHandler() = default;
  virtual void ProcessResult(const std::string& origin, const T& result) = 0;
};

template <typename T>
class GameMonitorBase : public IGameMonitor {
 protected:
  // REQUIRES: result_handler != nullptr.
  explicit GameMonitorBase(std::shared_ptr<IResultHandler<T>> result_handler)
      : _resultHandler(std::move(result_handler)) {}

  const std::shared_ptr<IResultHandler<T>> _resultHandler;
};

class NullGameMonitor final : public IGameMonitor {
 public:
  float LastMeasure() const override { return 0.0f; }
  void Start(const std::string&) override {}
  void Stop() override {}
  void Complete() override {}
};

class NullResultHandler final : public IResultHandler<bool> {
 public:
  void ProcessResult(const std::string&, const bool&) override {}
};

}  // namespace telemetry
