/*
 * Turns the command line's words into a LaunchOptions value and applies its device figures, random
 * seed and presets to an engine. Parsing touches no engine: it fills a plain struct and gives up
 * at the first bad argument, with the reason in error. Rules that tie options together wait until
 * the last argument is read, so the order of those options does not matter. The number parsers
 * accept a text only when it is used up to its last character. applyLaunchOptions later reads the
 * filled struct and leaves alone the figures that were not given.
 */
#include "app/core/Options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/sdk/SdkServices.h"

namespace lh {

namespace {

// from_chars skips no blanks, takes no plus sign and stops at the first character it cannot use,
// so the test p == last is what turns down "12x". A number too big for long long comes back as an
// error code. out can already hold the number when the range check fails, so read it only after
// true.
bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  auto [p, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && p == last && out >= lo && out <= hi;
}

// Splits at the first '=', so "Name=a=b" gives the key "Name" and the value "a=b". "Name=" passes
// with an empty value, which suits a string preset but is refused later by the int and float
// parsers. A text with no '=' or with nothing before it is refused.
bool splitKeyValue(const std::string& s, std::string& key, std::string& value) {
  auto eq = s.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  key = s.substr(0, eq);
  value = s.substr(eq + 1);
  return true;
}

}  // namespace

bool parseSavedInt(const std::string& s, int& out) {
  long long n = 0;
  // The int limits make the cast below lossless: 2147483648 fits in a long long but is refused
  // here.
  if (!parseInt(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n)) return false;
  out = static_cast<int>(n);
  return true;
}

bool parseSavedFloat(const std::string& s, float& out) {
  double d = 0;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  // from_chars refuses a leading plus, so it is stepped over here. The whole-number parser has no
  // such step: "+5" works for a float but not for an int.
  if (first != last && *first == '+') ++first;
  auto [p, ec] = std::from_chars(first, last, d);
  // from_chars reads "inf" and "nan" as numbers, hence the isfinite test. The range is checked
  // while the value is still a double: 1e39 parses, but lies above a float's largest value of
  // about 3.4e38, and converting it would be undefined.
  if (s.empty() || ec != std::errc() || p != last || !std::isfinite(d) ||
      std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return false;
  out = static_cast<float>(d);
  return true;
}

bool parseClock(const std::string& s, LocalTime& out) {
  const auto colon = s.find(':');
  long long h = 0, m = 0;
  // Leading zeros are optional, so "7:05" gives hour 7 and minute 5, while "24:00" is out of
  // range. A second colon lands in the minutes part and fails there.
  if (colon == std::string::npos || colon == 0 || !parseInt(s.substr(0, colon), 0, 23, h) ||
      !parseInt(s.substr(colon + 1), 0, 59, m))
    return false;
  out = LocalTime{static_cast<int>(h), static_cast<int>(m)};
  return true;
}

std::string launchUsage() {
  return "usage: longhaul [options]\n"
         "  --headless              run without a window\n"
         "  --check-content         validate every scene and template, list every error\n"
         "  --monkey SEED           headless: tap, hold, drag and drive at random through every scene\n"
         "  --minutes M             how many game minutes the monkey plays in all (default 1)\n"
         "  --demo                  headless: play content/scenarios/demo.scn and show the screen as text\n"
         "  --scenario FILE         headless: play a scenario script (with --screenshot: in the window, then shoot)\n"
         "  --scene NAME            start scene (default: the build list's first)\n"
         "  --content DIR           content folder (default: content)\n"
         "  --save PATH             saved data file (default: in memory)\n"
         "  --set-int KEY=V         preset a saved int\n"
         "  --set-float KEY=V       preset a saved float\n"
         "  --set-string KEY=V      preset a saved string\n"
         "  --memory MB             pretend the device has this much memory\n"
         "  --internet on|off       pretend the internet is (un)reachable\n"
         "  --clock HH:MM           pretend the local time\n"
         "  --ads fill|no-fill      whether the ad stand-in brings an ad for every request\n"
         "  --seed N                random seed\n"
         "  --frame-time S          headless frame length in seconds (default 1/60)\n"
         "  --frame-stats           at the end, print p50, p99 and max of each frame's logic, physics,\n"
         "                          saving (the main thread's CPU time) and (in the window) drawing,\n"
         "                          in milliseconds\n"
         "  --width W --height H    window size\n"
         "  --fullscreen            fullscreen window\n"
         "  --no-vsync              do not wait for the display\n"
         "  --record FILE           desktop: record the game played as a scenario that --scenario replays\n"
         "  --screenshot PATH       save a screenshot and exit (with --screenshot-frame N)\n"
         "  --screenshot-frame N    frame to take the screenshot at (default 60)\n"
         "  --help                  this text\n";
}

std::optional<LaunchOptions> parseLaunchOptions(int argc, char** argv, std::string& error) {
  std::vector<std::string> args;
  // Starts at 1 because argv[0] is by convention the program's name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseLaunchOptions(args, error);
}

std::optional<LaunchOptions> parseLaunchOptions(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions o;
  bool screenshotFrameGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop on to the option's value, so the loop does not read that value as an option
    // of its own. The reference a stays bound to the option's name after i advances, which is why
    // later messages can still use it.
    auto next = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + ": missing value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--check-content") {
      o.checkContent = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frame-stats") {
      o.frameStats = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--no-vsync") {
      o.vsync = false;
    } else if (a == "--vsync") {
      if (!next(v)) return std::nullopt;
      if (v != "on" && v != "off") {
        error = "--vsync: expected on or off, found '" + v + "'";
        return std::nullopt;
      }
      o.vsync = v == "on";
    } else if (a == "--scene") {
      if (!next(o.scene)) return std::nullopt;
    } else if (a == "--scenario") {
      if (!next(o.scenarioPath)) return std::nullopt;
    } else if (a == "--monkey") {
      if (!next(v)) return std::nullopt;
      long long n = 0;
      if (!parseInt(v, 0, std::numeric_limits<long long>::max(), n)) {
        error = "--monkey: expected a seed (a whole number), found '" + v + "'";
        return std::nullopt;
      }
      // monkeySeed is an optional, and what counts later is whether it is set, not its value, so
      // seed 0 still starts the monkey.
      o.monkeySeed = static_cast<std::uint64_t>(n);
    } else if (a == "--minutes") {
      if (!next(v)) return std::nullopt;
      float m = 0;
      if (!parseSavedFloat(v, m) || m <= 0.0f || m > 100000.0f) {
        error = "--minutes: expected a positive number of minutes, found '" + v + "'";
        return std::nullopt;
      }
      o.monkeyMinutes = m;
    } else if (a == "--content") {
      if (!next(o.contentRoot)) return std::nullopt;
    } else if (a == "--save") {
      if (!next(o.savePath)) return std::nullopt;
    } else if (a == "--record") {
      if (!next(o.recordPath)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!next(o.screenshotPath)) return std::nullopt;
    } else if (a == "--set-int" || a == "--set-float" || a == "--set-string") {
      if (!next(v)) return std::nullopt;
      std::string key, value;
      if (!splitKeyValue(v, key, value)) {
        error = a + ": expected KEY=VALUE, found '" + v + "'";
        return std::nullopt;
      }
      // The variant starts out as an int and takes the type of whatever is assigned below. That
      // type, not the option's name, later picks the setter in applyLaunchOptions, so n must stay
      // an int and f a float.
      PresetValue p{key, 0};
      if (a == "--set-int") {
        int n = 0;
        if (!parseSavedInt(value, n)) {
          error = a + " " + key + ": expected a 32-bit whole number, found '" + value + "'";
          return std::nullopt;
        }
        p.value = n;
      } else if (a == "--set-float") {
        float f = 0;
        if (!parseSavedFloat(value, f)) {
          error = a + " " + key + ": expected a finite number within a float's range, found '" + value + "'";
          return std::nullopt;
        }
        p.value = f;
      } else {
        p.value = value;
      }
      o.presets.push_back(std::move(p));
    } else if (a == "--memory") {
      if (!next(v)) return std::nullopt;
      long long n = 0;
      // Zero passes, and the upper bound is 16777216, which keeps the cast to int lossless.
      if (!parseInt(v, 0, 1 << 24, n)) {
        error = "--memory: expected megabytes, found '" + v + "'";
        return std::nullopt;
      }
      o.memoryMB = static_cast<int>(n);
    } else if (a == "--internet") {
      if (!next(v)) return std::nullopt;
      if (v != "on" && v != "off") {
        error = "--internet: expected on or off, found '" + v + "'";
        return std::nullopt;
      }
      o.internet = v == "on";
    } else if (a == "--clock") {
      if (!next(v)) return std::nullopt;
      LocalTime t;
      if (!parseClock(v, t)) {
        error = "--clock: expected HH:MM, found '" + v + "'";
        return std::nullopt;
      }
      o.clock = t;
    } else if (a == "--ads") {
      if (!next(v)) return std::nullopt;
      if (v != "fill" && v != "no-fill") {
        error = "--ads: expected fill or no-fill, found '" + v + "'";
        return std::nullopt;
      }
      o.adsFill = v == "fill";
    } else if (a == "--seed") {
      if (!next(v)) return std::nullopt;
      unsigned long long n = 0;
      // Read as unsigned rather than through parseInt, so the whole 64-bit range is open to a
      // seed. For an unsigned type from_chars accepts no minus sign, so "-1" is refused.
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (v.empty() || ec != std::errc() || p != v.data() + v.size()) {
        error = "--seed: expected a whole number, found '" + v + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--frame-time") {
      if (!next(v)) return std::nullopt;
      float f = 0;
      // Zero is refused and exactly one second is still accepted.
      if (!parseSavedFloat(v, f) || f <= 0.0f || f > 1.0f) {
        error = "--frame-time: expected seconds between 0 and 1, found '" + v + "'";
        return std::nullopt;
      }
      o.frameTime = f;
    } else if (a == "--width" || a == "--height" || a == "--screenshot-frame") {
      if (!next(v)) return std::nullopt;
      long long n = 0;
      // The three options share the lower bound of 1, so a given screenshot frame is never 0.
      if (!parseInt(v, 1, 100000, n)) {
        error = a + ": expected a positive whole number, found '" + v + "'";
        return std::nullopt;
      }
      if (a == "--width") o.windowWidth = static_cast<int>(n);
      else if (a == "--height") o.windowHeight = static_cast<int>(n);
      else {
        o.screenshotFrame = static_cast<int>(n);
        screenshotFrameGiven = true;
      }
    } else {
      error = "unknown option '" + a + "' (try --help)";
      return std::nullopt;
    }
  }
  // Settled after the loop so that --screenshot-frame counts whether it comes before or after
  // --screenshot. Without --screenshot the frame stays at its default of 0 unless it was given.
  if (!o.screenshotPath.empty() && !screenshotFrameGiven) o.screenshotFrame = 60;
  // With a screenshot the window plays the scenario first, then shoots what it left on screen.
  if (o.demo || o.monkeySeed || (!o.scenarioPath.empty() && o.screenshotPath.empty())) o.headless = true;
  return o;
}

void applyLaunchOptions(const LaunchOptions& options, Engine& engine) {
  Device& d = engine.device();
  // The optionals are tested for presence, not value: --internet off holds false and must still
  // reach the device.
  if (options.memoryMB) d.overrideSystemMemoryMB(*options.memoryMB);
  if (options.internet) d.setInternetReachable(*options.internet);
  if (options.clock) d.overrideLocalTime(*options.clock);
  if (options.seed) engine.random().seed(*options.seed);
  if (options.adsFill) {
    // An engine without this module skips the ad setting silently. The config is copied, changed
    // and set back whole, so its other settings keep their values.
    if (SdkServices* sdk = engine.module<SdkServices>()) {
      SdkConfig c = sdk->config();
      c.bannerFill = c.rectangleFill = c.interstitialFill = c.rewardedFill = c.appOpenFill = *options.adsFill;
      sdk->setConfig(c);
    }
  }
  SaveStore& s = engine.save();
  // Presets go in by command line order, so when a key is given twice the later value is set last.
  for (const PresetValue& p : options.presets) {
    if (const int* i = std::get_if<int>(&p.value)) s.setInt(p.key, *i);
    else if (const float* f = std::get_if<float>(&p.value)) s.setFloat(p.key, *f);
    else s.setString(p.key, std::get<std::string>(p.value));
  }
  // Called once, after the last preset, and also when there are none.
  s.commitFrame();
}

}  // namespace lh
