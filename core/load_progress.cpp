/*
 * Computes progress on demand from shared sources: nothing is cached, so a call asks the sources
 * again. Since the map, the smoothed bar and the wrapper are sources themselves, they can be
 * nested.
 */
#include "core/load_progress.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace core {

LoadProgressMap::LoadProgressMap(const std::vector<LoadProgressPtr>& sources) {
  for (const LoadProgressPtr& source : sources) {
    assert(source);
    if (!loadings_.emplace(source->LoadName(), source).second) {
      throw std::invalid_argument("A load progress with the same name was added already: " + source->LoadName());
    }
  }
}

float LoadProgressMap::LoadProgress() const {
  if (loadings_.empty()) return 0.0f;
  float sum = 0.0f;
  for (const auto& [name, source] : loadings_) sum += source->LoadProgress();
  return sum / static_cast<float>(loadings_.size());
}

// The key is the name at the time of adding; a wrapper whose name changes in Continue stays under
// its old key.
void LoadProgressMap::AddLoadProgress(LoadProgressPtr load_progress) {
  assert(load_progress);
  // Taken before the pointer is moved from on the next line.
  std::string name = load_progress->LoadName();
  loadings_[std::move(name)] = std::move(load_progress);
}

LoadProgressPtr LoadProgressMap::Find(const std::string& name) const {
  auto it = loadings_.find(name);
  return it == loadings_.end() ? nullptr : it->second;
}

// The zero source keeps progress_ non-null, which LoadProgress relies on.
SmoothProgress::SmoothProgress() : progress_(std::make_shared<ZeroLoadProgress>("")) {}

float SmoothProgress::LoadProgress() const {
  const float p = std::clamp(progress_->LoadProgress(), 0.0f, 1.0f);
  return kStart + (kEnd - kStart) * p;
}

void SmoothProgress::SetProgress(LoadProgressPtr progress) {
  assert(progress);
  progress_ = std::move(progress);
}

std::string LoadProgressWrapper::LoadName() const { return load_progress_ ? load_progress_->LoadName() : load_name_; }

float LoadProgressWrapper::LoadProgress() const { return load_progress_ ? load_progress_->LoadProgress() : 0.0f; }

// A repeated call runs the continuation again and replaces the source; a null result brings back
// the given name and 0.
void LoadProgressWrapper::Continue() { load_progress_ = continuation_ ? continuation_() : nullptr; }

}  // namespace core
