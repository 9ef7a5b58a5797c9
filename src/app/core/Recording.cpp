/*
 * Writes a played game as scenario text and reads its frame lines back. An InputRecorder is opened
 * on a path, given the starting state by begin, handed each frame before it plays, and closed by
 * finish, which adds checks of the end state. Identical frames are held back in runLine_ and
 * runCount_, so other lines written during play need flushRun first, or they would land ahead of
 * frames already played. frameLine and parseFrameWords are two halves of one format and share
 * names through keyName, padName and byName.
 */
#include "app/core/Recording.h"

#include <charconv>
#include <cmath>

#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Value.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

using desktop::InputSample;
using desktop::Key;
using desktop::PadButton;

namespace {

// These names are part of the file format: frameLine writes them and byName compares against them,
// so renaming one makes older recordings fail to parse. A key added to the enum needs a case here,
// or it is recorded as "?".
const char* keyName(Key k) {
  switch (k) {
    case Key::Up: return "up";
    case Key::Down: return "down";
    case Key::Left: return "left";
    case Key::Right: return "right";
    case Key::W: return "w";
    case Key::A: return "a";
    case Key::S: return "s";
    case Key::D: return "d";
    case Key::Space: return "space";
    case Key::H: return "h";
    case Key::L: return "l";
    case Key::Q: return "q";
    case Key::E: return "e";
    case Key::X: return "x";
    case Key::C: return "c";
    case Key::R: return "r";
    case Key::Escape: return "escape";
    case Key::V: return "v";
    case Key::K: return "k";
    case Key::Minus: return "minus";
    case Key::Equals: return "equals";
    case Key::N: return "n";
    case Key::M: return "m";
    case Key::F6: return "f6";
    case Key::F7: return "f7";
    case Key::Count: break;
  }
  return "?";
}

const char* padName(PadButton b) {
  switch (b) {
    case PadButton::A: return "a";
    case PadButton::B: return "b";
    case PadButton::X: return "x";
    case PadButton::Y: return "y";
    case PadButton::Back: return "back";
    case PadButton::Start: return "start";
    case PadButton::LeftShoulder: return "lshoulder";
    case PadButton::RightShoulder: return "rshoulder";
    case PadButton::DPadLeft: return "dleft";
    case PadButton::DPadRight: return "dright";
    case PadButton::DPadUp: return "dup";
    case PadButton::DPadDown: return "ddown";
    case PadButton::LeftStick: return "lstick";
    case PadButton::RightStick: return "rstick";
    case PadButton::Count: break;
  }
  return "?";
}

// Reads a name back by trying the writer's own table, so the two directions can't drift apart. It
// relies on the enumerators running from 0 up to Count without gaps. On no match out keeps its old
// value.
template <class E, class F>
bool byName(std::string_view name, F nameOf, E& out) {
  for (int i = 0; i < static_cast<int>(E::Count); ++i) {
    if (name == nameOf(static_cast<E>(i))) {
      out = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

// Shortest text that reads back to the same float, so a replay plays frames
// of exactly the recorded length.
std::string exact(float f) { return formatFloat(f); }

bool parseFloatExact(std::string_view s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Escapes the two characters that splitScenarioLine treats specially inside quotes. There a
// backslash gives the next character as it is, so a"b is written "a\"b" and read back as a"b.
std::string quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

}  // namespace

// With W held, the right trigger at 0.5 and a frame of 0.25 s this gives "f 0.25 k=w rt=0.5". Zero
// values are left out because parseFrameWords starts from an empty sample. InputRecorder::frame
// compares these texts to find repeats.
std::string frameLine(const InputSample& s, float dt) {
  std::string line = "f " + exact(dt);
  std::string keys, pad;
  for (int i = 0; i < static_cast<int>(Key::Count); ++i)
    if (s.keys[static_cast<std::size_t>(i)]) keys += (keys.empty() ? "" : ",") + std::string(keyName(static_cast<Key>(i)));
  for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
    if (s.pad[static_cast<std::size_t>(i)]) pad += (pad.empty() ? "" : ",") + std::string(padName(static_cast<PadButton>(i)));
  if (!keys.empty()) line += " k=" + keys;
  if (!pad.empty()) line += " p=" + pad;
  if (s.rightTrigger != 0.0f) line += " rt=" + exact(s.rightTrigger);
  if (s.leftTrigger != 0.0f) line += " lt=" + exact(s.leftTrigger);
  if (s.leftStickX != 0.0f) line += " sx=" + exact(s.leftStickX);
  // Tested for presence, not for zero: a tilt of 0 is a given value and differs from having none.
  if (s.mouseTilt) line += " tilt=" + exact(*s.mouseTilt);
  return line;
}

std::optional<Key> desktopKeyNamed(std::string_view name) {
  Key k{};
  if (byName(name, keyName, k)) return k;
  return std::nullopt;
}

std::optional<Key> desktopKeySending(std::string_view gameKey) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    const auto k = static_cast<Key>(i);
    if (!gameKey.empty() && desktop::bindingFor(k).gameKey == gameKey) return k;
  }
  return std::nullopt;
}

// from is the index of the word after "f". s and count are reset before anything is checked, and a
// later failure leaves s partly filled, so use the results only when this returns true. Without a
// count word, count is 1.
bool parseFrameWords(const std::vector<std::string>& words, std::size_t from, InputSample& s, float& dt, int& count,
                     std::string& error) {
  s = {};
  count = 1;
  if (from >= words.size() || !parseFloatExact(words[from], dt) || dt <= 0.0f || dt > 10.0f) {
    error = "f: usage: f SECONDS [k=KEYS] [p=BUTTONS] [rt=V] [lt=V] [sx=V] [tilt=V]";
    return false;
  }
  for (std::size_t i = from + 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    // Only the last word may be a count. In "f 0.25 k=w x3" the word x3 is last and sets count to
    // 3; placed earlier it has no "=" and fails below as not NAME=NUMBER.
    if (i + 1 == words.size() && w.size() > 1 && w[0] == 'x') {
      auto [p, ec] = std::from_chars(w.data() + 1, w.data() + w.size(), count);
      if (ec != std::errc() || p != w.data() + w.size() || count < 1 || count > 1000000)
        return error = "f: '" + w + "' is not a repeat count x1..x1000000", false;
      continue;
    }
    const auto eq = w.find('=');
    const std::string name = w.substr(0, eq == std::string::npos ? 0 : eq);
    const std::string value = eq == std::string::npos ? "" : w.substr(eq + 1);
    if (name == "k" || name == "p") {
      std::size_t start = 0;
      // The <= lets the loop see an empty item at the end, so "k=" and "k=w," are errors instead
      // of being silently accepted.
      while (start <= value.size()) {
        const auto comma = value.find(',', start);
        const std::string item = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        Key k{};
        PadButton b{};
        if (name == "k" && byName(item, keyName, k)) s.setKey(k, true);
        else if (name == "p" && byName(item, padName, b)) s.setButton(b, true);
        else return error = "f: no " + std::string(name == "k" ? "key" : "pad button") + " named '" + item + "'", false;
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      continue;
    }
    float v = 0.0f;
    if (!parseFloatExact(value, v)) return error = "f: '" + w + "' is not NAME=NUMBER", false;
    if (name == "rt") s.rightTrigger = v;
    else if (name == "lt") s.leftTrigger = v;
    else if (name == "sx") s.leftStickX = v;
    else if (name == "tilt") s.mouseTilt = v;
    else return error = "f: unknown input '" + name + "'", false;
  }
  return true;
}

std::unique_ptr<InputRecorder> InputRecorder::open(const std::string& path, std::string& error) {
  auto r = std::unique_ptr<InputRecorder>(new InputRecorder());
  r->path_ = path;
  r->out_.open(path, std::ios::binary | std::ios::trunc);
  if (!r->out_) {
    error = "cannot write the recording " + path;
    return nullptr;
  }
  return r;
}

// Has to run before the first frame plays, because it writes the saved values as they are at this
// moment and a replay starts from them.
void InputRecorder::begin(Engine& engine, std::uint64_t seed, const std::string& startScene) {
  begun_ = true;
  std::ostream& o = out_;
  const Device& d = engine.device();
  const LocalTime t = d.localTime();
  char clock[8];
  std::snprintf(clock, sizeof clock, "%02d:%02d", t.hour % 24, t.minute % 60);
  o << "# A game played through the desktop's controls, recorded frame by frame.\n"
    << "# Replay it with: longhaul --headless --scenario " << path_ << "\n"
    << "seed " << seed << "\n"
    << "memory " << d.systemMemoryMB() << "\n"
    << "clock " << clock << "\n"
    << "internet " << (d.internetReachable() ? "on" : "off") << "\n";
  const SaveStore& s = engine.save();
  auto save = [&](const std::string& key, keys::KeyType type) {
    if (!s.hasKey(key)) return;
    switch (type) {
      case keys::KeyType::Int: o << "set-int " << key << " " << s.getInt(key) << "\n"; break;
      case keys::KeyType::Float: o << "set-float " << key << " " << exact(s.getFloat(key)) << "\n"; break;
      case keys::KeyType::String: o << "set-string " << key << " " << quoted(s.getString(key)) << "\n"; break;
    }
  };
  for (const keys::KeyInfo& k : keys::catalogue()) save(std::string(k.name), k.type);
  for (int i = 0; i < 64; ++i) {
    save(keys::vehicleKey(i), keys::KeyType::String);
    save(keys::trailerKey(i), keys::KeyType::String);
  }
  o << "start " << startScene << "\n";
}

// Three equal frames come out as one line ending in " x3", a single one without a count. Zeroing
// runCount_ marks the run as gone; runLine_ keeps its old text, which is why frame tests the count
// before comparing.
void InputRecorder::flushRun() {
  if (runCount_ == 0) return;
  out_ << runLine_ << (runCount_ > 1 ? " x" + std::to_string(runCount_) : "") << "\n";
  runCount_ = 0;
}

// The order of the lines matters: size, pointers, then the frame they belong to. The pending run
// is written before a size or pointer line so that these fall between the right frames. screen_
// starts at -1, so the first frame writes its size.
void InputRecorder::frame(const FrameInput& in) {
  if (in.screen != screen_) {
    flushRun();
    out_ << "screen " << exact(in.screen.x) << " " << exact(in.screen.y) << "\n";
    screen_ = in.screen;
  }
  if (!in.pointers.empty()) flushRun();
  for (const PointerEvent& p : in.pointers) {
    const char* kind = p.kind == PointerEvent::Kind::Down ? "down" : p.kind == PointerEvent::Kind::Move ? "move" : "up";
    out_ << "pointer " << kind << " " << exact(p.at.x) << " " << exact(p.at.y) << "\n";
  }
  std::string line = frameLine(in.sample, in.dt);
  if (runCount_ > 0 && line == runLine_) {
    ++runCount_;
  } else {
    flushRun();
    runLine_ = std::move(line);
    runCount_ = 1;
  }
  // Written out every second or so, so a crash keeps what was played.
  if (++frames_ % 60 == 0) out_.flush();
}

void InputRecorder::focus(bool focused) {
  flushRun();
  out_ << (focused ? "app-resume" : "app-pause") << "\n";
}

// Call last, after the final frame: the values are read as they are now and the stream is closed
// afterwards. Only catalogue keys that are set become checks, and without an active scene or
// vehicle their checks are left out.
void InputRecorder::finish(Engine& engine) {
  flushRun();
  std::ostream& o = out_;
  o << "# Where the player left the game.\n";
  if (Scene* scene = engine.scenes().activeScene()) o << "expect-scene " << scene->name() << "\n";
  const SaveStore& s = engine.save();
  for (const keys::KeyInfo& k : keys::catalogue()) {
    const std::string key(k.name);
    if (!s.hasKey(key)) continue;
    switch (k.type) {
      case keys::KeyType::Int: o << "expect-save int " << key << " == " << s.getInt(key) << "\n"; break;
      case keys::KeyType::Float: o << "expect-save float " << key << " == " << exact(s.getFloat(key)) << "\n"; break;
      case keys::KeyType::String: o << "expect-save string " << key << " == " << quoted(s.getString(key)) << "\n"; break;
    }
  }
  if (const VehicleRegistry* r = engine.module<VehicleRegistry>()) {
    if (const VehicleController* v = r->activeVehicle()) {
      const Vec3 p = v->transform().position();
      const std::string path = quoted("/" + v->gameObject().path());
      o << "expect-field " << path << " Transform.position.x ~ " << exact(p.x) << " 0.01\n"
        << "expect-field " << path << " Transform.position.y ~ " << exact(p.y) << " 0.01\n"
        << "expect-field " << path << " Transform.position.z ~ " << exact(p.z) << " 0.01\n";
    }
  }
  o.flush();
  out_.close();
}

}  // namespace lh
