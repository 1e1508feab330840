#pragma once

// Sources of loading progress for the loading view's bar: each has a name
// and answers a fraction from 0 to 1 whenever asked. LoadProgressMap
// averages named sources; SmoothProgress maps a source onto the bar's
// 50 %..99 % stretch, so that only a forced completion fills it;
// LoadProgressWrapper stands for a source that a later step supplies.
// Frame-loop only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {

class ILoadProgress {
 public:
  virtual ~ILoadProgress() = default;
  virtual std::string LoadName() const = 0;
  // A fraction from 0 to 1.
  virtual float LoadProgress() const = 0;
};

using LoadProgressPtr = std::shared_ptr<ILoadProgress>;

class LoadProgressMap : public ILoadProgress {
 public:
  static constexpr const char* kName = "LoadProgressMap";

  LoadProgressMap() = default;
  // Each source under its LoadName. Throws std::invalid_argument when two
  // sources share a name. REQUIRES: no source is null.
  explicit LoadProgressMap(const std::vector<LoadProgressPtr>& sources);

  std::string LoadName() const override { return kName; }
  // The mean of the sources' progress; 0 without sources.
  float LoadProgress() const override;
  // Replaces the source of the same name or adds it. REQUIRES: not null.
  void AddLoadProgress(LoadProgressPtr load_progress);
  // The source of that name, or null.
  LoadProgressPtr Find(const std::string& name) const;
  size_t Count() const { return loadings_.size(); }

 private:
  std::map<std::string, LoadProgressPtr> loadings_;
};

// A source that always answers the same progress.
class ConstantLoadProgress : public ILoadProgress {
 public:
  ConstantLoadProgress(std::string load_name, float progress) : load_name_(std::move(load_name)), progress_(progress) {}
  std::string LoadName() const override { return load_name_; }
  float LoadProgress() const override { return progress_; }

 private:
  std::string load_name_;
  float progress_;
};

class CompletedLoadProgress : public ConstantLoadProgress {
 public:
  explicit CompletedLoadProgress(std::string load_name) : ConstantLoadProgress(std::move(load_name), 1.0f) {}
};

class ZeroLoadProgress : public ConstantLoadProgress {
 public:
  explicit ZeroLoadProgress(std::string load_name) : ConstantLoadProgress(std::move(load_name), 0.0f) {}
};

class SmoothProgress : public ILoadProgress {
 public:
  static constexpr const char* kName = "SmoothProgress";
  // The bar's stretch while loading: why 0.5, the bar starts half full;
  // why 0.99, it reaches full only through a forced completion.
  static constexpr float kStart = 0.5f;
  static constexpr float kEnd = 0.99f;

  // Over a zero source with an empty name.
  SmoothProgress();
  std::string LoadName() const override { return kName; }
  // kStart + (kEnd - kStart) x the inner progress clamped to 0..1.
  float LoadProgress() const override;
  const LoadProgressPtr& Progress() const { return progress_; }
  // REQUIRES: progress is not null.
  void SetProgress(LoadProgressPtr progress);

 private:
  LoadProgressPtr progress_;
};

class LoadProgressWrapper : public ILoadProgress {
 public:
  using Continuation = std::function<LoadProgressPtr()>;

  LoadProgressWrapper(Continuation continuation, std::string load_name)
      : continuation_(std::move(continuation)), load_name_(std::move(load_name)) {}
  // The wrapped source's name, or the name given while nothing is wrapped.
  std::string LoadName() const override;
  // The wrapped source's progress; 0 while nothing is wrapped.
  float LoadProgress() const override;
  // Calls the continuation and wraps the source it returns (none when it is
  // empty or returns null).
  void Continue();

 private:
  Continuation continuation_;
  std::string load_name_;
  LoadProgressPtr load_progress_;
};

}  // namespace core
