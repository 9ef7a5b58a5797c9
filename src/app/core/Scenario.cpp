/*
 * Plays scenario scripts against a headless game and can record the run as frames of input. run
 * splits the text into words and passes the lines to Impl::command in two rounds: the first only
 * collects problems, the second, if there were none, plays the lines in order until one fails.
 * waitGame and driveThrough advance the game through frameOf, which steps the host and, when
 * recording, writes the frame. They share the current vehicle, which may vanish during a frame,
 * and replayFrame, which gathers touches and keys for the next one.
 */
#include "app/core/Scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/core/ScenarioImpl.h"
#include "platform/Engine.h"
#include "platform/ScriptError.h"
#include "platform/content/ContentValues.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"

namespace lh {

using namespace scenario;

// --- words and paths -----------------------------------------------------------

bool splitScenarioLine(std::string_view line, std::vector<std::string>& words, std::string& error) {
  // Quoted words are stored with a leading \x01 byte so that later code can tell "5" from 5;
  // isQuoted and unquote depend on that mark. A "#" starts a comment only where a word would
  // begin, so a#b stays one word.
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    if (c == '\0') {
      error = "a NUL byte in the line";
      return false;
    }
    std::string w;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        if (d == '\\' && i < line.size()) {
          w += line[i++];
        } else if (d == '"') {
          closed = true;
          break;
        } else {
          w += d;
        }
      }
      if (!closed) {
        error = "unterminated quote";
        return false;
      }
      words.push_back("\x01" + w);
      continue;
    }
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
    words.push_back(std::move(w));
  }
  return true;
}

namespace {

void forEachRoot(Engine& engine, const std::function<void(GameObject&)>& f) {
  for (Scene* s : engine.loadedScenes())
    for (const auto& r : s->roots()) f(*r);
  for (const auto& r : engine.persistentScene().roots()) f(*r);
}

// "Name[2]" is the third object called Name among its siblings; a plain name
// is the first.
void splitIndex(std::string_view part, std::string_view& name, std::size_t& index) {
  // The plain reading is set first and replaced only when the suffix is complete and numeric. For
  // "Crate[2]" open is 5 and digits is "2", giving Crate with index 2; "Crate[]" and "Crate[x]"
  // remain names as written.
  name = part;
  index = 0;
  if (part.size() < 3 || part.back() != ']') return;
  const auto open = part.rfind('[');
  if (open == std::string_view::npos || open == 0 || open + 2 > part.size() - 1) return;
  std::size_t n = 0;
  const auto digits = part.substr(open + 1, part.size() - open - 2);
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc() || p != digits.data() + digits.size()) return;
  name = part.substr(0, open);
  index = n;
}

}  // namespace

// Walks the path one part at a time, first among the roots of the loaded scenes and then the
// persistent one, after that among the children of the object just found. A part with no match
// gives null. Slashes at either end are ignored.
GameObject* findObjectByPath(Engine& engine, std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (path.empty()) return nullptr;
  auto nextPart = [&path]() {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return part;
  };
  std::string_view name;
  std::size_t index = 0;
  splitIndex(nextPart(), name, index);
  GameObject* cur = nullptr;
  std::size_t seen = 0;
  forEachRoot(engine, [&](GameObject& root) {
    // seen goes up only on a name match, as && stops before it otherwise. For "Door[1]" the first
    // Door compares 0 with 1 and is passed over, the second compares 1 with 1 and is taken; !cur
    // then keeps later ones out.
    if (!cur && root.name() == name && seen++ == index) cur = &root;
  });
  while (cur && !path.empty()) {
    splitIndex(nextPart(), name, index);
    GameObject* next = nullptr;
    seen = 0;
    for (const auto& c : cur->children())
      if (!next && c->name() == name && seen++ == index) next = c.get();
    cur = next;
  }
  return cur;
}

// --- shared helpers --------------------------------------------------------------

namespace scenario {

bool isQuoted(const std::string& w) { return !w.empty() && w[0] == '\x01'; }
std::string unquote(const std::string& w) { return isQuoted(w) ? w.substr(1) : w; }

bool parseNumber(const std::string& s, double& out) {
  if (s.empty() || isQuoted(s)) return false;
  const char* first = s.data();
  // from_chars doesn't accept a leading plus, so it is stepped over here.
  if (*first == '+') ++first;
  auto [p, ec] = std::from_chars(first, s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool isCompareOp(const std::string& s) {
  return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

bool compareNumbers(double a, const std::string& op, double b) {
  // The tolerance is 0.0001 and grows with the larger value: near 1000 it is about 0.1, so 1000.05
  // == 1000 holds. It also widens <= and >=, while < and > compare exactly.
  const double tol = 1e-4 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
  if (op == "==") return std::fabs(a - b) <= tol;
  if (op == "!=") return std::fabs(a - b) > tol;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b + tol;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b - tol;
  return false;
}

std::string fmt(double v) { return formatFloat(static_cast<float>(v)); }

std::string vecText(const Vec3& v) {
  auto r = [](float f) { return fmt(std::round(f * 100.0) / 100.0); };
  return "(" + r(v.x) + ", " + r(v.y) + ", " + r(v.z) + ")";
}

}  // namespace scenario

// --- the runner's state ----------------------------------------------------------

ScenarioVehicle* ScenarioRunner::Impl::currentVehicle() {
  // Looks the vehicle up again when there is none or the held one has died. While recording, the
  // new one is wrapped by keyboardDriven with replayFrame.sample, the same sample frameOf writes
  // to the recording. Callers should ask again after each frame and not keep the pointer.
  if (!vehicle || !vehicle->alive()) {
    if (vehicle) vehicle->letGo();
    vehicle = findScenarioVehicle(engine());
    if (recorder) vehicle = keyboardDriven(std::move(vehicle), replayFrame.sample);
  }
  return vehicle.get();
}

void ScenarioRunner::Impl::frame() { frameOf(host.frameTime()); }

void ScenarioRunner::Impl::frameOf(float seconds) {
  // Runs before the recorder reads replayFrame, so input changed there by this call still belongs
  // to this frame.
  if (vehicle && vehicle->alive()) vehicle->beforeFrame(seconds);
  const float usual = host.frameTime();
  host.setFrameTime(seconds);
  UiSystem* ui = recorder ? engine().module<UiSystem>() : nullptr;
  if (ui) {
    // The touches were handed to the UI as they were made; the keys and
    // pedals go over now, as the desktop hands them over before a frame.
    replayFrame.dt = seconds;
    replayFrame.screen = ui->screenSize();
    recorder->frame(replayFrame);
    replayInput.apply(engine(), *ui, replayFrame, true);
    // Touches are single events and would otherwise be recorded again with the next frame. The
    // sample is kept, since a held key stays held.
    replayFrame.pointers.clear();
  }
  host.step();
  host.setFrameTime(usual);
  // The step may have destroyed the vehicle. Dropping it here makes the next currentVehicle search
  // afresh, and raw pointers to it taken before the frame must no longer be used.
  if (vehicle && !vehicle->alive()) {
    vehicle->letGo();
    vehicle.reset();
  }
}

std::string ScenarioRunner::Impl::clock() {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(2);
  s << engine().time().time();
  return s.str() + " s";
}

// Plays frames until the game clock has moved on by seconds or until says yes. With seconds at 0
// no frame plays and until alone decides. The 1e-9 keeps rounding in the summed time from costing
// an extra frame.
bool ScenarioRunner::Impl::waitGame(double seconds, const std::function<bool()>& until) {
  const double start = engine().time().time();
  const double startReal = engine().time().unscaledTime();
  const double target = start + seconds;
  while (engine().time().time() + 1e-9 < target) {
    if (until && until()) return true;
    if (host.quitRequested()) return false;
    frame();
    // The game clock stands still at game speed 0, so unscaled time sets a limit: a wait of 5 s
    // gives up after 650 s of it.
    if (engine().time().unscaledTime() - startReal > 600.0 + seconds * 10.0) return false;
  }
  return !until || until();
}

GameObject* ScenarioRunner::Impl::object(const std::string& path) { return findObjectByPath(engine(), unquote(path)); }

std::string ScenarioRunner::Impl::describeMissing(const std::string& path) { return "no object at '" + unquote(path) + "'"; }

// --- printing and driving --------------------------------------------------------

// --- printing -------------------------------------------------------------------

void ScenarioRunner::Impl::printObject(GameObject& go) {
  out << "  " << go.path() << ": " << (go.activeInHierarchy() ? "active" : "inactive");
  if (Text* t = go.getComponent<Text>()) out << ", text \"" << t->text << "\"";
  if (Slider* s = go.getComponent<Slider>()) out << ", slider " << fmt(s->value());
  if (Button* b = go.getComponent<Button>()) out << (b->interactable ? ", button" : ", button (not interactable)");
  if (Image* im = go.getComponent<Image>(); im && im->type == ImageType::Filled) out << ", fill " << fmt(im->fillAmount());
  out << ", at " << vecText(go.transform().position());
  // Where a finger (or a mouse, for a recording made by hand) would touch it.
  if (UiSystem* ui = engine().module<UiSystem>())
    if (auto r = ui->screenRect(go))
      out << ", on screen " << fmt(std::round(r->x)) << " " << fmt(std::round(r->y)) << " " << fmt(std::round(r->width))
          << "x" << fmt(std::round(r->height)) << " of " << fmt(ui->screenSize().x) << "x" << fmt(ui->screenSize().y);
  out << "\n";
}

void ScenarioRunner::Impl::printState() {
  Scene* s = engine().scenes().activeScene();
  out << "-- at " << clock() << ", scene " << (s ? s->name() : "none") << ", game speed "
      << fmt(engine().time().timeScale()) << "\n";
  if (ScenarioVehicle* v = currentVehicle()) {
    out << "  vehicle " << v->describe() << " at " << vecText(v->position()) << ", " << fmt(std::round(v->speedKmh() * 10) / 10)
        << " km/h\n";
  }
  std::vector<std::string> lines;
  if (UiSystem* ui = engine().module<UiSystem>()) {
    for (const UiElement& e : ui->drawList()) {
      if (!e.object) continue;
      std::string line;
      // An element gets one description, the first that fits: a text wins over a button, a button
      // over a slider. Elements that fit none are left out of the list.
      if (e.text && !e.text->text.empty()) line = "text \"" + e.text->text + "\"";
      else if (e.button) line = e.button->interactable ? "button" : "button (not interactable)";
      else if (e.slider) line = "slider " + fmt(e.slider->value());
      else if (e.depth == 1 && e.image == nullptr) line = "panel";
      if (line.empty()) continue;
      lines.push_back("  " + e.object->path() + ": " + line);
    }
  } else {
    forEachRoot(engine(), [&](GameObject& root) {
      for (Text* t : root.getComponentsInChildren<Text>())
        if (!t->text.empty()) lines.push_back("  " + t->gameObject().path() + ": text \"" + t->text + "\"");
    });
  }
  if (!engine().save().savingWorks()) lines.insert(lines.begin(), "  notice: " + std::string(kCannotSaveNotice));
  if (lines.empty()) out << "  (nothing on screen)\n";
  for (const auto& l : lines) out << l << "\n";
}

// Sets the input for one frame towards the target. Once within radius it returns true and leaves
// the input as it was. Height is ignored, so a target above or below the vehicle can still count
// as reached.
bool ScenarioRunner::Impl::steerTowards(ScenarioVehicle& v, Vec3 target, double kmh, float radius) {
  Vec3 to = target - v.position();
  to.y = 0.0f;
  const float dist = glm::length(to);
  if (dist <= radius) return true;
  Vec3 fwd = v.forward();
  fwd.y = 0.0f;
  if (glm::length(fwd) < 1e-4f) fwd = Vec3(0, 0, 1);
  fwd = glm::normalize(fwd);
  to /= dist;
  const float angle = std::atan2(fwd.z * to.x - fwd.x * to.z, fwd.x * to.x + fwd.z * to.z);
  DriveInput in;
  // Full steering from 35 degrees off; 7 degrees gives 0.2. The angle is positive when the target
  // lies towards +x for a vehicle facing +z.
  in.steer = std::clamp(angle / glm::radians(35.0f), -1.0f, 1.0f);
  // Slows for turns: asked for 60 km/h, a target 60 degrees off gives 30, and from about 70
  // degrees on the 0.35 floor holds it at 21, so the vehicle keeps moving and can turn round.
  const float want = static_cast<float>(kmh) * std::max(0.35f, std::cos(angle));
  const float speed = v.speedKmh();
  in.throttle = std::clamp((want - speed) / 10.0f, 0.0f, 1.0f);
  // Throttle fades over the last 10 km/h below want. Braking starts only above want + 3, which
  // leaves a band with neither, so the two don't alternate around the wanted speed. With want at
  // 30, a speed of 36 brakes at 0.4.
  in.brake = speed > want + 3.0f ? std::clamp((speed - want) / 15.0f, 0.0f, 1.0f) : 0.0f;
  v.setInput(in);
  return false;
}

// A route is joined where the vehicle is: at its nearest waypoint, or at the
// one after that when the vehicle is already past the nearest one.
void ScenarioRunner::Impl::skipPassedWaypoints(std::vector<GameObject*>& points) {
  ScenarioVehicle* v = currentVehicle();
  if (!v || points.size() < 2) return;
  const Vec3 at = v->position();
  std::size_t nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 d = points[i]->transform().position() - at;
    const float dd = d.x * d.x + d.z * d.z;
    if (dd < best) best = dd, nearest = i;
  }
  // The dot product is positive when the vehicle is beyond the nearest point in the direction of
  // the next. With points at z 0, 10 and 20 and the vehicle at z 12, the nearest is 10, the
  // product is 10 * 2, and driving starts at 20. The last point is never dropped.
  if (nearest + 1 < points.size()) {
    const Vec3 p = points[nearest]->transform().position();
    const Vec3 ahead = points[nearest + 1]->transform().position() - p;
    const Vec3 rel = at - p;
    if (ahead.x * rel.x + ahead.z * rel.z > 0.0f) ++nearest;
  }
  points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(nearest));
}

std::optional<Failure> ScenarioRunner::Impl::driveThrough(const std::vector<GameObject*>& points, double kmh,
                                                        double timeout, const std::string& what, const Check& until) {
  ScenarioVehicle* v = currentVehicle();
  if (!v) return Failure{1, "there is no vehicle to drive (no object tagged \"Player\")"};
  // Held as handles because frames play in between and a waypoint can be destroyed meanwhile; the
  // null test below then ends the drive with a message.
  std::vector<Handle<GameObject>> targets(points.begin(), points.end());
  std::size_t next = 0;
  const double end = engine().time().time() + timeout;
  const double startReal = engine().time().unscaledTime();
  while (next < targets.size()) {
    if (until && until().ok) {
      if (ScenarioVehicle* now = currentVehicle()) now->setInput({0.0f, 1.0f, 0.0f});
      return std::nullopt;
    }
    GameObject* t = targets[next].get();
    if (!t) return Failure{1, what + ": waypoint " + std::to_string(next) + " no longer exists"};
    v = currentVehicle();
    if (!v) return Failure{1, what + ": the vehicle no longer exists"};
    const float radius = next + 1 == targets.size() ? 3.0f : 5.0f;
    // No frame plays on reaching a point, so several close ones can be ticked off at once. The
    // time limit is tested after this, so arriving at the last moment still counts.
    if (steerTowards(*v, t->transform().position(), kmh, radius)) {
      ++next;
      continue;
    }
    if (engine().time().time() >= end) {
      v->setInput({});
      const double d = glm::length(t->transform().position() - v->position());
      return Failure{1, what + ": expected to reach '" + t->path() + "' within " + fmt(timeout) + " s, found it " +
                            fmt(d) + " m away at " + fmt(v->speedKmh()) + " km/h"};
    }
    if (host.quitRequested()) return Failure{1, what + ": the game has quit"};
    frame();
    if (engine().time().unscaledTime() - startReal > timeout * 10.0 + 600.0)
      return Failure{1, what + ": game time stands still (game speed is 0)"};
  }
  if (ScenarioVehicle* last = currentVehicle()) last->setInput({0.0f, 1.0f, 0.0f});
  return std::nullopt;
}

// --- the script -------------------------------------------------------------------

ScenarioRunner::ScenarioRunner(HeadlessHost& host, std::ostream& out) : impl_(std::make_unique<Impl>(host, out)) {}
ScenarioRunner::~ScenarioRunner() = default;

ScenarioOutcome ScenarioRunner::run(const std::string& file, std::string_view text) {
  impl_->echo = echo_;
  impl_->file = file;
  struct Line {
    int number;
    std::vector<std::string> words;
  };
  std::vector<Line> lines;
  int number = 0;
  std::size_t pos = 0;
  std::vector<std::string> problems;
  ScenarioOutcome firstProblem;
  // A final newline yields one more empty line, which has no words and is dropped. Blank and
  // comment lines still count, and since numbers start at 1, firstProblem.line == 0 means that no
  // problem was found yet.
  while (pos <= text.size()) {
    auto nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    ++number;
    std::vector<std::string> words;
    std::string err;
    if (!splitScenarioLine(text.substr(pos, nl - pos), words, err)) {
      problems.push_back(file + ":" + std::to_string(number) + ": " + err);
      if (firstProblem.line == 0) firstProblem = {2, number, err};
    } else if (!words.empty()) {
      if (isQuoted(words[0])) {
        problems.push_back(file + ":" + std::to_string(number) + ": a line starts with a command, not a quoted text");
        if (firstProblem.line == 0) firstProblem = {2, number, "a line starts with a command, not a quoted text"};
      } else if (auto f = impl_->command(words, true)) {
        problems.push_back(file + ":" + std::to_string(number) + ": " + f->message);
        if (firstProblem.line == 0) firstProblem = {2, number, f->message};
      } else {
        lines.push_back({number, std::move(words)});
      }
    }
    pos = nl + 1;
  }
  if (!problems.empty()) {
    for (const auto& p : problems) impl_->out << p << "\n";
    return firstProblem;
  }
  if (lines.empty()) {
    // An empty or comments-only script proves nothing; it must not pass.
    impl_->out << file << ": no command to play\n";
    return {2, 0, "no command to play"};
  }
  for (const Line& l : lines) {
    if (echo_) {
      impl_->out << "[" << impl_->clock() << "] line " << l.number << ":";
      for (const auto& w : l.words) impl_->out << " " << (isQuoted(w) ? "\"" + unquote(w) + "\"" : w);
      impl_->out << "\n";
    }
    std::optional<Failure> f;
    // After a quit the process would be gone: checks may still look at what
    // it left, but nothing plays.
    const std::string& verb = l.words[0];
    const bool onlyLooks = verb.rfind("expect-", 0) == 0 || verb == "print" || verb == "say";
    if (impl_->host.quitRequested() && !onlyLooks) {
      f = Failure{1, verb + ": the game has quit; nothing plays after it"};
    } else if (!guarded(nullptr, "scenario line " + std::to_string(l.number),
                        [&] { f = impl_->command(l.words, false); })) {
      f = Failure{1, "the command raised an error (see the log above)"};
    }
    if (f) {
      ScenarioOutcome o{f->exitCode, l.number, f->message};
      impl_->out << file << ":" << l.number << ": FAILED at " << impl_->clock() << ": " << f->message << "\n";
      return o;
    }
  }
  impl_->out << file << ": passed (" << lines.size() << " commands, " << impl_->clock() << " of game time"
             << (impl_->host.quitRequested() ? ", the game quit" : "") << ")\n";
  // Reached only when every line passed, so the end-state checks are written only for a run that
  // went through.
  if (impl_->recorder) {
    impl_->recorder->finish(impl_->engine());
    impl_->out << "recorded to " << impl_->recorder->path() << "\n";
  }
  return {};
}

bool ScenarioRunner::record(const std::string& path, std::uint64_t seed, std::string& error) {
  impl_->recorder = InputRecorder::open(path, error);
  if (!impl_->recorder) return false;
  impl_->recordSeed = seed;
  if (UiSystem* ui = impl_->engine().module<UiSystem>()) {
    // The mouse is pointer 0; keys hold their buttons with pointers of their own.
    ui->setPointerObserver([this](UiSystem::PointerPhase phase, Vec2 at, int id) {
      if (id != 0) return;
      const auto kind = phase == UiSystem::PointerPhase::Down ? PointerEvent::Kind::Down
                        : phase == UiSystem::PointerPhase::Move ? PointerEvent::Kind::Move
                                                                : PointerEvent::Kind::Up;
      impl_->replayFrame.pointers.push_back({kind, at});
    });
  }
  return true;
}

ScenarioOutcome ScenarioRunner::runFile(const std::string& path) {
  std::error_code ec;
  // Tested first because on some systems a folder opens as a stream without an error and would
  // then look like an empty script.
  if (std::filesystem::is_directory(path, ec)) {
    impl_->out << path << ": is a folder, not a scenario file\n";
    return {2, 0, path + " is a folder"};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    impl_->out << path << ": cannot be read\n";
    return {2, 0, "cannot read " + path};
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return run(path, ss.str());
}

}  // namespace lh
