/*
 * Records how a letter of two parts is typed into two text fields, with a tick sound for each text
 * shown. The fixture wires the fields and the tick source, a test adds the writer with its parts,
 * and the run helper steps frame by frame, noting changes and sound voices. The tests then compare
 * the recorded texts, their times and the tick count, so the frame length limits how finely times
 * can be measured.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "environment/EnvironmentTypes.h"
#include "environment/TypeWriterEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// A frame of 2.5 ms puts ten frames into the fast 0.025 s delay; the 0.006 s tolerances below are
// a little over two frames.
constexpr float kFrame = 1.0f / 400.0f;

// What a text field showed, and when it changed.
struct Shown {
  std::string text;
  double at;
};

class TypeWriterEffectTest : public ::testing::Test {
 protected:
  TypeWriterEffectTest() {
    Engine& e = f.engine();
    registerUiTypes(e.types());
    registerAudioTypes(e.types());
    registerEnvironmentTypes(e.types());
    installAudio(e);
    // The instance is static and outlives a test, so it is cleared before each one.
    TypeWriterEffect::instance.reset();
    for (int i = 0; i < 2; ++i) {
      fields.push_back(&f.object("Part" + std::to_string(i)).addComponent<Text>());
      fields.back()->text = "untouched";
    }
    tick = &f.object("Tick").addComponent<AudioSource>();
    tick->clip = "typewriter";
    tick->playOnAwake = false;
    letter = &f.object("Letter");
  }

  // The letter object is already active when the component is added, so the 2.75 s wait counts
  // from this call. Fields are wired in the order of the parts.
  TypeWriterEffect& writer(std::vector<std::string> parts) {
    auto& w = letter->addComponent<TypeWriterEffect>();
    w.context = std::move(parts);
    for (Text* t : fields) w.textComponent.emplace_back(t);
    w.typerTick = tick;
    return w;
  }

  // Runs for `seconds`, recording every change of the fields and every tick.
  void run(double seconds) {
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
      f.step();
      for (std::size_t n = 0; n < fields.size(); ++n) {
        // Only differences from the last seen text are stored, so a text that stays for many
        // frames gives one entry, stamped with the frame it appeared in.
        if (fields[n]->text != last[n]) {
          history[n].push_back({fields[n]->text, f.now()});
          last[n] = fields[n]->text;
        }
      }
      // One voice can sound over several frames; the set keeps its id once, so the size counts
      // ticks, not frames.
      for (const auto& v : tick->voices()) ticks.insert(v.id);
    }
  }

  std::vector<std::string> texts(int n) const {
    std::vector<std::string> out;
    for (const auto& s : history[static_cast<std::size_t>(n)]) out.push_back(s.text);
    return out;
  }

  Fixture f{kFrame};
  std::vector<Text*> fields;
  AudioSource* tick = nullptr;
  GameObject* letter = nullptr;
  std::vector<Shown> history[2];
  // Matches the text the constructor puts in the fields, so the first clearing counts as a change
  // and the untouched start does not.
  std::string last[2] = {"untouched", "untouched"};
  std::set<std::uint64_t> ticks;
};

TEST_F(TypeWriterEffectTest, TypesTheFirstPartSlowlyThenTheSecondFastAndStops) {
  TypeWriterEffect& w = writer({"Hi", "Go"});
  run(8.0);

  ASSERT_EQ(texts(0), (std::vector<std::string>{"", "H", "Hi"}));
  ASSERT_EQ(texts(1), (std::vector<std::string>{"", "G", "Go"}));
  const auto& a = history[0];
  const auto& b = history[1];
  EXPECT_NEAR(a[0].at, 2.75, 0.01) << "2.75 s after enabling";
  EXPECT_NEAR(a[1].at - a[0].at, 0.1, 0.006);
  EXPECT_NEAR(a[2].at - a[1].at, 0.1, 0.006);
  // The wait after "Hi", then one second.
  EXPECT_NEAR(b[0].at - a[2].at, 0.1 + 1.0, 0.01);
  EXPECT_NEAR(b[1].at - b[0].at, 0.025, 0.006);
  EXPECT_NEAR(b[2].at - b[1].at, 0.025, 0.006);
  // Three ticks per part, since the empty text shown first ticks as well: "", "H", "Hi" and "",
  // "G", "Go".
  EXPECT_EQ(ticks.size(), 6u);
  // The counter stays on the last part's index and does not move past it.
  EXPECT_EQ(w.counter, 1);
  EXPECT_TRUE(w.breakContext);
  EXPECT_FLOAT_EQ(w.delay, 0.025f);
  EXPECT_EQ(TypeWriterEffect::instance.get(), &w);
}

TEST_F(TypeWriterEffectTest, AnEmptyFirstPartShowsOnceTicksOnceAndEndsTheLetter) {
  TypeWriterEffect& w = writer({"", "Go"});
  run(8.0);
  EXPECT_EQ(texts(0), (std::vector<std::string>{""}));
  EXPECT_TRUE(texts(1).empty()) << "part 1 is never typed";
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_EQ(w.counter, 0);
}

TEST_F(TypeWriterEffectTest, EnablingAgainRetypesTheSecondPartFastBecauseTheCounterIsKept) {
  TypeWriterEffect& w = writer({"Hi", "Go"});
  run(8.0);
  letter->setActive(false);
  letter->setActive(true);
  // Only the history is cleared. The last seen text is still "Go", so the clearing at the start of
  // the retyping is recorded as a new entry.
  history[1].clear();
  const double enabledAt = f.now();
  run(2.7);
  EXPECT_TRUE(history[1].empty()) << "nothing before 2.75 s";
  run(1.0);
  ASSERT_EQ(texts(1), (std::vector<std::string>{"", "G", "Go"}));
  EXPECT_NEAR(history[1][0].at - enabledAt, 2.75, 0.01);
  EXPECT_NEAR(history[1][2].at - history[1][1].at, 0.025, 0.006);
  EXPECT_EQ(texts(0), (std::vector<std::string>{"", "H", "Hi"})) << "part 0 is not typed again";
  // Six from the first run plus three for the second part typed again.
  EXPECT_EQ(ticks.size(), 9u);
  EXPECT_EQ(w.counter, 1);
}

TEST_F(TypeWriterEffectTest, MissingPartsOrFieldsAreReportedAndTypingStops) {
  const struct {
    const char* what;
    std::vector<std::string> parts;
    int fieldCount;
    const char* error;
  } cases[] = {
      {"no second part", {"Hi"}, 2, "context has no entry 1"},
      {"no second field", {"Hi", "Go"}, 1, "textComponent has no text for part 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture fx;
    registerEnvironmentTypes(fx.engine().types());
    Text& field = fx.object("Field").addComponent<Text>();
    auto& w = fx.object("Letter").addComponent<TypeWriterEffect>();
    w.context = c.parts;
    w.textComponent.emplace_back(field);
    if (c.fieldCount == 2) w.textComponent.emplace_back(fx.object("Other").addComponent<Text>());
    // Long enough to reach the second part, which is due about 4.05 s after enabling: 2.75 s, two
    // letters at 0.1 s, then 1.1 s. The first part must be typed in full despite the missing
    // entry.
    fx.advance(6.0);
    EXPECT_EQ(field.text, "Hi");
    EXPECT_TRUE(fx.log.contains(LogLevel::Error, c.error));
    EXPECT_TRUE(fx.log.contains(LogLevel::Error, "TypeWriterEffect on 'Letter'"));
  }
}

}  // namespace
}  // namespace lh::test
