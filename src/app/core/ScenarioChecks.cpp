// The checks a scenario can make, after `expect-` or inside `wait-until`, as a
// table of kinds. Each kind parses its words once, before the script plays,
// and returns the check to evaluate while it plays.
#include <algorithm>
#include <cmath>

#include "app/core/ScenarioFields.h"
#include "app/core/ScenarioImpl.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/sdk/SdkServices.h"
#include "platform/ui/Ui.h"

namespace lh {

using namespace scenario;

namespace {

using Impl = ScenarioRunner::Impl;
using Parse = Check (*)(Impl&, const Words& args, std::string& error);

// Turns the words of one check into a closure that can be evaluated again and again while the
// script plays. parseCheck finds the kind in kChecks by its first word and passes the remaining
// words to that kind's parse function, which validates them and captures copies of its operands.
// An empty Check means the words were refused; error is filled only where the usage text would not
// explain enough. The closures hold the runner by reference and look objects up on each
// evaluation, so they follow what the scene contains at that moment. The log checks share
// r.logMark and move it in a separate commit step, not while evaluating.
struct CheckKind {
  const char* name;
  const char* usage;
  Parse parse;
};

// "[OP] N": the operator may be left out and then means ==.
bool parseComparison(const Words& a, std::size_t at, std::string& op, double& value) {
  // With one word left the operator was omitted: "count /Road 3" arrives as {"/Road", "3"} with at
  // = 1, which gives == and 3.
  if (a.size() == at + 1) {
    op = "==";
    return parseNumber(a[at], value);
  }
  // "count /Road >= 3" has size 3, which is at + 2. The size is tested first so that a[at] exists
  // when it is read.
  if (a.size() != at + 2 || !isCompareOp(a[at])) return false;
  op = a[at];
  return parseNumber(a[at + 1], value);
}

// Serves both active and inactive. The path is kept as written for r.object and unquoted only for
// messages.
Check activeCheck(Impl& r, const std::string& path, bool wantActive) {
  return [&r, path, wantActive]() -> CheckResult {
    GameObject* go = r.object(path);
    CheckResult c;
    c.expected = unquote(path) + (wantActive ? " active" : " inactive");
    if (!go) {
      c.found = r.describeMissing(path);  // a missing object is neither active nor inactive
      return c;
    }
    // Compares the effective state, which also depends on the parents, not just the object's own
    // switch. The branches below only explain where an inactive state comes from.
    const bool active = go->activeInHierarchy();
    c.ok = active == wantActive;
    if (active) {
      c.found = "active";
    } else if (!go->activeSelf()) {
      c.found = "inactive (switched off itself)";
    } else {
      // The object itself is switched on, so climb to the nearest ancestor that is off. For /A/B/C
      // with only A off, p starts at B, moves to A and stops there. Running out of ancestors
      // leaves the scene as the reason.
      const GameObject* p = go->parent();
      while (p && p->activeSelf()) p = p->parent();
      c.found = p ? "inactive because '" + p->path() + "' is inactive" : "inactive (its scene is not live)";
    }
    return c;
  };
}

// A wrong number of words gives an empty Check without an error text, and parseCheck then reports
// the usage.
Check parseActive(Impl& r, const Words& a, std::string&) { return a.size() == 1 ? activeCheck(r, a[0], true) : Check{}; }
Check parseInactive(Impl& r, const Words& a, std::string&) { return a.size() == 1 ? activeCheck(r, a[0], false) : Check{}; }

// Passes only when nothing is at the path. An inactive object still counts as present, so this is
// stricter than inactive.
Check parseAbsent(Impl& r, const Words& a, std::string&) {
  if (a.size() != 1) return {};
  const std::string path = a[0];
  return [&r, path]() -> CheckResult {
    GameObject* go = r.object(path);
    return {go == nullptr, "no object at '" + unquote(path) + "'",
            go ? std::string(go->activeInHierarchy() ? "an active" : "an inactive") + " object there" : "none"};
  };
}

Check parseCount(Impl& r, const Words& a, std::string&) {
  std::string op;
  double n = 0;
  // Word 0 is the path, so the comparison starts at word 1.
  if (a.empty() || !parseComparison(a, 1, op, n)) return {};
  const std::string path = a[0];
  return [&r, path, op, n]() -> CheckResult {
    CheckResult c{false, "children of " + unquote(path) + " " + op + " " + fmt(n), ""};
    GameObject* go = r.object(path);
    // A missing object fails the check even for "count PATH 0", because ok is still false from the
    // initialiser.
    if (!go) {
      c.found = r.describeMissing(path);
      return c;
    }
    const auto count = static_cast<double>(go->children().size());
    c.found = fmt(count);
    c.ok = compareNumbers(count, op, n);
    return c;
  };
}

Check parseText(Impl& r, const Words& a, std::string&) {
  // The operator is required here, and ordering operators such as < are refused for text.
  if (a.size() != 3 || (a[1] != "==" && a[1] != "!=" && a[1] != "contains")) return {};
  const std::string path = a[0], op = a[1], want = unquote(a[2]);
  return [&r, path, op, want]() -> CheckResult {
    CheckResult c;
    c.expected = "text of " + unquote(path) + " " + op + " \"" + want + "\"";
    GameObject* go = r.object(path);
    Text* t = go ? go->getComponent<Text>() : nullptr;
    // Without a Text the check fails for != as well; an absent text is not treated as a different
    // one.
    if (!t) {
      c.found = go ? "'" + go->path() + "' has no Text" : r.describeMissing(path);
      return c;
    }
    c.found = "\"" + t->text + "\"";
    // The comparisons are exact and case-sensitive, and contains looks for want anywhere in the
    // text.
    if (op == "==") c.ok = t->text == want;
    else if (op == "!=") c.ok = t->text != want;
    else c.ok = t->text.find(want) != std::string::npos;
    return c;
  };
}

// The type word picks which getter of the save store is used and how the expected value is read.
// Unlike count or speed, the operator cannot be left out.
Check parseSave(Impl& r, const Words& a, std::string& error) {
  if (a.size() != 4 || !isCompareOp(a[2])) return {};
  const std::string type = a[0], key = unquote(a[1]), op = a[2], want = a[3];
  // Filled here for int and float so that the number is parsed once. For string it stays 0 and is
  // not used.
  double num = 0;
  if (type == "int" || type == "float") {
    if (!parseNumber(want, num)) {
      error = "save " + type + ": '" + unquote(want) + "' is not a number";
      return {};
    }
  } else if (type != "string") {
    error = "save: expected int, float or string, found '" + type + "'";
    return {};
  } else if (op != "==" && op != "!=") {
    // Reached only when the type is string, since the earlier branches have taken the other cases.
    error = "save string: only == and != compare strings";
    return {};
  }
  return [&r, type, key, op, want, num]() -> CheckResult {
    CheckResult c;
    SaveStore& s = r.engine().save();
    c.expected = "saved " + type + " " + key + " " + op + " " + unquote(want);
    // An absent key does not fail the check by itself: the value the store returns is still
    // compared, and the note tells the reader that nothing was saved under the key.
    const std::string absent = s.hasKey(key) ? "" : " (absent)";
    if (type == "string") {
      const std::string v = s.getString(key);
      c.found = "\"" + v + "\"" + absent;
      // With == both sides must be true. With != the left side is false, so the check passes when
      // the strings differ.
      c.ok = (op == "==") == (v == unquote(want));
    } else {
      const double v = type == "int" ? static_cast<double>(s.getInt(key)) : static_cast<double>(s.getFloat(key));
      // An int is printed through to_string rather than fmt, so its digits appear unformatted in
      // the message.
      c.found = (type == "int" ? std::to_string(s.getInt(key)) : fmt(v)) + absent;
      c.ok = compareNumbers(v, op, num);
    }
    return c;
  };
}

// The log checks count the lines logged since the previous log check and
// then move the mark to the end, so each check sees only what came after.
struct LogWindow {
  // Lines after the mark that contain the fragment; a line with the fragment twice counts once.
  std::size_t matches = 0;
  // The log's length when it was read, which becomes the new mark on commit.
  std::size_t end = 0;
  // Text for the failure message, not a bare log line.
  std::string last;
};

// Reads the log without moving the mark, so it can be called on many frames in a row with the same
// starting point.
LogWindow readLog(Impl& r, const std::string& fragment) {
  const auto lines = r.log.lines();
  LogWindow w;
  w.end = lines.size();
  // The start is clamped in case the log is now shorter than the mark: with a mark of 40 and 12
  // lines, i starts at 12 and nothing is counted.
  for (std::size_t i = std::min(r.logMark, lines.size()); i < lines.size(); ++i)
    if (lines[i].text.find(fragment) != std::string::npos) ++w.matches;
  // Shows the newest line whether or not it matches, which helps to see what was logged instead.
  // The condition also guarantees that back() has a line to return.
  w.last = r.logMark < lines.size() ? "last line: \"" + lines.back().text + "\"" : "no line since the previous log check";
  return w;
}

// Common body of log, no-log and log-count, which differ only in operator, number and wording.
// Committing passes over the non-matching lines too, so a later log check cannot find a line that
// was logged before this one.
Check logCheck(Impl& r, const std::string& fragment, std::string op, double want, std::string expected) {
  return [&r, fragment, op, want, expected]() -> CheckResult {
    const LogWindow w = readLog(r, fragment);
    CheckResult c{compareNumbers(static_cast<double>(w.matches), op, want), expected,
                  std::to_string(w.matches) + " matching (" + w.last + ")"};
    // Deferred because wait-until evaluates the check repeatedly. Moving the mark each time would
    // make "log-count X 3" fail to add up three lines that arrive on different frames. The end
    // from the read is used, so lines logged after it stay for the next check.
    c.commit = [&r, end = w.end] { r.logMark = end; };
    return c;
  };
}

Check parseLog(Impl& r, const Words& a, std::string&) {
  if (a.size() != 1) return {};
  const std::string f = unquote(a[0]);
  // One match is enough; repeated lines do not fail it.
  return logCheck(r, f, ">=", 1, "a log line containing \"" + f + "\"");
}

Check parseNoLog(Impl& r, const Words& a, std::string&) {
  if (a.size() != 1) return {};
  const std::string f = unquote(a[0]);
  // A passing no-log moves the mark as well, so the next log check starts after the lines examined
  // here.
  return logCheck(r, f, "==", 0, "no log line containing \"" + f + "\"");
}

Check parseLogCount(Impl& r, const Words& a, std::string&) {
  std::string op;
  double n = 0;
  // The fragment is word 0, and the comparison starts at word 1 as it does for count.
  if (a.empty() || !parseComparison(a, 1, op, n)) return {};
  const std::string f = unquote(a[0]);
  return logCheck(r, f, op, n, "log lines containing \"" + f + "\" " + op + " " + fmt(n));
}

Check parseScene(Impl& r, const Words& a, std::string&) {
  if (a.size() != 1) return {};
  const std::string name = unquote(a[0]);
  return [&r, name]() -> CheckResult {
    Scene* s = r.engine().scenes().activeScene();
    // The name must match exactly, and having no active scene fails the check.
    return {s && s->name() == name, "active scene " + name, s ? s->name() : "no scene"};
  };
}

Check parseSpeed(Impl& r, const Words& a, std::string& error) {
  std::string op;
  double want = 0;
  if (!parseComparison(a, 0, op, want)) {
    // Only a valid operator followed by a bad number gets its own message. Other mistakes leave
    // error empty and get the usage text.
    if (a.size() == 2 && isCompareOp(a[0])) error = "speed: '" + unquote(a[1]) + "' is not a number";
    return {};
  }
  return [&r, op, want]() -> CheckResult {
    // Asked for on each evaluation, so the check can be parsed before a scene with a vehicle is
    // loaded.
    ScenarioVehicle* v = r.currentVehicle();
    CheckResult c{false, "speed " + op + " " + fmt(want) + " km/h", "no vehicle"};
    if (!v) return c;
    c.found = fmt(v->speedKmh()) + " km/h";
    c.ok = compareNumbers(v->speedKmh(), op, want);
    return c;
  };
}

Check parseNear(Impl& r, const Words& a, std::string& error) {
  if (a.size() != 2) return {};
  const std::string path = a[0];
  double dist = 0;
  // Zero is allowed; a negative distance could never be met and is refused before play.
  if (!parseNumber(a[1], dist) || dist < 0) {
    error = "near: '" + unquote(a[1]) + "' is not a distance";
    return {};
  }
  return [&r, path, dist]() -> CheckResult {
    CheckResult c{false, "vehicle within " + fmt(dist) + " m of " + unquote(path), ""};
    ScenarioVehicle* v = r.currentVehicle();
    GameObject* go = r.object(path);
    if (!v || !go) {
      c.found = !v ? "no vehicle" : r.describeMissing(path);
      return c;
    }
    // Straight-line distance in three dimensions, so height counts: 3 m ahead and 4 m above is 5 m
    // away.
    const double d = glm::length(go->transform().position() - v->position());
    c.found = fmt(d) + " m away";
    c.ok = d <= dist;
    return c;
  };
}

// field PATH TYPE.FIELD[.ACCESS] OP VALUE, or ~ VALUE TOLERANCE.
Check parseField(Impl& r, const Words& a, std::string& error) {
  // The approximate form has five words: path, field, ~, value and tolerance.
  const bool approx = a.size() == 5 && a[2] == "~";
  if (!approx && (a.size() != 4 || !isCompareOp(a[2]))) return {};
  FieldPath fp;
  // The type and field are resolved while parsing, so a bad field path stops the script before it
  // plays.
  if (!parseFieldPath(r.engine(), unquote(a[1]), fp, error)) return {};
  // want stays text, because how it must be read depends on the value found in the field during
  // play.
  const std::string path = a[0], op = a[2], want = unquote(a[3]);
  double target = 0, tolerance = 0;
  if (approx && (!parseNumber(a[3], target) || !parseNumber(a[4], tolerance) || tolerance < 0)) {
    error = "field: ~ takes a number and a tolerance, found '" + unquote(a[3]) + "' '" + unquote(a[4]) + "'";
    return {};
  }
  return [&r, path, fp, op, want, approx, target, tolerance]() -> CheckResult {
    CheckResult c;
    c.expected = unquote(path) + " " + fp.text + " " + op + " " + want + (approx ? " ± " + fmt(tolerance) : "");
    GameObject* go = r.object(path);
    if (!go) {
      c.found = r.describeMissing(path);
      return c;
    }
    // Reading can still fail during play, and the reason then becomes the found text.
    const FieldRead have = readField(*go, fp);
    if (!have.error.empty()) {
      c.found = have.error;
      return c;
    }
    c.found = toDisplayString(have.value);
    double number = 0;
    if (approx) {
      if (!numberOf(have.value, number)) {
        c.found += " (only numbers compare with ~)";
        return c;
      }
      // The limits are included: a target of 10 with a tolerance of 0.5 accepts 10.5 and refuses
      // 10.6.
      c.ok = std::fabs(number - target) <= tolerance;
      return c;
    }
    std::string err;
    // err reports that the two values could not be compared, and is added to the found value
    // rather than replacing it.
    c.ok = compareValue(have, op, want, err);
    if (!err.empty()) c.found += " (" + err + ")";
    return c;
  };
}

Check parseGameSpeed(Impl& r, const Words& a, std::string&) {
  std::string op;
  double want = 0;
  if (!parseComparison(a, 0, op, want)) return {};
  return [&r, op, want]() -> CheckResult {
    // Reads the engine's time scale, which is a factor and not the vehicle's speed; 0 means that
    // game time stands still.
    const double s = r.engine().time().timeScale();
    return {compareNumbers(s, op, want), "game speed " + op + " " + fmt(want), fmt(s)};
  };
}

Check parseQuality(Impl& r, const Words& a, std::string&) {
  std::string op;
  double want = 0;
  if (!parseComparison(a, 0, op, want)) return {};
  return [&r, op, want]() -> CheckResult {
    // Read from the device on each evaluation, so a change made by the game during play is seen.
    const int q = r.engine().device().qualityLevel();
    return {compareNumbers(q, op, want), "quality level " + op + " " + fmt(want), std::to_string(q)};
  };
}

// param PATH NAME [OP] VALUE: an animator's parameter, read by its declared type.
Check parseParam(Impl& r, const Words& a, std::string&) {
  if (a.size() != 3 && a.size() != 4) return {};
  const std::string path = a[0], name = unquote(a[1]);
  // Three words mean that the operator was left out. The expected value is the last word in both
  // forms.
  const std::string op = a.size() == 4 ? a[2] : "==";
  const std::string want = unquote(a.back());
  if (!isCompareOp(op)) return {};
  return [&r, path, name, op, want]() -> CheckResult {
    CheckResult c{false, unquote(path) + " parameter " + name + " " + op + " " + want, ""};
    GameObject* go = r.object(path);
    Animator* an = go ? go->getComponent<Animator>() : nullptr;
    if (!an) {
      c.found = go ? "'" + go->path() + "' has no Animator" : r.describeMissing(path);
      return c;
    }
    // May be null, in which case def stays null and the failure names the controller.
    const AnimatorController* ctl = an->controllerData();
    const AnimatorParameterDef* def = nullptr;
    if (ctl)
      for (const auto& p : ctl->parameters)
        if (p.name == name) def = &p;
    if (!def) {
      c.found = "its controller '" + an->controller + "' has no parameter " + name;
      return c;
    }
    // Values of the four parameter types are brought to double so that one comparison serves them;
    // bools and triggers become 1 or 0.
    double have = 0, wanted = 0;
    switch (def->type) {
      case ParameterType::Float: have = an->getFloat(name); break;
      case ParameterType::Int: have = an->getInteger(name); break;
      case ParameterType::Bool:
      case ParameterType::Trigger: have = an->getBool(name) ? 1.0 : 0.0; break;
    }
    const bool isBool = def->type == ParameterType::Bool || def->type == ParameterType::Trigger;
    c.found = isBool ? (have != 0.0 ? "true" : "false") : fmt(have);
    // For a bool or trigger, true and false are accepted next to numbers, so "param PATH Open 1"
    // equals "param PATH Open true". The type is known only from the controller, so an unsuitable
    // value is found during play and not while parsing.
    if (isBool && (want == "true" || want == "false")) wanted = want == "true" ? 1.0 : 0.0;
    else if (!parseNumber(want, wanted)) {
      c.found += " (the expected value is not a " + std::string(isBool ? "bool" : "number") + ")";
      return c;
    }
    c.ok = compareNumbers(have, op, wanted);
    return c;
  };
}

// ad none|any|interstitial|rewarded|app-open: the full-screen ad on screen.
Check parseAd(Impl& r, const Words& a, std::string& error) {
  if (a.size() != 1) return {};
  const std::string want = unquote(a[0]);
  // A misspelt kind is refused here; otherwise it would simply never match during play.
  if (want != "none" && want != "any" && want != "interstitial" && want != "rewarded" && want != "app-open") {
    error = "ad: expected none, any, interstitial, rewarded or app-open, found '" + want + "'";
    return {};
  }
  return [&r, want]() -> CheckResult {
    CheckResult c{false, "showing ad: " + want, ""};
    // Without the ad services no ad can show.
    SdkServices* sdk = r.engine().module<SdkServices>();
    const auto ad = sdk ? sdk->ads().visibleAd() : std::nullopt;
    std::string have = "none";
    if (ad) {
      // A rewarded interstitial is reported as rewarded, so a script does not tell it apart by
      // name. Kinds not listed here use toString's name.
      have = ad->kind == AdKind::Interstitial           ? "interstitial"
             : ad->kind == AdKind::RewardedInterstitial ? "rewarded"
             : ad->kind == AdKind::AppOpen              ? "app-open"
                                                        : std::string(toString(ad->kind));
    }
    c.found = have;
    // any accepts whatever kind is showing and fails only when there is none.
    c.ok = want == "any" ? have != "none" : have == want;
    return c;
  };
}

// quit: the game has asked to quit (the menu's quit button).
Check parseQuit(Impl& r, const Words& a, std::string&) {
  if (!a.empty()) return {};
  return [&r]() -> CheckResult {
    // Reads the request the host has noted; evaluating the check does not end the run.
    const bool quit = r.host.quitRequested();
    return {quit, "the game to have quit", quit ? "it has" : "it runs on"};
  };
}

// since MARK OP SECONDS: game time since `mark MARK`.
Check parseSince(Impl& r, const Words& a, std::string&) {
  std::string op;
  double want = 0;
  if (a.empty() || !parseComparison(a, 1, op, want)) return {};
  const std::string name = unquote(a[0]);
  return [&r, name, op, want]() -> CheckResult {
    CheckResult c{false, "time since mark " + name + " " + op + " " + fmt(want) + " s", ""};
    // Marks are set while the script plays, so a name that was never marked can be reported only
    // here.
    auto it = r.marks.find(name);
    if (it == r.marks.end()) {
      c.found = "no mark named " + name + " was set";
      return c;
    }
    // With a mark at 12.5 s and game time at 15 s this is 2.5 s.
    const double since = r.engine().time().time() - it->second;
    c.found = fmt(since) + " s";
    c.ok = compareNumbers(since, op, want);
    return c;
  };
}

// Names must be unique, because parseCheck takes the first match. The usage strings are shown to
// script writers in error messages, so they have to change together with the parse functions.
const CheckKind kChecks[] = {
    {"active", "active PATH", parseActive},
    {"inactive", "inactive PATH", parseInactive},
    {"absent", "absent PATH", parseAbsent},
    {"count", "count PATH [OP] N", parseCount},
    {"text", "text PATH ==|!=|contains \"...\"", parseText},
    {"save", "save int|float|string KEY OP VALUE", parseSave},
    {"log", "log \"...\"", parseLog},
    {"no-log", "no-log \"...\"", parseNoLog},
    {"log-count", "log-count \"...\" [OP] N", parseLogCount},
    {"scene", "scene NAME", parseScene},
    {"speed", "speed [OP] KMH", parseSpeed},
    {"near", "near PATH METRES", parseNear},
    {"field", "field PATH TYPE.FIELD OP VALUE | ~ VALUE TOLERANCE", parseField},
    {"game-speed", "game-speed [OP] V", parseGameSpeed},
    {"quality", "quality [OP] LEVEL", parseQuality},
    {"param", "param PATH NAME [OP] VALUE", parseParam},
    {"ad", "ad none|any|interstitial|rewarded|app-open", parseAd},
    {"since", "since MARK [OP] SECONDS", parseSince},
    {"quit", "quit", parseQuit},
};

}  // namespace

// Parses the words from `from` up to but not including `to`, which lets callers leave out their
// own words. For "wait-until speed > 50 10" the range is 1 to 4: the kind is speed, the arguments
// are > and 50, and the timeout stays outside.
Check ScenarioRunner::Impl::parseCheck(const Words& w, std::size_t from, std::size_t to, std::string& error) {
  if (to <= from) {
    error = "missing check";
    return {};
  }
  const std::string kind = w[from];
  const Words args(w.begin() + static_cast<std::ptrdiff_t>(from + 1), w.begin() + static_cast<std::ptrdiff_t>(to));
  for (const CheckKind& k : kChecks) {
    if (kind != k.name) continue;
    Check c = k.parse(*this, args, error);
    // A specific message from the parser wins over the usage text. This relies on error being
    // empty on entry.
    if (!c && error.empty()) error = "malformed check: usage: " + std::string(k.usage);
    return c;
  }
  error = "unknown check '" + kind + "' (checks:";
  for (const CheckKind& k : kChecks) error += std::string(" ") + k.usage + ";";
  // Each usage was added with a semicolon after it; the last one is turned into the closing
  // bracket.
  error.back() = ')';
  return {};
}

}  // namespace lh
