/*
 * Keeps a count or the passed value for each call on the handler and loop fakes and adds a line to
 * the optional log; the loop also starts and stops its real scene object.
 */
#include "testing/match_screen/recording_match_handler.h"

namespace testing_support {

void RecordingMatchHandler::Log(const std::string& line) {
  if (log_) log_->push_back(line);
}

void RecordingMatchHandler::Start() {
  ++starts;
  Log("handler.Start");
}

void RecordingMatchHandler::Cancel() {
  ++cancels;
  Log("handler.Cancel");
}

void RecordingMatchHandler::Destroy() {
  ++destroys;
  Log("handler.Destroy");
}

void RecordingMatchHandler::OnApplicationPause(bool pause) {
  pauses.push_back(pause);
  Log(pause ? "handler.OnApplicationPause(true)" : "handler.OnApplicationPause(false)");
}

RecordingGameLoop::RecordingGameLoop(engine::World& world, CallLog* log)
    : log_(log), object_(world.CreateGameObject("RecordingLoop")) {}

void RecordingGameLoop::Start() {
  ++starts;
  // Logged before the object starts, so lines written by the start action come after this one.
  if (log_) log_->push_back("loop.Start");
  match_loop::StartLoopObject(GetGameObject(), OnStart());
}

void RecordingGameLoop::Stop() {
  ++stops;
  if (log_) log_->push_back("loop.Stop");
  match_loop::StopLoopObject(GetGameObject(), OnStop());
}

}  // namespace testing_support
