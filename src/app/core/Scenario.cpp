#include "app/core/Scenario.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>

#include "app/core/HeadlessHost.h"
#include "app/core/ScenarioVehicle.h"
#include "app/core/ValueText.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ContentValues.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"

namespace lh {

// --- words and paths -----------------------------------------------------------

bool splitScenarioLine(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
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
      // Marks a quoted word so that "==" in quotes is text, not an operator.
      words.push_back("\x01" + w);
      continue;
    }
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
    words.push_back(std::move(w));
  }
  return true;
}

namespace {

bool isQuoted(const std::string& w) { return !w.empty() && w[0] == '\x01'; }
std::string unquote(const std::string& w) { return isQuoted(w) ? w.substr(1) : w; }

void forEachRoot(Engine& engine, const std::function<void(GameObject&)>& f) {
  for (Scene* s : engine.loadedScenes())
    for (const auto& r : s->roots()) f(*r);
  for (const auto& r : engine.persistentScene().roots()) f(*r);
}

}  // namespace

GameObject* findObjectByPath(Engine& engine, std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (path.empty()) return nullptr;
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  GameObject* found = nullptr;
  forEachRoot(engine, [&](GameObject& root) {
    if (found || root.name() != rootName) return;
    found = slash == std::string_view::npos ? &root : root.find(path.substr(slash + 1));
  });
  return found;
}

// --- the runner ------------------------------------------------------------------

namespace {

struct Failure {
  int exitCode;
  std::string message;
};

struct CheckResult {
  bool ok = false;
  std::string expected;
  std::string found;
};

using Check = std::function<CheckResult()>;

// A scenario proves a behaviour in seconds of game time; a longer one is a typing slip
// that would run for hours, so every duration and count is capped.
constexpr double kMaxScenarioSeconds = 600.0;
constexpr double kMaxScenarioFrames = 36000.0;

bool parseNumber(const std::string& s, double& out) {
  if (s.empty() || isQuoted(s)) return false;
  const char* first = s.data();
  if (*first == '+') ++first;
  auto [p, ec] = std::from_chars(first, s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

const char* kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};
bool isOp(const std::string& s) {
  return !isQuoted(s) && std::any_of(std::begin(kOps), std::end(kOps), [&](const char* o) { return s == o; });
}

bool compareNumbers(double a, const std::string& op, double b) {
  const double tol = 1e-4 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
  if (op == "==") return std::fabs(a - b) <= tol;
  if (op == "!=") return std::fabs(a - b) > tol;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b + tol;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b - tol;
  return false;
}

bool approxEqual(const Value& a, const Value& b) {
  auto num = [](const Value& v, double& out) {
    if (const int* i = v.as<int>()) return out = *i, true;
    if (const float* f = v.as<float>()) return out = *f, true;
    return false;
  };
  double x = 0, y = 0;
  if (num(a, x) && num(b, y)) return compareNumbers(x, "==", y);
  auto close = [](float p, float q) { return std::fabs(p - q) <= 1e-4f * std::max(1.0f, std::max(std::fabs(p), std::fabs(q))); };
  if (auto* p = a.as<Vec2>()) { auto* q = b.as<Vec2>(); return q && close(p->x, q->x) && close(p->y, q->y); }
  if (auto* p = a.as<Vec3>()) { auto* q = b.as<Vec3>(); return q && close(p->x, q->x) && close(p->y, q->y) && close(p->z, q->z); }
  if (auto* p = a.as<Vec4>()) {
    auto* q = b.as<Vec4>();
    return q && close(p->x, q->x) && close(p->y, q->y) && close(p->z, q->z) && close(p->w, q->w);
  }
  if (auto* p = a.as<Quat>()) { auto* q = b.as<Quat>(); return q && std::fabs(std::fabs(glm::dot(*p, *q)) - 1.0f) < 1e-4f; }
  if (auto* p = a.as<ValueList>()) {
    auto* q = b.as<ValueList>();
    if (!q || p->size() != q->size()) return false;
    for (std::size_t i = 0; i < p->size(); ++i)
      if (!approxEqual((*p)[i], (*q)[i])) return false;
    return true;
  }
  if (auto* p = a.as<AnyHandle>()) { auto* q = b.as<AnyHandle>(); return q && *p == *q; }
  if (auto* p = a.as<bool>()) { auto* q = b.as<bool>(); return q && *p == *q; }
  if (auto* p = a.as<std::string>()) { auto* q = b.as<std::string>(); return q && *p == *q; }
  return a.empty() && b.empty();
}

std::string fmt(double v) { return formatFloat(static_cast<float>(v)); }

// Centimetres are plenty for reading positions.
std::string vecText(const Vec3& v) {
  auto r = [](float f) { return fmt(std::round(f * 100.0) / 100.0); };
  return "(" + r(v.x) + ", " + r(v.y) + ", " + r(v.z) + ")";
}

}  // namespace

struct ScenarioRunner::Impl {
  HeadlessHost& host;
  std::ostream& out;
  LogCapture log;
  std::unique_ptr<ScenarioVehicle> vehicle;
  std::string file;
  bool echo = false;

  Impl(HeadlessHost& h, std::ostream& o) : host(h), out(o) {}

  Engine& engine() { return host.engine(); }

  ScenarioVehicle* currentVehicle() {
    if (!vehicle || !vehicle->alive()) {
      if (vehicle) vehicle->letGo();
      vehicle = findScenarioVehicle(engine());
    }
    return vehicle.get();
  }

  void frame() {
    if (vehicle && vehicle->alive()) vehicle->beforeFrame(host.frameTime());
    host.step();
    if (vehicle && !vehicle->alive()) {
      vehicle->letGo();
      vehicle.reset();
    }
  }

  std::string clock() {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    s << engine().time().time();
    return s.str() + " s";
  }

  // Plays frames until game time has advanced by seconds; false when game
  // time does not move (game speed 0).
  bool waitGame(double seconds, const std::function<bool()>& until = {}) {
    const double start = engine().time().time();
    const double startReal = engine().time().unscaledTime();
    const double target = start + seconds;
    while (engine().time().time() + 1e-9 < target) {
      if (until && until()) return true;
      frame();
      if (engine().time().unscaledTime() - startReal > 600.0 + seconds * 10.0) return false;
    }
    return !until || until();
  }

  GameObject* object(const std::string& path) { return findObjectByPath(engine(), unquote(path)); }

  std::string describeMissing(const std::string& path) {
    return "no object at '" + unquote(path) + "'";
  }

  // --- checks --------------------------------------------------------------------

  // Parses a check from words[from, to). Empty check with error set when wrong.
  Check parseCheck(const std::vector<std::string>& w, std::size_t from, std::size_t to, std::string& error) {
    const std::size_t n = to - from;
    auto arg = [&](std::size_t i) -> const std::string& { return w[from + i]; };
    if (n == 0) {
      error = "missing check";
      return {};
    }
    const std::string kind = arg(0);
    if ((kind == "active" || kind == "inactive") && n == 2) {
      const std::string path = arg(1);
      const bool wantActive = kind == "active";
      return [this, path, wantActive]() -> CheckResult {
        GameObject* go = object(path);
        CheckResult r;
        r.expected = unquote(path) + (wantActive ? " active" : " inactive");
        if (!go) {
          r.found = describeMissing(path);
          r.ok = false;  // a missing object is neither active nor inactive
          return r;
        }
        const bool active = go->activeInHierarchy();
        r.ok = active == wantActive;
        if (active) r.found = "active";
        else if (!go->activeSelf()) r.found = "inactive (switched off itself)";
        else {
          const GameObject* p = go->parent();
          while (p && p->activeSelf()) p = p->parent();
          r.found = p ? "inactive because '" + p->path() + "' is inactive" : "inactive (its scene is not live)";
        }
        return r;
      };
    }
    if (kind == "text" && n == 4 && (arg(2) == "==" || arg(2) == "!=" || arg(2) == "contains")) {
      const std::string path = arg(1), op = arg(2), want = unquote(arg(3));
      return [this, path, op, want]() -> CheckResult {
        CheckResult r;
        r.expected = "text of " + unquote(path) + " " + op + " \"" + want + "\"";
        GameObject* go = object(path);
        Text* t = go ? go->getComponent<Text>() : nullptr;
        if (!t) {
          r.found = go ? "'" + go->path() + "' has no Text" : describeMissing(path);
          return r;
        }
        r.found = "\"" + t->text + "\"";
        if (op == "==") r.ok = t->text == want;
        else if (op == "!=") r.ok = t->text != want;
        else r.ok = t->text.find(want) != std::string::npos;
        return r;
      };
    }
    if (kind == "save" && n == 5 && isOp(arg(3)) && arg(3) != "contains") {
      const std::string type = arg(1), key = unquote(arg(2)), op = arg(3), want = arg(4);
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
        error = "save string: only == and != compare strings";
        return {};
      }
      return [this, type, key, op, want, num]() -> CheckResult {
        CheckResult r;
        SaveStore& s = engine().save();
        r.expected = "saved " + type + " " + key + " " + op + " " + unquote(want);
        const std::string absent = s.hasKey(key) ? "" : " (absent)";
        if (type == "string") {
          const std::string v = s.getString(key);
          r.found = "\"" + v + "\"" + absent;
          r.ok = (op == "==") == (v == unquote(want));
        } else {
          const double v = type == "int" ? static_cast<double>(s.getInt(key)) : static_cast<double>(s.getFloat(key));
          r.found = (type == "int" ? std::to_string(s.getInt(key)) : fmt(v)) + absent;
          r.ok = compareNumbers(v, op, num);
        }
        return r;
      };
    }
    if (kind == "log" && n == 2) {
      const std::string fragment = unquote(arg(1));
      return [this, fragment]() -> CheckResult {
        CheckResult r;
        r.expected = "a log line containing \"" + fragment + "\"";
        r.ok = log.contains(fragment);
        const auto lines = log.lines();
        r.found = lines.empty() ? "no log lines" : "last line: \"" + lines.back().text + "\"";
        return r;
      };
    }
    if (kind == "scene" && n == 2) {
      const std::string name = unquote(arg(1));
      return [this, name]() -> CheckResult {
        Scene* s = engine().scenes().activeScene();
        return {s && s->name() == name, "active scene " + name, s ? s->name() : "no scene"};
      };
    }
    if (kind == "speed" && n == 3 && isOp(arg(1)) && arg(1) != "contains") {
      const std::string op = arg(1);
      double want = 0;
      if (!parseNumber(arg(2), want)) {
        error = "speed: '" + unquote(arg(2)) + "' is not a number";
        return {};
      }
      return [this, op, want]() -> CheckResult {
        ScenarioVehicle* v = currentVehicle();
        CheckResult r{false, "speed " + op + " " + fmt(want) + " km/h", "no vehicle"};
        if (!v) return r;
        r.found = fmt(v->speedKmh()) + " km/h";
        r.ok = compareNumbers(v->speedKmh(), op, want);
        return r;
      };
    }
    if (kind == "near" && n == 3) {
      const std::string path = arg(1);
      double dist = 0;
      if (!parseNumber(arg(2), dist) || dist < 0) {
        error = "near: '" + unquote(arg(2)) + "' is not a distance";
        return {};
      }
      return [this, path, dist]() -> CheckResult {
        CheckResult r{false, "vehicle within " + fmt(dist) + " m of " + unquote(path), ""};
        ScenarioVehicle* v = currentVehicle();
        GameObject* go = object(path);
        if (!v || !go) {
          r.found = !v ? "no vehicle" : describeMissing(path);
          return r;
        }
        const double d = glm::length(go->transform().position() - v->position());
        r.found = fmt(d) + " m away";
        r.ok = d <= dist;
        return r;
      };
    }
    if (kind == "field" && n == 5 && isOp(arg(3)) && arg(3) != "contains") {
      const std::string path = arg(1), spec = unquote(arg(2)), op = arg(3), want = unquote(arg(4));
      const auto dot = spec.find('.');
      if (dot == std::string::npos || dot == 0 || dot + 1 == spec.size()) {
        error = "field: expected TYPE.FIELD, found '" + spec + "'";
        return {};
      }
      const std::string type = spec.substr(0, dot), name = spec.substr(dot + 1);
      if (type != "Transform" && type != "GameObject") {
        const TypeInfo* ti = engine().types().find(type);
        if (!ti) {
          error = "field: unknown type '" + type + "'";
          return {};
        }
        if (!ti->field(name)) {
          error = "field: " + type + " has no field '" + name + "'";
          return {};
        }
      }
      return [this, path, type, name, op, want]() { return checkField(path, type, name, op, want); };
    }
    error = "unknown or malformed check '" + kind + "' (checks: active PATH, inactive PATH, text PATH ==|!=|contains \"...\", "
            "save int|float|string KEY OP VALUE, log \"...\", scene NAME, speed OP KMH, near PATH METRES, "
            "field PATH TYPE.FIELD OP VALUE)";
    return {};
  }

  CheckResult checkField(const std::string& path, const std::string& type, const std::string& name, const std::string& op,
                         const std::string& want) {
    CheckResult r;
    r.expected = unquote(path) + " " + type + "." + name + " " + op + " " + want;
    GameObject* go = object(path);
    if (!go) {
      r.found = describeMissing(path);
      return r;
    }
    Value have;
    ValueKind kind = ValueKind::None, elem = ValueKind::None;
    if (type == "Transform") {
      Transform& t = go->transform();
      kind = ValueKind::Vector3;
      if (name == "position") have = t.position();
      else if (name == "localPosition") have = t.localPosition();
      else if (name == "eulerAngles") have = t.eulerAngles();
      else if (name == "localScale") have = t.localScale();
      else {
        r.found = "Transform has position, localPosition, eulerAngles and localScale";
        return r;
      }
    } else if (type == "GameObject") {
      if (name == "activeSelf") { have = go->activeSelf(); kind = ValueKind::Bool; }
      else if (name == "tag") { have = go->tag(); kind = ValueKind::String; }
      else if (name == "layer") { have = go->layer(); kind = ValueKind::Int; }
      else {
        r.found = "GameObject has activeSelf, tag and layer";
        return r;
      }
    } else {
      const TypeInfo* ti = engine().types().find(type);
      const FieldInfo* f = ti ? ti->field(name) : nullptr;
      Component* comp = nullptr;
      for (const auto& c : go->components())
        if (!comp && c->typeName() == type) comp = c.get();
      if (!comp || !f || !f->get) {
        r.found = "'" + go->path() + "' has no " + type;
        return r;
      }
      have = f->get(*comp);
      kind = f->kind;
      elem = f->elementKind;
    }
    r.found = toDisplayString(have);
    Value expected;
    std::string err;
    if (!parseContentValue(want, kind, elem, expected, err)) {
      r.found += " (and the expected value is wrong: " + err + ")";
      return r;
    }
    if (op == "==" || op == "!=") {
      r.ok = approxEqual(have, expected) == (op == "==");
      return r;
    }
    auto num = [](const Value& v, double& o) {
      if (const int* i = v.as<int>()) return o = *i, true;
      if (const float* fl = v.as<float>()) return o = *fl, true;
      return false;
    };
    double a = 0, b = 0;
    if (!num(have, a) || !num(expected, b)) {
      r.found += " (only numbers compare with " + op + ")";
      return r;
    }
    r.ok = compareNumbers(a, op, b);
    return r;
  }

  // --- printing -------------------------------------------------------------------

  void printObject(GameObject& go) {
    out << "  " << go.path() << ": " << (go.activeInHierarchy() ? "active" : "inactive");
    if (Text* t = go.getComponent<Text>()) out << ", text \"" << t->text << "\"";
    if (Slider* s = go.getComponent<Slider>()) out << ", slider " << fmt(s->value());
    if (Button* b = go.getComponent<Button>()) out << (b->interactable ? ", button" : ", button (not interactable)");
    if (Image* im = go.getComponent<Image>(); im && im->type == ImageType::Filled) out << ", fill " << fmt(im->fillAmount());
    out << ", at " << vecText(go.transform().position()) << "\n";
  }

  void printState() {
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

  // --- driving ---------------------------------------------------------------------

  // Steers towards a point at a wanted speed; true once within radius.
  bool steerTowards(ScenarioVehicle& v, Vec3 target, double kmh, float radius) {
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
    in.steer = std::clamp(angle / glm::radians(35.0f), -1.0f, 1.0f);
    const float want = static_cast<float>(kmh) * std::max(0.35f, std::cos(angle));
    const float speed = v.speedKmh();
    in.throttle = std::clamp((want - speed) / 10.0f, 0.0f, 1.0f);
    in.brake = speed > want + 3.0f ? std::clamp((speed - want) / 15.0f, 0.0f, 1.0f) : 0.0f;
    v.setInput(in);
    return false;
  }

  // A route is joined where the vehicle is: at its nearest waypoint, or at the
  // one after that when the vehicle is already past the nearest one.
  void skipPassedWaypoints(std::vector<GameObject*>& points) {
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
    if (nearest + 1 < points.size()) {
      const Vec3 p = points[nearest]->transform().position();
      const Vec3 ahead = points[nearest + 1]->transform().position() - p;
      const Vec3 rel = at - p;
      if (ahead.x * rel.x + ahead.z * rel.z > 0.0f) ++nearest;
    }
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(nearest));
  }

  std::optional<Failure> driveThrough(const std::vector<GameObject*>& points, double kmh, double timeout,
                                      const std::string& what) {
    ScenarioVehicle* v = currentVehicle();
    if (!v) return Failure{1, "there is no vehicle to drive (no object tagged \"Player\")"};
    std::vector<Handle<GameObject>> targets(points.begin(), points.end());
    std::size_t next = 0;
    const double end = engine().time().time() + timeout;
    const double startReal = engine().time().unscaledTime();
    while (next < targets.size()) {
      GameObject* t = targets[next].get();
      if (!t) return Failure{1, what + ": waypoint " + std::to_string(next) + " no longer exists"};
      v = currentVehicle();
      if (!v) return Failure{1, what + ": the vehicle no longer exists"};
      const float radius = next + 1 == targets.size() ? 3.0f : 5.0f;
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
      frame();
      if (engine().time().unscaledTime() - startReal > timeout * 10.0 + 600.0)
        return Failure{1, what + ": game time stands still (game speed is 0)"};
    }
    if (ScenarioVehicle* last = currentVehicle()) last->setInput({0.0f, 1.0f, 0.0f});
    return std::nullopt;
  }

  // --- commands ---------------------------------------------------------------------

  // Validates (dry) or runs one command. An empty optional is success.
  std::optional<Failure> command(const std::vector<std::string>& w, bool dry) {
    const std::string& verb = w[0];
    const std::size_t n = w.size() - 1;
    auto usage = [&](const std::string& u) { return Failure{2, verb + ": usage: " + verb + " " + u}; };
    auto number = [&](std::size_t i, double& v) { return i < w.size() && parseNumber(w[i], v); };
    // `i` is the word that gave `seconds`, quoted back as written.
    auto tooLong = [&](double seconds, std::size_t i) -> std::optional<Failure> {
      if (seconds <= kMaxScenarioSeconds) return std::nullopt;
      return Failure{2, verb + ": at most " + fmt(kMaxScenarioSeconds) + " seconds of game time, found " + w[i]};
    };

    if (verb.rfind("expect-", 0) == 0) {
      std::vector<std::string> words = w;
      words[0] = verb.substr(7);
      std::string err;
      Check c = parseCheck(words, 0, words.size(), err);
      if (!c) return Failure{2, err};
      if (dry) return std::nullopt;
      CheckResult r = c();
      if (!r.ok) return Failure{1, "expected " + r.expected + ", found " + r.found};
      return std::nullopt;
    }
    if (verb == "wait-until") {
      double timeout = 0;
      if (n < 2 || !number(w.size() - 1, timeout) || timeout < 0) return usage("CHECK... TIMEOUT_SECONDS");
      if (auto f = tooLong(timeout, w.size() - 1)) return f;
      std::string err;
      Check c = parseCheck(w, 1, w.size() - 1, err);
      if (!c) return Failure{2, err};
      if (dry) return std::nullopt;
      CheckResult last;
      const bool ok = waitGame(timeout, [&] {
        last = c();
        return last.ok;
      });
      if (!ok) return Failure{1, "expected " + last.expected + " within " + fmt(timeout) + " s, found " + last.found};
      return std::nullopt;
    }
    if (verb == "wait" || verb == "wait-real") {
      double s = 0;
      if (n != 1 || !number(1, s) || s < 0) return usage("SECONDS");
      if (auto f = tooLong(s, 1)) return f;
      if (dry) return std::nullopt;
      if (verb == "wait-real") {
        const int frames = static_cast<int>(std::ceil(s / host.frameTime() - 1e-6));
        for (int i = 0; i < frames; ++i) frame();
        return std::nullopt;
      }
      if (!waitGame(s)) return Failure{1, "game time stands still (game speed is 0); use wait-real"};
      return std::nullopt;
    }
    if (verb == "frames") {
      double f = 0;
      if (n != 1 || !number(1, f) || f < 0 || f != std::floor(f)) return usage("COUNT");
      if (f > kMaxScenarioFrames)
        return Failure{2, "frames: at most " + fmt(kMaxScenarioFrames) + " frames, found " + w[1]};
      if (!dry)
        for (int i = 0; i < static_cast<int>(f); ++i) frame();
      return std::nullopt;
    }
    if (verb == "load") {
      if (n < 1 || n > 2 || (n == 2 && w[2] != "additive")) return usage("SCENE [additive]");
      if (dry) return std::nullopt;
      const std::string name = unquote(w[1]);
      if (engine().scenes().buildIndexOf(name) < 0) return Failure{1, "no scene named '" + name + "' in the build list"};
      engine().scenes().loadScene(name, n == 2 ? LoadMode::Additive : LoadMode::Single);
      frame();
      Scene* s = engine().scenes().sceneByName(name);
      if (!s) return Failure{1, "scene '" + name + "' did not load (see the errors above)"};
      vehicle.reset();
      return std::nullopt;
    }
    if (verb == "set-int" || verb == "set-float" || verb == "set-string") {
      if (n != 2) return usage("KEY VALUE");
      const std::optional<int> i = verb == "set-int" ? parseSavedInt(w[2]) : std::nullopt;
      const std::optional<float> f = verb == "set-float" ? parseSavedFloat(w[2]) : std::nullopt;
      if (verb == "set-int" && (!i || isQuoted(w[2])))
        return Failure{2, verb + " " + unquote(w[1]) + ": expected a 32-bit whole number, found '" + w[2] + "'"};
      if (verb == "set-float" && (!f || isQuoted(w[2])))
        return Failure{2, verb + " " + unquote(w[1]) + ": expected a number a 32-bit float holds, found '" + w[2] + "'"};
      if (dry) return std::nullopt;
      SaveStore& s = engine().save();
      if (i) s.setInt(unquote(w[1]), *i);
      else if (f) s.setFloat(unquote(w[1]), *f);
      else s.setString(unquote(w[1]), unquote(w[2]));
      return std::nullopt;
    }
    if (verb == "press" || verb == "hold" || verb == "release") {
      if (n != 1) return usage("PATH");
      if (dry) return std::nullopt;
      GameObject* go = object(w[1]);
      if (!go) return Failure{1, verb + ": " + describeMissing(w[1])};
      Button* b = go->getComponent<Button>();
      if (!b) return Failure{1, verb + ": '" + go->path() + "' has no Button"};
      bool acted = false;
      if (UiSystem* ui = engine().module<UiSystem>()) {
        acted = verb == "press" ? ui->clickObject(*go) : verb == "hold" ? ui->pressObject(*go) : ui->releaseObject(*go);
      } else {
        acted = verb == "press" ? b->pointerClick() : verb == "hold" ? b->pointerDown() : b->pointerUp();
      }
      if (!acted) {
        std::string why = !go->activeInHierarchy() ? "it is not showing"
                          : !b->isInteractableInHierarchy() ? "it is not interactable"
                          : verb == "release" ? "it was not held"
                                              : "something covers it";
        return Failure{1, verb + ": expected '" + go->path() + "' to take the touch, found " + why};
      }
      return std::nullopt;
    }
    if (verb == "slider") {
      double v = 0;
      if (n != 2 || !number(2, v)) return usage("PATH VALUE");
      if (dry) return std::nullopt;
      GameObject* go = object(w[1]);
      if (!go) return Failure{1, "slider: " + describeMissing(w[1])};
      Slider* s = go->getComponent<Slider>();
      if (!s) return Failure{1, "slider: '" + go->path() + "' has no Slider"};
      const float range = s->maxValue() - s->minValue();
      const float fraction = range == 0.0f ? 0.0f : std::clamp((static_cast<float>(v) - s->minValue()) / range, 0.0f, 1.0f);
      bool acted = false;
      if (UiSystem* ui = engine().module<UiSystem>()) {
        acted = ui->dragSlider(*go, fraction);
      } else if (s->isInteractableInHierarchy()) {
        s->setNormalizedValue(fraction);
        acted = true;
      }
      if (!acted) return Failure{1, "slider: expected '" + go->path() + "' to take the touch, found it does not"};
      return std::nullopt;
    }
    if (verb == "key") {
      if (n != 1) return usage("NAME");
      if (!dry) {
        engine().device().pressKeyThisFrame(unquote(w[1]));
        frame();
      }
      return std::nullopt;
    }
    if (verb == "drive") {
      double t = 0, b = 0, s = 0, secs = 0;
      if (n != 4 || !number(1, t) || !number(2, b) || !number(3, s) || !number(4, secs) || t < 0 || t > 1 || b < 0 ||
          b > 1 || s < -1 || s > 1 || secs < 0)
        return usage("THROTTLE(0..1) BRAKE(0..1) STEER(-1..1) SECONDS");
      if (auto f = tooLong(secs, 4)) return f;
      if (dry) return std::nullopt;
      ScenarioVehicle* v = currentVehicle();
      if (!v) return Failure{1, "drive: there is no vehicle (no object tagged \"Player\")"};
      v->setInput({static_cast<float>(t), static_cast<float>(b), static_cast<float>(s)});
      const bool ok = waitGame(secs);
      if (ScenarioVehicle* after = currentVehicle()) after->setInput({});
      if (!ok) return Failure{1, "drive: game time stands still (game speed is 0)"};
      return std::nullopt;
    }
    if (verb == "drive-to" || verb == "follow") {
      double kmh = 0, timeout = 0;
      if (n != 3 || !number(2, kmh) || !number(3, timeout) || kmh <= 0 || timeout <= 0) return usage("PATH SPEED_KMH TIMEOUT_SECONDS");
      if (auto f = tooLong(timeout, 3)) return f;
      if (dry) return std::nullopt;
      GameObject* go = object(w[1]);
      if (!go) return Failure{1, verb + ": " + describeMissing(w[1])};
      std::vector<GameObject*> points;
      if (verb == "drive-to") points.push_back(go);
      else
        for (const auto& c : go->children()) points.push_back(c.get());
      if (points.empty()) return Failure{1, "follow: '" + go->path() + "' has no waypoints under it"};
      if (verb == "follow") skipPassedWaypoints(points);
      if (auto f = driveThrough(points, kmh, timeout, verb + " " + unquote(w[1]))) return f;
      return std::nullopt;
    }
    if (verb == "print") {
      if (n != 1) return usage("PATH|state");
      if (dry) return std::nullopt;
      if (w[1] == "state") {
        printState();
        return std::nullopt;
      }
      GameObject* go = object(w[1]);
      if (!go) out << "  " << describeMissing(w[1]) << "\n";
      else printObject(*go);
      return std::nullopt;
    }
    if (verb == "say") {
      if (n != 1) return usage("\"TEXT\"");
      if (!dry) out << unquote(w[1]) << "\n";
      return std::nullopt;
    }
    return Failure{2, "unknown command '" + verb + "'"};
  }
};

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
  if (problems.empty() && lines.empty()) {
    problems.push_back(file + ": no command to run");
    firstProblem = {2, 0, "no command to run"};
  }
  if (!problems.empty()) {
    for (const auto& p : problems) impl_->out << p << "\n";
    return firstProblem;
  }
  for (const Line& l : lines) {
    if (echo_) {
      impl_->out << "[" << impl_->clock() << "] line " << l.number << ":";
      for (const auto& w : l.words) impl_->out << " " << (isQuoted(w) ? "\"" + unquote(w) + "\"" : w);
      impl_->out << "\n";
    }
    std::optional<Failure> f;
    if (!guarded(nullptr, "scenario line " + std::to_string(l.number), [&] { f = impl_->command(l.words, false); }))
      f = Failure{1, "the command raised an error (see the log above)"};
    if (f) {
      ScenarioOutcome o{f->exitCode, l.number, f->message};
      impl_->out << file << ":" << l.number << ": FAILED at " << impl_->clock() << ": " << f->message << "\n";
      return o;
    }
  }
  impl_->out << file << ": passed (" << lines.size() << " commands, " << impl_->clock() << " of game time)\n";
  return {};
}

ScenarioOutcome ScenarioRunner::runFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    impl_->out << path << ": is a folder, not a scenario\n";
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
