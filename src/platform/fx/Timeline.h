#pragma once
// A timeline as a scene object: a play head that runs on game time and, as it
// passes each signal's time, calls an operation by name on the signal's target.
// Signals fire only while the timeline's object is active; cut-scenes start
// by activating that object.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

enum class TimelineWrap { None = 0, Hold = 1, Loop = 2 };

class Timeline : public Behaviour {
  LH_COMPONENT(Timeline)

 public:
  // --- settings
  bool playOnAwake = true;  // plays from the start each time it is enabled
  float duration = 0.0f;    // 0: ends at the last signal
  // None: stops at the end; Hold: stays on the last frame, playing; Loop: starts again.
  TimelineWrap wrapMode = TimelineWrap::None;
  // Signal i: at signalTimes[i], call signalOperations[i] on signalTargets[i]
  // with signalArguments[i] ("" for none; read as the operation's argument type).
  // An operation may be written "Type.Operation" to pick one component type;
  // "SetActive" with "true"/"false" switches the target object itself.
  std::vector<float> signalTimes;
  std::vector<Handle<GameObject>> signalTargets;
  std::vector<std::string> signalOperations;
  std::vector<std::string> signalArguments;

  static void reflect(TypeBuilder<Timeline>& t) {
    t.field("playOnAwake", &Timeline::playOnAwake)
        .field("duration", &Timeline::duration)
        .field("wrapMode", &Timeline::wrapMode)
        .field("signalTimes", &Timeline::signalTimes)
        .field("signalTargets", &Timeline::signalTargets)
        .field("signalOperations", &Timeline::signalOperations)
        .field("signalArguments", &Timeline::signalArguments)
        .op("Play", &Timeline::play)
        .op("Stop", &Timeline::stop)
        .op("Pause", &Timeline::pause)
        .op("Resume", &Timeline::resume);
  }

  // --- operations
  void addSignal(float time, GameObject& target, std::string operation, std::string argument = {});
  void play();   // from the start
  void stop();   // play head back to 0; reports stopped if it was playing
  void pause();
  void resume();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  float time() const { return time_; }
  // Moves the play head without firing the signals it jumps over.
  void setTime(float t);
  float length() const;

  // Set when the play head reached the end (wrap None) or stop() ended a play.
  bool stopped() const { return stopped_; }
  // Called on the main thread each time a play ends.
  void onStopped(std::function<void(Timeline&)> callback) { stoppedCallbacks_.push_back(std::move(callback)); }

  // Moves the play head on by dt seconds of game time.
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

 private:
  void fireSignalsUpTo(float t);
  void fire(std::size_t i);
  void finish();

  bool playing_ = false;
  bool paused_ = false;
  bool stopped_ = false;
  float time_ = 0.0f;
  float firedUpTo_ = -1.0f;  // signals at or before this have fired in this pass
  unsigned serial_ = 0;      // changes whenever play, stop or setTime moves the play head
  std::vector<std::function<void(Timeline&)>> stoppedCallbacks_;
};

}  // namespace lh
