#pragma once

// Scriptable events are named event assets that decouple scene objects:
// listener components register with an event while they are enabled, and
// raising the event calls the listeners from the last registered to the
// first, so a listener may unregister itself while it is called. The plain
// event runs each listener's responses; the typed ones pass their data on.
// A sequence track bound to an event raises it once per play of each of its
// clips, on the clip's first processed frame. Frame-loop only.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/sequence_director.h"

namespace framework {

namespace detail {

// The ordered listener list and the backward walk both kinds share.
template <typename Listener>
class ListenerList {
 public:
  // A listener registered twice is called twice.
  void RegisterListener(Listener* listener) { listeners_.push_back(listener); }
  // Removes the first occurrence; nothing when it is not registered.
  void UnregisterListener(Listener* listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (*it == listener) {
        listeners_.erase(it);
        return;
      }
    }
  }
  const std::vector<Listener*>& Listeners() const { return listeners_; }

 protected:
  template <typename Call>
  void RaiseBackwards(Call&& call) {
    for (size_t i = listeners_.size(); i-- > 0;) {
      // A response may remove more than itself.
      if (i < listeners_.size()) call(*listeners_[i]);
    }
  }

 private:
  std::vector<Listener*> listeners_;
};

}  // namespace detail

class ScriptableEventListener;

class ScriptableEvent : public detail::ListenerList<ScriptableEventListener> {
 public:
  explicit ScriptableEvent(std::string name = {}) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void Raise();

 private:
  std::string name_;
};

using ScriptableEventPtr = std::shared_ptr<ScriptableEvent>;

// Registers with its event while enabled.
class ScriptableEventListener : public engine::Component {
 public:
  using Response = std::vector<std::function<void()>>;

  explicit ScriptableEventListener(ScriptableEventPtr event = nullptr, Response response = {})
      : event_(std::move(event)), response_(std::move(response)) {}
  const ScriptableEventPtr& Event() const { return event_; }
  // Takes effect at the next enabling.
  void SetEvent(ScriptableEventPtr event) { event_ = std::move(event); }
  Response& GetResponse() { return response_; }
  // Runs the responses in order.
  void OnEventRaised();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ScriptableEventPtr event_;
  // The event registered with, so a changed Event still unregisters.
  ScriptableEventPtr registered_;
  Response response_;
};

template <typename T>
class GenericScriptableEventListener;

template <typename T>
class GenericScriptableEvent : public detail::ListenerList<GenericScriptableEventListener<T>> {
 public:
  explicit GenericScriptableEvent(std::string name = {}) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void Raise(const T& event_data) {
    this->RaiseBackwards([&event_data](GenericScriptableEventListener<T>& l) { l.OnEventRaised(event_data); });
  }

 private:
  std::string name_;
};

template <typename T>
class GenericScriptableEventListener : public engine::Component {
 public:
  using EventPtr = std::shared_ptr<GenericScriptableEvent<T>>;
  using Response = std::vector<std::function<void(const T&)>>;

  explicit GenericScriptableEventListener(EventPtr event = nullptr, Response response = {})
      : event_(std::move(event)), response_(std::move(response)) {}
  const EventPtr& Event() const { return event_; }
  void SetEvent(EventPtr event) { event_ = std::move(event); }
  Response& GetResponse() { return response_; }
  void OnEventRaised(const T& event_data) {
    const Response response = response_;
    for (const auto& call : response) {
      if (call) call(event_data);
    }
  }

 protected:
  void OnEnable() override {
    registered_ = event_;
    if (registered_) registered_->RegisterListener(this);
  }
  void OnDisable() override {
    if (registered_) registered_->UnregisterListener(this);
    registered_.reset();
  }

 private:
  EventPtr event_;
  EventPtr registered_;
  Response response_;
};

using StringScriptableEvent = GenericScriptableEvent<std::string>;
using StringScriptableEventListener = GenericScriptableEventListener<std::string>;

// Sequencer support: a custom track of type kScriptableEventTrackType bound
// (SequenceDirector::SetGenericBinding) to a ScriptableEventPtr, whose clips
// are made by ScriptableEventAsset.
class ScriptableEventTrack {
 public:
  static constexpr const char* kScriptableEventTrackType = "ScriptableEventTrack";
  // An empty track of that type.
  static ui::SequenceTrack Make(std::string name);
};

class ScriptableEventAsset {
 public:
  // A clip that makes one ScriptableEventBehaviour per play.
  static ui::SequenceClip Make(std::string name, double start, double duration);
};

class ScriptableEventBehaviour : public ui::ClipBehaviour {
 public:
  // On the first processed frame of each play of its clip, raises the bound
  // event; nothing when the track is bound to no ScriptableEvent.
  void ProcessFrame(const ui::ClipFrame& frame, const std::any& binding) override;
  bool Started() const { return started_; }

 private:
  bool started_ = false;
  // A play starts again when the clip's time goes back (a looping director).
  double last_local_time_ = -1.0;
};

}  // namespace framework
