/*
 * Turns each callback into a line of text, so that a test can compare a whole sequence of
 * notifications in order. The callbacks go through Record, which also remembers the client. The
 * Disconnected event is separate: OnDisconnected does not raise it, and RaiseDisconnected itself
 * adds no line.
 */
#pragma once

// A metagame connection handler for tests that writes every notification it
// receives as one line ("connected", "failed:<error>", "reconnected",
// "disconnected:<error>", "kicked", "pause:<0|1>").

#include <string>
#include <vector>

#include "core/i_metagame_client.h"

namespace core_testing {

class RecordingMetagameClientHandler final : public core::IMetagameClientHandler {
 public:
  std::vector<std::string> lines;
  // The client of the latest notification, not owned: null until the first one, and to be
  // dereferenced only while that client exists.
  core::IMetagameClient* last_client = nullptr;

  core::Event<core::IMetagameClient&, const veskel::NetworkError&>& Disconnected() override { return disconnected_; }
  void OnConnected(core::IMetagameClient& client) override { Record(client, "connected"); }
  void OnFailedToConnect(core::IMetagameClient& client, const veskel::NetworkError& error) override {
    Record(client, "failed:" + error.Error);
  }
  void OnReconnected(core::IMetagameClient& client) override { Record(client, "reconnected"); }
  void OnDisconnected(core::IMetagameClient& client, const veskel::NetworkError& error) override {
    Record(client, "disconnected:" + error.Error);
  }
  void OnKicked(core::IMetagameClient& client) override { Record(client, "kicked"); }
  void OnApplicationPause(core::IMetagameClient& client, bool pause) override {
    Record(client, pause ? "pause:1" : "pause:0");
  }
  // Lets a test fire the event by hand, with a client and error of its choice.
  void RaiseDisconnected(core::IMetagameClient& client, const veskel::NetworkError& error) {
    disconnected_.Raise(client, error);
  }

 private:
  void Record(core::IMetagameClient& client, std::string line) {
    last_client = &client;
    lines.push_back(std::move(line));
  }
  core::Event<core::IMetagameClient&, const veskel::NetworkError&> disconnected_;
};

}  // namespace core_testing
