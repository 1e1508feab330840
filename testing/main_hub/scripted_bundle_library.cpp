/*
 * Keeps one record per declared bundle and moves it between idle, downloading and loaded.
 * LoadAssetBundle queues observers on a remote bundle that is not loaded, and Finish or Fail ends
 * the download through End, which answers them. No time passes by itself: a download stays where
 * it is until the test acts.
 */
#include "testing/main_hub/scripted_bundle_library.h"

#include <memory>
#include <utility>
#include <vector>

#include "assets/bundles/asset_bundle_wrapper.h"

namespace testing_main_hub {

void ScriptedBundleLibrary::AddBuiltin(const std::string& name, bool opens) {
  Bundle bundle;
  bundle.opens = opens;
  // Declaring a name again replaces the whole record, so observers still waiting on the old one
  // are dropped without an answer.
  bundles_[name] = std::move(bundle);
}

void ScriptedBundleLibrary::AddRemote(const std::string& name, uint64_t size_in_bytes, bool loaded) {
  Bundle bundle;
  bundle.remote = true;
  bundle.size = size_in_bytes;
  bundle.loaded = loaded;
  bundles_[name] = std::move(bundle);
}

ScriptedBundleLibrary::Bundle& ScriptedBundleLibrary::Find(const std::string& name) {
  auto it = bundles_.find(name);
  if (it == bundles_.end()) throw assets::BundleNotFoundException(name);
  return it->second;
}

const ScriptedBundleLibrary::Bundle& ScriptedBundleLibrary::Find(const std::string& name) const {
  auto it = bundles_.find(name);
  if (it == bundles_.end()) throw assets::BundleNotFoundException(name);
  return it->second;
}

ScriptedBundleLibrary::Bundle& ScriptedBundleLibrary::FindRemote(const std::string& name) {
  Bundle& bundle = Find(name);
  if (!bundle.remote) throw assets::BundleNotFoundException(name);
  return bundle;
}

uint64_t ScriptedBundleLibrary::LoadAssetBundle(const std::string& name, assets::BundleCompletion completed) {
  Bundle& bundle = Find(name);
  // Logged after the look-up, so an unknown name throws and leaves no line.
  calls.push_back("load " + name);
  if (!bundle.remote) {
    // Runs before the call returns. The 0 that follows is no observer's id, as ids are incremented
    // before use and start at 1.
    completed(bundle.opens ? std::make_shared<assets::AssetBundleWrapper>(nullptr) : nullptr);
    return 0;
  }
  if (bundle.loaded) {
    completed(std::make_shared<assets::AssetBundleWrapper>(nullptr));
    return 0;
  }
  // A second load joins the running download: with 40 of 100 bytes received it only adds an
  // observer and the 40 stays.
  if (!bundle.downloading) {
    bundle.downloading = true;
    bundle.received = 0;
  }
  bundle.waiting.emplace_back(++next_id_, std::move(completed));
  return next_id_;
}

void ScriptedBundleLibrary::UnregisterAssetBundleLoadCallback(const std::string& name, uint64_t callback_id) {
  Bundle& bundle = Find(name);
  calls.push_back("unregister " + name);
  std::erase_if(bundle.waiting, [callback_id](const auto& observer) { return observer.first == callback_id; });
}

void ScriptedBundleLibrary::CancelAssetBundleDownload(const std::string& name) {
  // Stops the download only; the observers stay in the list until they are unregistered or End
  // runs.
  FindRemote(name).downloading = false;
  calls.push_back("cancel " + name);
}

assets::WillNeedLoadResult ScriptedBundleLibrary::WillNeedLoad(const std::string& name) const {
  const Bundle& bundle = Find(name);
  if (!bundle.remote) return {false, 0};
  return {!bundle.loaded, bundle.size};
}

assets::AssetBundleDownloadState ScriptedBundleLibrary::GetDownloadStats(const std::string& name) const {
  const Bundle& bundle = Find(name);
  if (!bundle.remote) throw assets::BundleNotFoundException(name);
  // For a bundle of 100 bytes: loaded gives 100 of 100, downloading with 40 received gives 40 of
  // 100, and idle gives 0 of 0 rather than its size.
  if (bundle.loaded) return {name, false, bundle.size, bundle.size};
  if (bundle.downloading) return {name, true, bundle.received, bundle.size};
  return {name, false, 0, 0};
}

void ScriptedBundleLibrary::Receive(const std::string& name, uint64_t bytes) { FindRemote(name).received = bytes; }

void ScriptedBundleLibrary::Finish(const std::string& name) { End(name, true); }

void ScriptedBundleLibrary::Fail(const std::string& name) { End(name, false); }

bool ScriptedBundleLibrary::IsDownloading(const std::string& name) const { return Find(name).downloading; }

void ScriptedBundleLibrary::End(const std::string& name, bool loaded) {
  Bundle& bundle = FindRemote(name);
  bundle.downloading = false;
  bundle.loaded = loaded;
  // The list is taken out and the state settled before any observer runs. One that loads the same
  // bundle again after a failure starts a new download and waits for the next End, without
  // changing the list being walked.
  const std::vector<std::pair<uint64_t, assets::BundleCompletion>> waiting = std::exchange(bundle.waiting, {});
  for (const auto& [id, completed] : waiting) {
    completed(loaded ? std::make_shared<assets::AssetBundleWrapper>(nullptr) : nullptr);
  }
}

}  // namespace testing_main_hub
