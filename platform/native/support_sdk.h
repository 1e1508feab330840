#pragma once

// ISupportSdk is the outside customer-support SDK: installed with the app's
// keys, it shows the FAQ, one FAQ section or one FAQ question, and attaches
// metadata to the tickets the player files. Configurations and metadata are
// ordered lists of text pairs; a custom issue field's value is "type|value".
// DesktopSupportSdk shows nothing and keeps every call, for tests.
// Frame-loop only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"

namespace native {

using SupportPairs = std::vector<std::pair<std::string, std::string>>;

// A screen's configuration: its options and its custom issue fields (name, type tag, value).
struct SupportScreenConfig {
  SupportPairs options;
  struct Field {
    std::string name;
    std::string type;
    std::string value;
  };
  std::vector<Field> custom_issue_fields;
};

class ISupportSdk {
 public:
  virtual ~ISupportSdk() = default;
  virtual void Install(const std::string& api_key, const std::string& domain, const std::string& app_id,
                       const SupportPairs& config) = 0;
  virtual void ShowFAQs(const SupportScreenConfig& config) = 0;
  virtual void ShowFAQSection(const std::string& section_publish_id, const SupportScreenConfig& config) = 0;
  virtual void ShowSingleFAQ(const std::string& question_publish_id, const SupportScreenConfig& config) = 0;
  virtual void SetMetadata(const SupportPairs& metadata) = 0;
};

class DesktopSupportSdk final : public ISupportSdk {
 public:
  struct Screen {
    std::string kind;  // "faqs", "section" or "question"
    std::string publish_id;
    SupportScreenConfig config;
  };
  void Install(const std::string& api_key, const std::string& domain, const std::string& app_id,
               const SupportPairs& config) override {
    installs.push_back({api_key, domain, app_id});
    install_config = config;
  }
  void ShowFAQs(const SupportScreenConfig& config) override { screens.push_back({"faqs", "", config}); }
  void ShowFAQSection(const std::string& id, const SupportScreenConfig& config) override {
    screens.push_back({"section", id, config});
  }
  void ShowSingleFAQ(const std::string& id, const SupportScreenConfig& config) override {
    screens.push_back({"question", id, config});
  }
  void SetMetadata(const SupportPairs& metadata) override { metadata_sets.push_back(metadata); }

  std::vector<std::vector<std::string>> installs;
  SupportPairs install_config;
  std::vector<Screen> screens;
  std::vector<SupportPairs> metadata_sets;
};

// The world's SDK: a desktop one unless another was installed.
inline ISupportSdk& SupportSdkOf(engine::World& world) {
  return *BridgeOf<ISupportSdk>(world, [] { return std::make_shared<DesktopSupportSdk>(); });
}
// REQUIRES: sdk is not null.
inline void InstallSupportSdk(engine::World& world, std::shared_ptr<ISupportSdk> sdk) {
  InstallBridge(world, std::move(sdk));
}

}  // namespace native
