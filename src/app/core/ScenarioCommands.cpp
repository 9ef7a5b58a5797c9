// The scenario commands as a table of verbs. Every verb checks its words
// when the script is read (dry) and acts when it plays, so a wrong script
// stops before the first frame with its line number.
#include <algorithm>
#include <cmath>

#include "app/core/Options.h"
#include "app/core/Recording.h"
#include "app/core/ScenarioFields.h"
#include "app/core/ScenarioImpl.h"
#include "platform/Engine.h"
#include "platform/TypeRegistry.h"
#include "platform/content/ContentValues.h"
#include "platform/physics/Rigidbody.h"
#include "platform/sdk/SdkServices.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"

namespace lh {

using namespace scenario;

namespace {

using Impl = ScenarioRunner::Impl;
using Result = std::optional<Failure>;
using Run = Result (*)(Impl&, const Words& w, bool dry);

// What a recorded run may do: only what a player's hands can. Setting up
// the saved data and the device is allowed before the first scene starts.
enum class Recordable { Yes, BeforeStart, No };

// One row of the command table. ScenarioRunner::Impl::command finds the row by the line's first
// word and calls run, first with dry set to check the words and later without it to act. A run
// function therefore has to validate before its dry return and touch the game only after it.
// Failure code 2 means the script is wrong, and code 1 means that something went wrong while
// playing. The usage text leaves out the verb's name, and recordable is written in a row only when
// recording is restricted.
struct Verb {
  const char* name;
  const char* usage;
  Run run;
  Recordable recordable = Recordable::Yes;
};

// Declared ahead because the verbs call it, while it reads the table that lists those verbs.
Result usage(const Words& w);  // defined after the table

// A missing word gives false instead of reading past the end, so callers may test an index without
// checking the size first.
bool number(const Words& w, std::size_t i, double& v) { return i < w.size() && parseNumber(w[i], v); }

// Zero is a valid duration; the upper limit bounds how long one command can run.
bool seconds(const Words& w, std::size_t i, double& v) { return number(w, i, v) && v >= 0 && v <= kMaxSeconds; }

// Called after seconds() has refused a word. Only a number above the limit gets the special
// message; a negative number or a non-number gets the usage.
Result tooLong(const Words& w, std::size_t i) {
  double v = 0;
  if (number(w, i, v) && v > kMaxSeconds)
    return Failure{2, w[0] + ": " + unquote(w[i]) + " s is more than a scenario may ask for (at most " + fmt(kMaxSeconds) +
                          " s per command)"};
  return usage(w);
}

// Evaluates a check once and turns a miss into a failure with code 1. The commit comes before the
// result is judged, so a log check moves its mark whether it passes or not.
Result runCheck(const Check& c, const std::string& prefix) {
  CheckResult res = c();
  if (res.commit) res.commit();
  if (!res.ok) return Failure{1, prefix + "expected " + res.expected + ", found " + res.found};
  return std::nullopt;
}

// expect-CHECK ...
Result expect(Impl& r, const Words& w, bool dry) {
  Words words = w;
  // Drops the seven characters of "expect-", so "expect-speed" becomes the check kind "speed".
  words[0] = w[0].substr(7);
  std::string err;
  Check c = r.parseCheck(words, 0, words.size(), err);
  if (!c) return Failure{2, err};
  // The check parsed in the dry pass is thrown away and parsed again when the line plays.
  if (dry) return std::nullopt;
  return runCheck(c, "");
}

// The last word is always the timeout, and the words between it and the verb form the check. In
// "wait-until speed 50 10" the speed is 50 and the timeout is 10 seconds.
Result waitUntil(Impl& r, const Words& w, bool dry) {
  double timeout = 0;
  if (w.size() < 3) return usage(w);
  if (!seconds(w, w.size() - 1, timeout)) return tooLong(w, w.size() - 1);
  std::string err;
  Check c = r.parseCheck(w, 1, w.size() - 1, err);
  if (!c) return Failure{2, err};
  if (dry) return std::nullopt;
  CheckResult last;
  // The latest result is kept outside the condition so that the failure message can show what was
  // found at the end.
  const bool ok = r.waitGame(timeout, [&] {
    last = c();
    return last.ok;
  });
  // Only the final result is committed. A log check thus counts from the same mark during the
  // whole wait and moves it once.
  if (last.commit) last.commit();
  if (!ok) return Failure{1, "expected " + last.expected + " within " + fmt(timeout) + " s, found " + last.found};
  return std::nullopt;
}

Result wait(Impl& r, const Words& w, bool dry) {
  double s = 0;
  if (w.size() != 2) return usage(w);
  if (!seconds(w, 1, s)) return tooLong(w, 1);
  if (dry) return std::nullopt;
  // wait-real counts frames instead of game time, so it also ends while the game speed is 0.
  if (w[0] == "wait-real") {
    // Rounds up to whole frames: 25.5 becomes 26. The small subtraction absorbs division error, so
    // a quotient of 30.0000004 gives 30 frames and not 31.
    const int frames = static_cast<int>(std::ceil(s / r.host.frameTime() - 1e-6));
    for (int i = 0; i < frames; ++i) r.frame();
    return std::nullopt;
  }
  // Plain wait depends on game time moving, which a game speed of 0 prevents.
  if (!r.waitGame(s)) return Failure{1, "game time stands still (game speed is 0); use wait-real"};
  return std::nullopt;
}

Result frames(Impl& r, const Words& w, bool dry) {
  double f = 0;
  // Comparing with floor refuses fractions such as 2.5.
  if (w.size() != 2 || !number(w, 1, f) || f < 0 || f != std::floor(f)) return usage(w);
  // The limit is checked before f is converted to int for the loop.
  if (f > kMaxFrames)
    return Failure{2, "frames: " + unquote(w[1]) + " is more than a scenario may ask for (at most " + fmt(kMaxFrames) + ")"};
  if (!dry)
    for (int i = 0; i < static_cast<int>(f); ++i) r.frame();
  return std::nullopt;
}

// Loads a scene and plays one frame, so the next line already finds its objects. When recording,
// it is also the step that begins the recording.
Result load(Impl& r, const Words& w, bool dry) {
  if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "additive")) return usage(w);
  if (dry) return std::nullopt;
  const std::string name = unquote(w[1]);
  Engine& e = r.engine();
  // Tested before the recorder begins, so a wrong scene name does not start a recording.
  if (e.scenes().buildIndexOf(name) < 0) return Failure{1, "no scene named '" + name + "' in the build list"};
  if (r.recorder) {
    if (r.recorder->begun()) return Failure{1, "load: a player cannot load a scene; a recording loads only its first"};
    if (w.size() == 3) return Failure{1, "load: a recording starts with a whole scene, not an additive one"};
    // Must come before loadScene, so that the recorder starts with the seed and the first scene
    // before any frame of that scene is played.
    r.recorder->begin(e, r.recordSeed, name);
  }
  e.scenes().loadScene(name, w.size() == 3 ? LoadMode::Additive : LoadMode::Single);
  // The request is carried out by the frame, so only after it can sceneByName tell whether the
  // scene loaded.
  r.frame();
  if (!e.scenes().sceneByName(name)) return Failure{1, "scene '" + name + "' did not load (see the errors above)"};
  // Drops the vehicle remembered from before the load, so a later command looks it up again.
  r.vehicle.reset();
  return std::nullopt;
}

// The same rules as the command line's --set-int and --set-float.
Result setSaved(Impl& r, const Words& w, bool dry) {
  if (w.size() != 3) return usage(w);
  const std::string key = unquote(w[1]), text = unquote(w[2]);
  int i = 0;
  float f = 0;
  // The parsers run in both passes, because the playing pass needs the values they put in i and f.
  // set-string accepts any text and skips both tests.
  if (w[0] == "set-int" && !parseSavedInt(text, i))
    return Failure{2, "set-int " + key + ": expected a 32-bit whole number, found '" + text + "'"};
  if (w[0] == "set-float" && !parseSavedFloat(text, f))
    return Failure{2, "set-float " + key + ": expected a finite number within a float's range, found '" + text + "'"};
  if (dry) return std::nullopt;
  SaveStore& s = r.engine().save();
  if (w[0] == "set-int") s.setInt(key, i);
  else if (w[0] == "set-float") s.setFloat(key, f);
  else s.setString(key, text);
  return std::nullopt;
}

Result setField(Impl& r, const Words& w, bool dry) {
  if (w.size() != 4) return usage(w);
  FieldPath fp;
  std::string err;
  // The type and field are checked before play. Whether the object has them, and whether the value
  // fits, is found out only when writeField runs.
  if (!parseFieldPath(r.engine(), unquote(w[2]), fp, err)) return Failure{2, "set-" + err};
  if (dry) return std::nullopt;
  GameObject* go = r.object(w[1]);
  if (!go) return Failure{1, "set-field: " + r.describeMissing(w[1])};
  if (!writeField(*go, fp, unquote(w[3]), err)) return Failure{1, "set-field: " + err};
  return std::nullopt;
}

// call PATH TYPE.OPERATION [ARG]: what a button, a timeline signal or a
// delayed call would run, with the argument written as in content.
Result call(Impl& r, const Words& w, bool dry) {
  if (w.size() != 3 && w.size() != 4) return usage(w);
  const std::string spec = unquote(w[2]);
  const auto dot = spec.find('.');
  // The text before the first dot names the type and the rest names the operation. Without a dot
  // ti is null, which makes op null and leads to the single error below.
  const TypeInfo* ti = dot == std::string::npos ? nullptr : r.engine().types().find(spec.substr(0, dot));
  const OpInfo* op = ti ? ti->op(spec.substr(dot + 1)) : nullptr;
  if (!op) return Failure{2, "call: '" + spec + "' names no registered operation (TYPE.OPERATION)"};
  Value arg;
  // The two sides must agree: an operation without an argument needs exactly three words, and one
  // with an argument needs four.
  if ((op->argKind == ValueKind::None) != (w.size() == 3))
    return Failure{2, "call: " + spec + (op->argKind == ValueKind::None ? " takes no argument" : " takes one argument")};
  std::string err;
  // The argument is converted to the operation's declared kind in both passes, so a value of the
  // wrong kind stops the script before play.
  if (w.size() == 4 && !parseContentValue(unquote(w[3]), op->argKind, ValueKind::None, arg, err))
    return Failure{2, "call: " + spec + ": " + err};
  if (dry) return std::nullopt;
  GameObject* go = r.object(w[1]);
  if (!go) return Failure{1, "call: " + r.describeMissing(w[1])};
  Component* target = nullptr;
  // Takes the first component whose type name is exactly the one written.
  for (const auto& c : go->components())
    if (!target && c->typeName() == ti->name) target = c.get();
  if (!target) return Failure{1, "call: '" + go->path() + "' has no " + ti->name};
  op->call(*target, arg);
  return std::nullopt;
}

// place PATH X Y Z [YAW]: puts an object (a vehicle with its body) at a pose,
// at rest.
Result place(Impl& r, const Words& w, bool dry) {
  double x = 0, y = 0, z = 0, yaw = 0;
  // Numbers are tested in the order of the words, and the yaw only when a sixth word is there.
  if ((w.size() != 5 && w.size() != 6) || !number(w, 2, x) || !number(w, 3, y) || !number(w, 4, z) ||
      (w.size() == 6 && !number(w, 5, yaw)))
    return usage(w);
  if (dry) return std::nullopt;
  GameObject* go = r.object(w[1]);
  if (!go) return Failure{1, "place: " + r.describeMissing(w[1])};
  // Without a yaw the object keeps its whole rotation. With one, the rotation is replaced, so any
  // pitch and roll are lost.
  const Quat rot = w.size() == 6 ? quatFromEuler(Vec3(0.0f, static_cast<float>(yaw), 0.0f)) : go->transform().rotation();
  go->transform().setPositionAndRotation(Vec3(x, y, z), rot);
  // Moving the transform does not in itself stop the bodies. Clearing both velocities keeps the
  // object from carrying its old motion into the new pose.
  for (Rigidbody* body : go->getComponentsInChildren<Rigidbody>(true)) {
    body->setVelocity(Vec3(0.0f));
    body->setAngularVelocity(Vec3(0.0f));
  }
  return std::nullopt;
}

// Serves press, hold and release, with w[0] choosing the action. A touch that is not taken fails
// the line, so a script cannot press a button that would not respond to a player.
Result touch(Impl& r, const Words& w, bool dry) {
  if (w.size() != 2) return usage(w);
  if (dry) return std::nullopt;
  const std::string& verb = w[0];
  GameObject* go = r.object(w[1]);
  if (!go) return Failure{1, verb + ": " + r.describeMissing(w[1])};
  Button* b = go->getComponent<Button>();
  if (!b) return Failure{1, verb + ": '" + go->path() + "' has no Button"};
  bool acted = false;
  // With a UI system the touch goes through it, so a covering element can block it. Without one
  // the Button is called directly.
  if (UiSystem* ui = r.engine().module<UiSystem>()) {
    acted = verb == "press" ? ui->clickObject(*go) : verb == "hold" ? ui->pressObject(*go) : ui->releaseObject(*go);
  } else {
    acted = verb == "press" ? b->pointerClick() : verb == "hold" ? b->pointerDown() : b->pointerUp();
  }
  if (!acted) {
    // The reasons are tried from the most basic to the least. "something covers it" is what
    // remains once the others are ruled out, not something measured here.
    const std::string why = !go->activeInHierarchy()              ? "it is not showing"
                            : !b->isInteractableInHierarchy()     ? "it is not interactable"
                            : verb == "release"                   ? "it was not held"
                                                                  : "something covers it";
    return Failure{1, verb + ": expected '" + go->path() + "' to take the touch, found " + why};
  }
  return std::nullopt;
}

Result slider(Impl& r, const Words& w, bool dry) {
  double v = 0;
  if (w.size() != 3 || !number(w, 2, v)) return usage(w);
  if (dry) return std::nullopt;
  GameObject* go = r.object(w[1]);
  if (!go) return Failure{1, "slider: " + r.describeMissing(w[1])};
  Slider* s = go->getComponent<Slider>();
  if (!s) return Failure{1, "slider: '" + go->path() + "' has no Slider"};
  const float range = s->maxValue() - s->minValue();
  // Turns the value into a position between 0 and 1. With limits 10 and 50, a value of 20 gives 10
  // / 40 = 0.25, and 80 is clamped to 1. Equal limits give 0 and avoid a division by zero.
  const float fraction = range == 0.0f ? 0.0f : std::clamp((static_cast<float>(v) - s->minValue()) / range, 0.0f, 1.0f);
  bool acted = false;
  if (UiSystem* ui = r.engine().module<UiSystem>()) {
    acted = ui->dragSlider(*go, fraction);
  } else if (s->isInteractableInHierarchy()) {
    s->setNormalizedValue(fraction);
    acted = true;
  }
  if (!acted) return Failure{1, "slider: expected '" + go->path() + "' to take the touch, found it does not"};
  return std::nullopt;
}

Result key(Impl& r, const Words& w, bool dry) {
  if (w.size() != 2) return usage(w);
  if (dry) return std::nullopt;
  if (r.recorder) {
    // Recorded, the key is the desktop's, held for one frame: the one that
    // hands the game that key if the desktop keeps its own for something else.
    const std::string name = unquote(w[1]);
    // The key that sends the name to the game is preferred; a key merely called by that name is
    // the fallback.
    auto k = desktopKeySending(name);
    if (!k) k = desktopKeyNamed(name);
    if (!k) return Failure{1, "key: the desktop has no key '" + name + "' to record"};
    // The sample keeps its state between frames, so the key is released right after the one frame.
    // Otherwise the following recorded frames would still hold it.
    r.replayFrame.sample.setKey(*k, true);
    r.frame();
    r.replayFrame.sample.setKey(*k, false);
    return std::nullopt;
  }
  // The press lasts for one frame, so the frame has to follow at once for the game to see it.
  r.engine().device().pressKeyThisFrame(unquote(w[1]));
  r.frame();
  return std::nullopt;
}

Result drive(Impl& r, const Words& w, bool dry) {
  double t = 0, b = 0, s = 0, secs = 0;
  // Pedals run from 0 to 1 and steering from -1 to 1; values outside are refused, not clamped.
  if (w.size() != 5 || !number(w, 1, t) || !number(w, 2, b) || !number(w, 3, s) || t < 0 || t > 1 || b < 0 || b > 1 ||
      s < -1 || s > 1)
    return usage(w);
  if (!seconds(w, 4, secs)) return tooLong(w, 4);
  if (dry) return std::nullopt;
  ScenarioVehicle* v = r.currentVehicle();
  if (!v) return Failure{1, "drive: there is no vehicle (no object tagged \"Player\")"};
  // Set once before the wait; it is not renewed on each frame.
  v->setInput({static_cast<float>(t), static_cast<float>(b), static_cast<float>(s)});
  const bool ok = r.waitGame(secs);
  // The vehicle is asked for again because it may have gone or changed during the wait. The input
  // is released before the failure test, so the pedals are let go even when the wait fails.
  if (ScenarioVehicle* after = r.currentVehicle()) after->setInput({});
  if (!ok) return Failure{1, "drive: game time stands still (game speed is 0)"};
  return std::nullopt;
}

// drive-to / follow PATH SPEED TIMEOUT [until CHECK...]
Result driveTo(Impl& r, const Words& w, bool dry) {
  double kmh = 0, timeout = 0;
  // Splits the line at "until". In "drive-to /Gate 40 30 until speed > 35" n is 4, and the check
  // is made of words 5 to 7. Without "until" n is the whole size, which must also be 4.
  const auto until = std::find(w.begin(), w.end(), "until");
  const std::size_t n = static_cast<std::size_t>(until - w.begin());
  if (n != 4 || !number(w, 2, kmh) || kmh <= 0 || !number(w, 3, timeout) || timeout <= 0) return usage(w);
  if (timeout > kMaxSeconds) return tooLong(w, 3);
  // Stays empty without an "until" part, and is tested for that before it is run at the end.
  Check stop;
  if (until != w.end()) {
    std::string err;
    stop = r.parseCheck(w, n + 1, w.size(), err);
    if (!stop) return Failure{2, err};
  }
  if (dry) return std::nullopt;
  const std::string& verb = w[0];
  GameObject* go = r.object(w[1]);
  if (!go) return Failure{1, verb + ": " + r.describeMissing(w[1])};
  std::vector<GameObject*> points;
  // drive-to has the object itself as its only target, while follow uses the object's direct
  // children in their order as waypoints.
  if (verb == "drive-to") points.push_back(go);
  else
    for (const auto& c : go->children()) points.push_back(c.get());
  if (points.empty()) return Failure{1, "follow: '" + go->path() + "' has no waypoints under it"};
  // Done for follow only, so that a vehicle already part of the way along the route need not turn
  // back to its beginning.
  if (verb == "follow") r.skipPassedWaypoints(points);
  if (auto f = r.driveThrough(points, kmh, timeout, verb + " " + unquote(w[1]), stop)) return f;
  // The last point was reached without a failure, so the check is run once more. If it does not
  // hold now, the line fails with a note that the route had ended.
  if (stop) return runCheck(stop, verb + " " + unquote(w[1]) + " reached its end: ");
  return std::nullopt;
}

Result mark(Impl& r, const Words& w, bool dry) {
  if (w.size() != 2) return usage(w);
  // Marking the same name again moves the mark, and since then measures from the newer time.
  if (!dry) r.marks[unquote(w[1])] = r.engine().time().time();
  return std::nullopt;
}

Result appPause(Impl& r, const Words& w, bool dry) {
  if (w.size() != 1) return usage(w);
  if (dry) return std::nullopt;
  // One function serves both verbs: app-pause passes true here and app-resume passes false. The
  // recorder takes the opposite sense, focus, so its test is reversed.
  r.engine().setApplicationPaused(w[0] == "app-pause");
  if (r.recorder) r.recorder->focus(w[0] == "app-resume");
  return std::nullopt;
}

Result clock(Impl& r, const Words& w, bool dry) {
  LocalTime t;
  // The time is parsed in both passes, since the playing pass needs t.
  if (w.size() != 2 || !parseClock(unquote(w[1]), t)) return usage(w);
  if (!dry) r.engine().device().overrideLocalTime(t);
  return std::nullopt;
}

// frame-time S: the length of every later frame; long-frame S: one frame of
// that length (the engine caps what it steps).
Result frameTime(Impl& r, const Words& w, bool dry) {
  double s = 0;
  const bool once = w[0] == "long-frame";
  // The limit depends on the verb: a lasting frame time may be at most 1 second, while a single
  // long frame may take up to kMaxSeconds.
  if (w.size() != 2 || !number(w, 1, s) || s <= 0 || s > (once ? kMaxSeconds : 1.0)) return usage(w);
  if (dry) return std::nullopt;
  // long-frame plays its frame right away. frame-time plays none and only changes the length of
  // those that follow.
  if (once) r.frameOf(static_cast<float>(s));
  else r.host.setFrameTime(static_cast<float>(s));
  return std::nullopt;
}

Result internet(Impl& r, const Words& w, bool dry) {
  if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return usage(w);
  if (!dry) r.engine().device().setInternetReachable(w[1] == "on");
  return std::nullopt;
}

// close-ad [watched|skipped]: the player closes the full-screen ad, having
// watched it to the end (a rewarded ad pays) or not.
Result closeAd(Impl& r, const Words& w, bool dry) {
  if (w.size() > 2 || (w.size() == 2 && w[1] != "watched" && w[1] != "skipped")) return usage(w);
  if (dry) return std::nullopt;
  SdkServices* sdk = r.engine().module<SdkServices>();
  // close-ad without a word counts as watched. The same failure covers a run without ad services
  // and a moment with no ad showing.
  if (!sdk || !sdk->ads().closeVisibleAd(w.size() == 1 || w[1] == "watched"))
    return Failure{1, "close-ad: expected a full-screen ad on screen, found none"};
  // Plays one frame so that the game can react to the closed ad before the next line runs.
  r.frame();
  return std::nullopt;
}

Result print(Impl& r, const Words& w, bool dry) {
  if (w.size() != 2) return usage(w);
  if (dry) return std::nullopt;
  // The word state is taken before any lookup, so it prints the overall state and not an object.
  if (w[1] == "state") {
    r.printState();
    return std::nullopt;
  }
  GameObject* go = r.object(w[1]);
  // A missing object is written out but does not fail the line, because print only informs.
  if (!go) r.out << "  " << r.describeMissing(w[1]) << "\n";
  else r.printObject(*go);
  return std::nullopt;
}

Result say(Impl& r, const Words& w, bool dry) {
  if (w.size() != 2) return usage(w);
  if (!dry) r.out << unquote(w[1]) << "\n";
  return std::nullopt;
}

// --- replaying a recording ---------------------------------------------------------

Result seed(Impl& r, const Words& w, bool dry) {
  double n = 0;
  // The upper limit is 2 to the power of 53. Up to there a double holds each whole number exactly,
  // so the seed reaches the generator as written.
  if (w.size() != 2 || !number(w, 1, n) || n < 0 || n != std::floor(n) || n > 9007199254740992.0) return usage(w);
  if (!dry) r.engine().random().seed(static_cast<std::uint64_t>(n));
  return std::nullopt;
}

Result memory(Impl& r, const Words& w, bool dry) {
  double mb = 0;
  // The limit of 16777216 also keeps the conversion to int below in range.
  if (w.size() != 2 || !number(w, 1, mb) || mb < 0 || mb > (1 << 24) || mb != std::floor(mb)) return usage(w);
  if (!dry) r.engine().device().overrideSystemMemoryMB(static_cast<int>(mb));
  return std::nullopt;
}

// start SCENE: asks for the scene as the desktop does at launch; the next
// frame loads it.
Result start(Impl& r, const Words& w, bool dry) {
  if (w.size() != 2) return usage(w);
  if (dry) return std::nullopt;
  const std::string name = unquote(w[1]);
  // The build list is consulted only when the line plays, so an unknown scene gives code 1 and not
  // 2.
  if (r.engine().scenes().buildIndexOf(name) < 0) return Failure{1, "no scene named '" + name + "' in the build list"};
  r.engine().scenes().loadScene(name);
  return std::nullopt;
}

Result screen(Impl& r, const Words& w, bool dry) {
  double x = 0, y = 0;
  if (w.size() != 3 || !number(w, 1, x) || !number(w, 2, y) || x < 1 || y < 1) return usage(w);
  // Kept in replayFrame, so the size applies to each later f line until another screen line
  // changes it.
  if (!dry) r.replayFrame.screen = Vec2(static_cast<float>(x), static_cast<float>(y));
  return std::nullopt;
}

Result pointer(Impl& r, const Words& w, bool dry) {
  double x = 0, y = 0;
  if (w.size() != 4 || (w[1] != "down" && w[1] != "move" && w[1] != "up") || !number(w, 2, x) || !number(w, 3, y))
    return usage(w);
  if (dry) return std::nullopt;
  const auto kind = w[1] == "down" ? PointerEvent::Kind::Down : w[1] == "move" ? PointerEvent::Kind::Move : PointerEvent::Kind::Up;
  // Events collect in script order and wait for the next f line, which delivers them together.
  r.replayFrame.pointers.push_back({kind, Vec2(static_cast<float>(x), static_cast<float>(y))});
  return std::nullopt;
}

// f SECONDS [inputs]: one recorded frame, handed over exactly as the desktop
// did, then played with its recorded length.
Result recordedFrame(Impl& r, const Words& w, bool dry) {
  // Works on a copy, so keys and axes given on this line do not leak into the next f line. The
  // screen size and the waiting pointer events come along with the copy.
  FrameInput in = r.replayFrame;
  int count = 1;
  std::string err;
  if (!parseFrameWords(w, 1, in.sample, in.dt, count, err)) return Failure{2, err};
  if (dry) return std::nullopt;
  UiSystem* ui = r.engine().module<UiSystem>();
  if (!ui) return Failure{1, "f: this run has no UI to hand the input to"};
  // The frame length is changed only for the frames of this line and put back afterwards, so other
  // commands keep their usual timing.
  const float usual = r.host.frameTime();
  r.host.setFrameTime(in.dt);
  for (int i = 0; i < count; ++i) {
    // The input has to be applied before the step, so that the frame being played sees it.
    r.replayInput.apply(r.engine(), *ui, in);
    r.host.step();
    // Pointer events belong to the first frame only. With x5 and one waiting down event, the first
    // frame gets it and the other four get none, while keys and axes repeat on all five.
    in.pointers.clear();
  }
  r.host.setFrameTime(usual);
  // Clears the waiting events in the original as well; otherwise the next f line would deliver
  // them again.
  r.replayFrame.pointers.clear();
  return std::nullopt;
}

// Several verbs share a function that looks at w[0] to tell them apart, so renaming such a row
// means changing that function too. The usage texts appear in error messages and must match what
// the functions accept.
const Verb kVerbs[] = {
    {"load", "SCENE [additive]", load},
    {"press", "PATH", touch},
    {"hold", "PATH", touch},
    {"release", "PATH", touch},
    {"slider", "PATH VALUE", slider},
    {"key", "NAME", key},
    {"drive", "THROTTLE(0..1) BRAKE(0..1) STEER(-1..1) SECONDS", drive},
    {"drive-to", "PATH SPEED_KMH TIMEOUT_SECONDS [until CHECK...]", driveTo},
    {"follow", "PATH SPEED_KMH TIMEOUT_SECONDS [until CHECK...]", driveTo},
    {"wait", "SECONDS", wait},
    {"wait-real", "SECONDS", wait},
    {"frames", "COUNT", frames},
    {"wait-until", "CHECK... TIMEOUT_SECONDS", waitUntil},
    {"set-int", "KEY WHOLE_NUMBER", setSaved, Recordable::BeforeStart},
    {"set-float", "KEY NUMBER", setSaved, Recordable::BeforeStart},
    {"set-string", "KEY VALUE", setSaved, Recordable::BeforeStart},
    {"set-field", "PATH TYPE.FIELD VALUE", setField, Recordable::No},
    {"call", "PATH TYPE.OPERATION [ARGUMENT]", call, Recordable::No},
    {"place", "PATH X Y Z [YAW_DEGREES]", place, Recordable::No},
    {"mark", "NAME", mark},
    {"app-pause", "", appPause},
    {"app-resume", "", appPause},
    {"clock", "HH:MM", clock, Recordable::BeforeStart},
    {"frame-time", "SECONDS (0..1]", frameTime},
    {"long-frame", "SECONDS", frameTime},
    {"internet", "on|off", internet, Recordable::BeforeStart},
    {"close-ad", "[watched|skipped]", closeAd, Recordable::No},
    {"seed", "N", seed, Recordable::No},
    {"memory", "MEGABYTES", memory, Recordable::BeforeStart},
    {"start", "SCENE", start, Recordable::No},
    {"screen", "WIDTH HEIGHT", screen, Recordable::No},
    {"pointer", "down|move|up X Y", pointer, Recordable::No},
    {"f", "SECONDS [k=KEYS] [p=BUTTONS] [rt=V] [lt=V] [sx=V] [tilt=V] [xCOUNT]", recordedFrame, Recordable::No},
    {"print", "PATH|state", print},
    {"say", "\"TEXT\"", say},
};

// Builds the failure for wrong words from the verb's own row. A verb with an empty usage, such as
// app-pause, gets no trailing space.
Result usage(const Words& w) {
  for (const Verb& v : kVerbs)
    if (w[0] == v.name) return Failure{2, w[0] + ": usage: " + w[0] + (*v.usage ? " " : "") + v.usage};
  return Failure{2, w[0] + ": wrong arguments"};
}

}  // namespace

// Runs one line in either pass. Words beginning with "expect-" go to the checks before the table
// is searched, so the recording restrictions do not apply to them.
std::optional<Failure> ScenarioRunner::Impl::command(const Words& w, bool dry) {
  const std::string& verb = w[0];
  if (verb.rfind("expect-", 0) == 0) return expect(*this, w, dry);
  for (const Verb& v : kVerbs) {
    if (verb != v.name) continue;
    // Judged only while playing, because whether the recording has begun depends on the lines
    // already played. A set-int line is thus accepted before load and refused after it.
    if (recorder && !dry &&
        (v.recordable == Recordable::No || (v.recordable == Recordable::BeforeStart && recorder->begun())))
      return Failure{1, verb + ": not something a player's hands can do, so a recorded run cannot do it" +
                            std::string(v.recordable == Recordable::BeforeStart ? " once the game has started" : "")};
    return v.run(*this, w, dry);
  }
  return Failure{2, "unknown command '" + verb + "'"};
}

}  // namespace lh
