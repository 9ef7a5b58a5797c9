#pragma once
// Animation controllers as content describes them: parameters with defaults,
// states that each play one keyframe track, and transitions between states
// on parameter conditions. A controller is shared, read-only data; each
// Animator keeps its own parameter values and play head.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace lh {

// What a curve writes on the object it animates.
enum class AnimProperty { LocalPosition, LocalEulerAngles, LocalScale, Active };

struct Keyframe {
  float time = 0.0f;
  Vec3 value{0.0f};  // for Active: x >= 0.5 means shown
};

// One animated property of one object, found by path from the animator's
// object ("" is the animator's own object).
struct AnimCurve {
  std::string path;
  AnimProperty property = AnimProperty::LocalPosition;
  std::vector<Keyframe> keys;  // sorted by time

  // Linear between keys for vectors, stepped for Active; held past either end.
  Vec3 sample(float t) const;
};

struct AnimationTrack {
  float length = 0.0f;  // seconds
  std::vector<AnimCurve> curves;
};

// An operation called on the animator's own object when the play head passes time.
struct AnimEvent {
  float time = 0.0f;
  std::string operation;
  std::string argument;  // "" for none
};

struct AnimatorStateDef {
  std::string name;
  AnimationTrack track;
  bool loop = false;   // wrap past the end, or hold the last pose
  float speed = 1.0f;  // play-head seconds per second of game time
  // When set, this float parameter (0..1) is the state's normalized time
  // instead of the clock, so a slider can scrub the track.
  std::string timeParameter;
  std::vector<AnimEvent> events;  // clock-driven states only
};

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterDef {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<TransitionCondition> conditions;
  // Wait until the source state's normalized time reaches exitTime.
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  const AnimatorStateDef* findState(std::string_view stateName) const;
  const AnimatorParameterDef* findParameter(std::string_view parameterName) const;
  const AnimatorStateDef* initialState() const;
};

// Reads a controller from its content text. On a mistake, returns nothing and
// fills error with the source name and where the mistake is. The text:
//   {"name": "Forklift",
//    "parameters": [{"name": "SliderValue", "type": "float|int|bool|trigger", "default": 0}],
//    "defaultState": "Idle",                      (optional; else the first state)
//    "states": [{"name": "LiftFork", "loop": false, "speed": 1, "length": 2,
//                "timeParameter": "SliderValue",  (optional)
//                "events": [{"t": 1.5, "operation": "SwingStops", "argument": ""}],
//                "curves": [{"path": "Fork", "property": "localPosition|localEulerAngles|localScale|active",
//                            "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 2, "value": [0, 2, 0]}]}]}],
//    "transitions": [{"from": "Idle", "to": "LiftFork", "exitTime": 1,   (from: optional, any state)
//                     "conditions": [{"parameter": "SliderValue", "mode": "greater", "threshold": 0}]}]}
// Condition modes: if, ifNot (bool, trigger); greater, less, equals, notEqual (float, int).
// "active" keys take true or false.
std::optional<AnimatorController> parseAnimatorController(std::string_view jsonText, std::string_view source,
                                                          std::string& error);

std::string_view toString(AnimProperty p);

}  // namespace lh
