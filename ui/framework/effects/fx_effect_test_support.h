#pragma once

// A recording effect description for tests of whatever drives effects: each
// implementation it makes writes "<name><n>.<Operation>" (n counting the
// implementations made, "R" appended when the payload's Revert is set) to a
// shared log.

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/effects/fx_effect.h"

namespace framework::effects {

using Log = std::vector<std::string>;

// Writes "<name><n>.<Operation>" for the n-th implementation it made.
class RecordingEffect : public FxEffect {
 public:
  RecordingEffect(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  std::unique_ptr<IFxImplementation> GetImplementation() const override {
    return std::make_unique<Impl>(log_, name_ + std::to_string(++made_));
  }

 private:
  class Impl : public IFxImplementation {
   public:
    Impl(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void SetInitialState(const FxPayload& p) override { Note("SetInitialState", p); }
    void Prepare(const FxPayload& p) override { Note("Prepare", p); }
    void ExecuteClip(const FxPayload& p, double frame_time, double) override {
      Note("Clip(" + Number(frame_time) + ")", p);
    }
    void Complete(const FxPayload& p) override { Note("Complete", p); }
    void ResetState(const FxPayload& p) override { Note("ResetState", p); }

   private:
    static std::string Number(double v) {
      std::string s = std::to_string(v);
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
      return s;
    }
    void Note(const std::string& what, const FxPayload& p) {
      log_.push_back(tag_ + "." + what + (p.Revert ? "R" : ""));
    }
    Log& log_;
    std::string tag_;
  };
  Log& log_;
  std::string name_;
  mutable int made_ = 0;
};

}  // namespace framework::effects
