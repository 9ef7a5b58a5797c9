/*
 * Turns the JSON text of an animation controller into an AnimatorController, and holds the lookups
 * and curve sampling that Animator relies on while playing one. Parsing descends from the root
 * through parameters, states and their curves and events to transitions, and each helper is handed
 * a string saying where in the content it stands. The first mistake throws ParseError with that
 * place in front, and parseAnimatorController turns it into an error text and an empty result, so
 * a half-read controller never gets out. Parameters must be read before states, and states before
 * transitions, because the later parts are checked against the earlier ones.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lh {

using json = nlohmann::json;

// Times outside the keys hold the first or last value, and a curve without keys gives zero. Keys
// must be in time order, as the search below is binary; parseCurve sorts them.
Vec3 AnimCurve::sample(float t) const {
  if (keys.empty()) return Vec3(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than t. The two returns above leave t between the end keys,
  // so both next and the key before it exist. With keys at 0, 1, 1 and 2 and t = 1, next is the
  // key at 2 and a is the second key at 1, so two keys at one time make a jump to the later one.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  // On and off do not blend: the earlier key holds until the next one's time is reached.
  if (property == AnimProperty::Active) return a.value;
  const float span = b.time - a.time;
  // The share of the way from a to b: keys at 1 and 3 with t = 1.5 give 0.5 / 2 = 0.25.
  const float u = span > 0.0f ? (t - a.time) / span : 1.0f;
  return glm::mix(a.value, b.value, u);
}

// The result points into states, so adding a state can leave it dangling. Animator keeps such
// pointers for as long as it holds the controller.
const AnimatorStateDef* AnimatorController::findState(std::string_view stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

// Must return the element itself and not a copy: Animator::link subtracts parameters.data() from
// the pointer to get the parameter's index.
const AnimatorParameterDef* AnimatorController::findParameter(std::string_view parameterName) const {
  for (const auto& p : parameters)
    if (p.name == parameterName) return &p;
  return nullptr;
}

// A defaultState that names no state gives nullptr and does not fall back to the first one; the
// first state is used only when no default is set.
const AnimatorStateDef* AnimatorController::initialState() const {
  if (!defaultState.empty()) return findState(defaultState);
  return states.empty() ? nullptr : &states.front();
}

// The spellings match those propertyFrom accepts, so a new property needs adding to both.
std::string_view toString(AnimProperty p) {
  switch (p) {
    case AnimProperty::LocalPosition: return "localPosition";
    case AnimProperty::LocalEulerAngles: return "localEulerAngles";
    case AnimProperty::LocalScale: return "localScale";
    case AnimProperty::Active: return "active";
  }
  return "?";
}

namespace {

// Carries the place of a mistake up to the one message the caller logs.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn lets the name-to-enum helpers below end in a call to it without returning a
// value.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw ParseError(where + ": " + what); }

// A missing key and a value of the wrong type get the same message. An empty string passes.
std::string requireString(const json& j, const char* key, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) fail(where, std::string("'") + key + "' must be a string");
  return it->get<std::string>();
}

// The default stands in only for an absent key; a key that is present with null or another type is
// a mistake. Whole numbers are accepted.
float optFloat(const json& j, const char* key, float dflt, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return dflt;
  if (!it->is_number()) fail(where, std::string("'") + key + "' must be a number");
  return it->get<float>();
}

bool optBool(const json& j, const char* key, bool dflt, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return dflt;
  if (!it->is_boolean()) fail(where, std::string("'") + key + "' must be true or false");
  return it->get<bool>();
}

AnimProperty propertyFrom(const std::string& s, const std::string& where) {
  if (s == "localPosition") return AnimProperty::LocalPosition;
  if (s == "localEulerAngles") return AnimProperty::LocalEulerAngles;
  if (s == "localScale") return AnimProperty::LocalScale;
  if (s == "active") return AnimProperty::Active;
  fail(where, "unknown property '" + s + "' (localPosition, localEulerAngles, localScale or active)");
}

Vec3 keyValue(const json& v, AnimProperty prop, const std::string& where) {
  if (prop == AnimProperty::Active) {
    if (!v.is_boolean()) fail(where, "an 'active' key's value must be true or false");
    // All three components get the same number; Animator::applyPose looks at x and switches the
    // object on from 0.5 up.
    return Vec3(v.get<bool>() ? 1.0f : 0.0f);
  }
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    fail(where, "value must be [x, y, z]");
  return Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

AnimCurve parseCurve(const json& j, const std::string& where) {
  if (!j.is_object()) fail(where, "a curve must be an object");
  AnimCurve c;
  // An empty path means the animator's own object, as Animator::resolveBindings reads it.
  c.path = j.contains("path") ? requireString(j, "path", where) : std::string();
  c.property = propertyFrom(requireString(j, "property", where), where);
  auto keys = j.find("keys");
  // Refusing an empty list is what allows parse to call keys.back() on every curve when it works
  // out a state's length.
  if (keys == j.end() || !keys->is_array() || keys->empty()) fail(where, "'keys' must be a non-empty list");
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const json& k = (*keys)[i];
    const std::string kw = where + " key " + std::to_string(i);
    if (!k.is_object()) fail(kw, "a key must be {\"t\": seconds, \"value\": ...}");
    Keyframe kf;
    kf.time = optFloat(k, "t", 0.0f, kw);
    auto v = k.find("value");
    if (v == k.end()) fail(kw, "'value' is missing");
    kf.value = keyValue(*v, c.property, kw);
    c.keys.push_back(kf);
  }
  // Stable, so keys sharing a time stay in content order, which decides the value sample jumps to.
  std::stable_sort(c.keys.begin(), c.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return c;
}

ParameterType parameterTypeFrom(const std::string& s, const std::string& where) {
  if (s == "float") return ParameterType::Float;
  if (s == "int") return ParameterType::Int;
  if (s == "bool") return ParameterType::Bool;
  if (s == "trigger") return ParameterType::Trigger;
  fail(where, "unknown parameter type '" + s + "' (float, int, bool or trigger)");
}

ConditionMode modeFrom(const std::string& s, const std::string& where) {
  if (s == "if") return ConditionMode::If;
  if (s == "ifNot") return ConditionMode::IfNot;
  if (s == "greater") return ConditionMode::Greater;
  if (s == "less") return ConditionMode::Less;
  if (s == "equals") return ConditionMode::Equals;
  if (s == "notEqual") return ConditionMode::NotEqual;
  fail(where, "unknown condition '" + s + "' (if, ifNot, greater, less, equals, notEqual)");
}

AnimatorController parse(const json& root, const std::string& src) {
  if (!root.is_object()) fail(src, "a controller must be an object");
  AnimatorController ctl;
  ctl.name = requireString(root, "name", src);
  // The name is read first so that every later message can carry it.
  const std::string where = src + ": controller '" + ctl.name + "'";

  if (auto ps = root.find("parameters"); ps != root.end()) {
    if (!ps->is_array()) fail(where, "'parameters' must be a list");
    for (std::size_t i = 0; i < ps->size(); ++i) {
      const json& p = (*ps)[i];
      const std::string pw = where + " parameter " + std::to_string(i);
      if (!p.is_object()) fail(pw, "a parameter must be an object");
      AnimatorParameterDef def;
      def.name = requireString(p, "name", pw);
      def.type = parameterTypeFrom(requireString(p, "type", pw), pw);
      // Without a default, the definition keeps the value it was constructed with.
      if (auto d = p.find("default"); d != p.end()) {
        switch (def.type) {
          case ParameterType::Float:
            if (!d->is_number()) fail(pw, "'default' must be a number");
            def.defaultFloat = d->get<float>();
            break;
          case ParameterType::Int:
            // Stricter than the float case: 2 passes, 2.0 does not.
            if (!d->is_number_integer()) fail(pw, "'default' must be a whole number");
            def.defaultInt = d->get<int>();
            break;
          case ParameterType::Bool:
          case ParameterType::Trigger:
            if (!d->is_boolean()) fail(pw, "'default' must be true or false");
            def.defaultBool = d->get<bool>();
            break;
        }
      }
      // Lookups return the first match, so a second parameter of the same name could never be
      // reached.
      if (ctl.findParameter(def.name)) fail(pw, "parameter '" + def.name + "' is defined twice");
      ctl.parameters.push_back(def);
    }
  }

  auto ss = root.find("states");
  if (ss == root.end() || !ss->is_array()) fail(where, "'states' must be a list");
  for (std::size_t i = 0; i < ss->size(); ++i) {
    const json& s = (*ss)[i];
    std::string sw = where + " state " + std::to_string(i);
    if (!s.is_object()) fail(sw, "a state must be an object");
    AnimatorStateDef st;
    st.name = requireString(s, "name", sw);
    // From here on messages name the state instead of giving its index.
    sw = where + " state '" + st.name + "'";
    if (ctl.findState(st.name)) fail(sw, "state is defined twice");
    st.loop = optBool(s, "loop", false, sw);
    st.speed = optFloat(s, "speed", 1.0f, sw);
    if (s.contains("timeParameter")) {
      st.timeParameter = requireString(s, "timeParameter", sw);
      const AnimatorParameterDef* p = ctl.findParameter(st.timeParameter);
      // Animator reads this parameter with getFloat as the state's play position, from 0 to 1 over
      // its length.
      if (!p || p->type != ParameterType::Float)
        fail(sw, "timeParameter '" + st.timeParameter + "' is not a float parameter of this controller");
    }
    if (auto cs = s.find("curves"); cs != s.end()) {
      if (!cs->is_array()) fail(sw, "'curves' must be a list");
      for (std::size_t c = 0; c < cs->size(); ++c)
        st.track.curves.push_back(parseCurve((*cs)[c], sw + " curve " + std::to_string(c)));
    }
    if (auto es = s.find("events"); es != s.end()) {
      if (!es->is_array()) fail(sw, "'events' must be a list");
      for (std::size_t e = 0; e < es->size(); ++e) {
        const json& ej = (*es)[e];
        const std::string ew = sw + " event " + std::to_string(e);
        if (!ej.is_object()) fail(ew, "an event must be an object");
        AnimEvent ev;
        ev.time = optFloat(ej, "t", 0.0f, ew);
        ev.operation = requireString(ej, "operation", ew);
        if (ej.contains("argument")) ev.argument = requireString(ej, "argument", ew);
        st.events.push_back(std::move(ev));
      }
      // Animator::fireEvents walks the list in order and stops once a call moves the animator on,
      // so order matters; events at the same time keep their content order.
      std::stable_sort(st.events.begin(), st.events.end(), [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }
    // Without a 'length' the state ends at its latest key, or at 0 when it has no curves. Events
    // do not count: in a state that plays once, with a last key at 1.5, an event at 2 needs a
    // 'length' of at least 2 to fire.
    float lastKey = 0.0f;
    for (const auto& c : st.track.curves) lastKey = std::max(lastKey, c.keys.back().time);
    st.track.length = optFloat(s, "length", lastKey, sw);
    if (st.track.length < 0.0f) fail(sw, "'length' must not be negative");
    ctl.states.push_back(std::move(st));
  }
  if (root.contains("defaultState")) {
    ctl.defaultState = requireString(root, "defaultState", where);
    if (!ctl.findState(ctl.defaultState)) fail(where, "defaultState '" + ctl.defaultState + "' is not a state");
  }

  if (auto ts = root.find("transitions"); ts != root.end()) {
    if (!ts->is_array()) fail(where, "'transitions' must be a list");
    for (std::size_t i = 0; i < ts->size(); ++i) {
      const json& t = (*ts)[i];
      const std::string tw = where + " transition " + std::to_string(i);
      if (!t.is_object()) fail(tw, "a transition must be an object");
      AnimatorTransition tr;
      // Leaving out 'from' makes the transition available from any state, though Animator does not
      // take such a one into the state already playing.
      if (t.contains("from")) tr.from = requireString(t, "from", tw);
      tr.to = requireString(t, "to", tw);
      if (!tr.from.empty() && !ctl.findState(tr.from)) fail(tw, "'from' names no state: '" + tr.from + "'");
      if (!ctl.findState(tr.to)) fail(tw, "'to' names no state: '" + tr.to + "'");
      // The presence of the key is what counts; the 1.0 below is not looked at without it. The
      // time is in lengths of the state, not seconds, and may exceed 1: in a looping state 2.5
      // means after two and a half laps.
      tr.hasExitTime = t.contains("exitTime");
      tr.exitTime = optFloat(t, "exitTime", 1.0f, tw);
      if (auto cs = t.find("conditions"); cs != t.end()) {
        if (!cs->is_array()) fail(tw, "'conditions' must be a list");
        for (std::size_t c = 0; c < cs->size(); ++c) {
          const json& cj = (*cs)[c];
          const std::string cw = tw + " condition " + std::to_string(c);
          if (!cj.is_object()) fail(cw, "a condition must be an object");
          TransitionCondition cond;
          cond.parameter = requireString(cj, "parameter", cw);
          const AnimatorParameterDef* p = ctl.findParameter(cond.parameter);
          if (!p) fail(cw, "unknown parameter '" + cond.parameter + "'");
          const bool boolean = p->type == ParameterType::Bool || p->type == ParameterType::Trigger;
          // Checked before the mode is defaulted, as If suits only bools and triggers.
          if (!cj.contains("mode") && !boolean) fail(cw, "a condition on a number needs a 'mode'");
          cond.mode = cj.contains("mode") ? modeFrom(requireString(cj, "mode", cw), cw) : ConditionMode::If;
          const bool boolMode = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
          // Animator::conditionsHold picks the field to read by mode, so 'greater' on a bool would
          // compare a number that setBool never changes.
          if (boolean != boolMode) fail(cw, "this mode does not suit parameter '" + cond.parameter + "'");
          cond.threshold = optFloat(cj, "threshold", 0.0f, cw);
          tr.conditions.push_back(cond);
        }
      }
      // Content order is priority: Animator takes the first transition whose conditions hold.
      ctl.transitions.push_back(std::move(tr));
    }
  }
  return ctl;
}

}  // namespace

// error is written only on failure; on success it keeps whatever the caller had in it.
std::optional<AnimatorController> parseAnimatorController(std::string_view jsonText, std::string_view source,
                                                          std::string& error) {
  // Exceptions are turned off for this call, so bad syntax comes back as a discarded value.
  json root = json::parse(jsonText, nullptr, false, true);  // content files may carry comments
  if (root.is_discarded()) {
    error = std::string(source) + ": not valid JSON";
    return std::nullopt;
  }
  try {
    return parse(root, std::string(source));
  } catch (const ParseError& e) {
    error = e.what();
  } catch (const json::exception& e) {
    // The library's own messages do not know the source, so it is put in front here; a ParseError
    // already carries it.
    error = std::string(source) + ": " + e.what();
  }
  return std::nullopt;
}

}  // namespace lh
