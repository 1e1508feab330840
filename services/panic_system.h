#pragma once

// PanicSystem shows every player a blocking notice that operators set in the
// remote-config document ("OrvoPanicMessage") without a new build: a native
// message with one button, or, when the record names an address, a
// two-button dialog whose positive button opens that address. It checks at
// its object's first frame (from the document stored by the previous run)
// and again on every remote-config Changed. An auto-created manager without
// state of its own; destroying its object ends the subscription.
// Frame-loop only.

#include <string>

#include "core/json/json_object_extensions.h"
#include "platform/engine/event.h"
#include "services/framework/singleton.h"

namespace services {

struct PanicSystemConfig {
  bool Enabled = false;
  std::string Title;
  std::string Message;
  std::string RedirectToUrl;
  std::string PositiveButton;
  std::string NegativeButton;

  // Throws core::JsonError when the member is not an object or a field does not convert.
  static PanicSystemConfig FromJson(const core::Json& member, const PanicSystemConfig& fallback);
};

class PanicSystem final : public AutoCreateManager<PanicSystem> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Modules.PanicSystem";
  static constexpr const char* kRemoteConfigRoot = "OrvoPanicMessage";

  static void Initialize(engine::World& world) { Create(world); }
  // The current record of the remote-config document.
  static PanicSystemConfig Config(engine::World& world);

 protected:
  void Start() override;

 private:
  void Check();

  // Frame-loop state.
  engine::Subscription changed_;
};

}  // namespace services
