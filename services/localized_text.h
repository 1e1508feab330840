#pragma once

// LocalizedText keeps the text element (ui::Text) of its object equal to the
// localization manager's answer for its key, case rule and parameters. It
// refreshes when it is enabled, when it starts, when its parameters are set,
// and on the manager's two messages (strings loaded, language changed).
// Without a text element or with an empty key it changes nothing; without a
// manager the element's text becomes empty; a missing key shows the key.
// Frame-loop only.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "services/localization_language.h"

namespace services {

class LocalizedText final : public engine::Component {
 public:
  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  LocalizationPreprocess Preprocess() const { return preprocess_; }
  void SetPreprocess(LocalizationPreprocess preprocess) { preprocess_ = preprocess; }
  const std::vector<std::string>& Parameters() const { return parameters_; }

  // Appends `parameters`, in placeholder order, after those already set (a template's fixed
  // arguments come first) and refreshes; nothing clears the list.
  void SetParameters(std::vector<std::string> parameters);
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }

 private:
  std::string key_;
  LocalizationPreprocess preprocess_ = LocalizationPreprocess::None;
  std::vector<std::string> parameters_;
};

}  // namespace services
