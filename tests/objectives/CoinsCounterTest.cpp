/*
 * Tests the coin count on the level clear dialog, which first runs the reward text up from zero
 * and then the balance text up to the saved amount. LevelClear pays into the save and raises
 * isLevelClear; IncrementHandler spends that flag and starts CoinsIncrement after a delay. The
 * counter animates texts and does not pay anything itself, so the saved balance must be the same
 * before and after a count. The tests step the engine frame by frame and compare the sequence of
 * texts shown, not just the final one.
 */
#include <string>
#include <vector>

#include "objectives/CoinsCounter.h"
#include "objectives/ObjectivesFixture.h"

namespace lh::test {
namespace {

class CoinsCounterTest : public ObjectivesFixture {
 protected:
  CoinsCounter& counter(int credit, int increment, int balance) {
    // Saved before the counter is built, because its start reads the balance into totalCoins and
    // the text.
    f.engine().save().set(keys::coins, balance);
    return counter(credit, increment);
  }
  // Started on whatever balance the save holds.
  CoinsCounter& counter(int credit, int increment) {
    GameObject& dialog = f.object("LevelClearDialog");
    auto& c = dialog.addComponent<CoinsCounter>();
    c.coinsText = f.object("Coins", &dialog).addComponent<Text>();
    c.totalCoinsText = f.object("Total", &dialog).addComponent<Text>();
    auto& sound = f.object("CoinsSound", &dialog).addComponent<AudioSource>();
    sound.clip = "coins";
    sound.loop = true;
    sound.playOnAwake = false;
    c.coinsSound = sound;
    c.coinsCredit = credit;
    c.numberIncrement = increment;
    // Runs the counter's start, so callers get it with its texts already filled in.
    f.step();
    return c;
  }
  // The texts every frame, each change recorded once, until the count has been idle a while.
  struct Trace {
    std::vector<std::string> coins;
    std::vector<std::string> total;
    // Set if the balance text changes while coinsCheck still marks the reward phase.
    bool totalMovedDuringReward = false;
  };
  // Steps for the given engine time and stores a text only when it differs from the last one
  // stored. A skipped or doubled tick therefore shows up as a gap in the sequence.
  Trace run(CoinsCounter& c, double seconds) {
    Trace tr;
    const double end = f.now() + seconds;
    while (f.now() < end) {
      f.step();
      if (tr.coins.empty() || tr.coins.back() != c.coinsText->text) tr.coins.push_back(c.coinsText->text);
      if (tr.total.empty() || tr.total.back() != c.totalCoinsText->text) {
        // The first balance recorded is the starting text and not a movement, so it is left out.
        if (c.coinsCheck && !tr.total.empty()) tr.totalMovedDuringReward = true;
        tr.total.push_back(c.totalCoinsText->text);
      }
    }
    return tr;
  }
  // The real clear, paying its reward; the level timer only keeps its time text quiet.
  GameControllerScript& clearedController() {
    GameControllerScript& gc = controller();
    gc.careerlevel = 1;
    gc.careerLevelTimer = {60.0f};
    gc.LevelClear();
    return gc;
  }
  // Gives n + 1 texts, the start included: from 0 by 10 with n = 3 yields 0, 10, 20, 30.
  static std::vector<std::string> countUp(int from, int step, int n) {
    std::vector<std::string> out{std::to_string(from)};
    for (int i = 1; i <= n; ++i) out.push_back(std::to_string(from + step * i));
    return out;
  }
};

TEST_F(CoinsCounterTest, StartShowsZeroAndTheSavedBalance) {
  CoinsCounter& c = counter(500, 10, 1234);
  EXPECT_EQ(c.coinsText->text, "0");
  EXPECT_EQ(c.totalCoinsText->text, "1234");
  EXPECT_EQ(c.totalCoins, 1234);
  EXPECT_TRUE(c.coinsCheck);
  EXPECT_FALSE(c.totalCoinsCheck);
}

TEST_F(CoinsCounterTest, CountsTheRewardThenTheBalanceInWholeSteps) {
  struct Case {
    int credit;
    int increment;
    int counted;  // credit q increment, times increment
  };
  // Whole steps only: 505 by 10 makes 50 steps and stops at 500, and 500 by 7 makes 71 steps and
  // stops at 497. The remainder is not shown in the reward text.
  const Case cases[] = {{500, 10, 500}, {505, 10, 500}, {500, 7, 497}, {30, 30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.credit) + " by " + std::to_string(c.increment));
    CoinsCounter& cc = counter(c.credit, c.increment, 1000);
    f.engine().save().set(keys::coins, 1500);  // as the clear leaves it
    cc.startRoutine(cc.CoinsIncrement(0.5f));
    const int steps = c.counted / c.increment;
    // Covers the start delay, two counts at one step per frame with 60 frames a second, and a
    // second of idling. For 50 steps that is 0.5 + 100 / 60 + 1, about 3.17 seconds.
    const Trace tr = run(cc, 0.5 + 2.0 * steps / 60.0 + 1.0);
    EXPECT_EQ(tr.coins, countUp(0, c.increment, steps)) << "one tick a frame";
    // The balance text starts at the saved amount less what will be counted, for 500 by 7 at 1003,
    // and ends exactly on 1500. The old 1000 does not appear in the trace, so the text is already
    // reset in the first frame, before the delay is over.
    EXPECT_EQ(tr.total, countUp(1500 - c.counted, c.increment, steps)) << "up to the balance the clear stored";
    EXPECT_FALSE(tr.totalMovedDuringReward) << "the balance counts only after the reward";
    EXPECT_EQ(f.engine().save().get(keys::coins), 1500);
    EXPECT_FALSE(cc.coinsSound->isPlaying());
    EXPECT_FALSE(cc.coinsCheck);
    f.engine().destroy(cc.gameObject());
    f.step();
  }
}

// The dialog's counter may start with the scene, before the clear pays, or only
// when the dialog opens, after it: either way the reward is paid once.
TEST_F(CoinsCounterTest, TheRewardIsPaidOnceWhetherTheCounterStartsBeforeOrAfterTheClear) {
  struct Case {
    bool startedBeforeClear;
    int credit;
    int increment;
    int counted;
  };
  const Case cases[] = {{true, 500, 10, 500}, {false, 500, 10, 500}, {true, 505, 10, 500}, {false, 500, 7, 497}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.startedBeforeClear ? "started before" : "started after") + " the clear, " +
                 std::to_string(c.credit) + " by " + std::to_string(c.increment));
    f.engine().save().set(keys::coins, 1000);
    // Null when the counter is to start after the clear; it is then created once the save already
    // holds 1500.
    CoinsCounter* early = c.startedBeforeClear ? &counter(c.credit, c.increment) : nullptr;
    GameControllerScript& gc = clearedController();
    ASSERT_EQ(f.engine().save().get(keys::coins), 1500);
    CoinsCounter& cc = early ? *early : counter(c.credit, c.increment);
    EXPECT_EQ(cc.totalCoinsText->text, c.startedBeforeClear ? "1000" : "1500") << "the start snapshot";

    cc.IncrementHandler(0.5f);
    // The repeated call must not start a second count beside the first, which would disturb the
    // one tick per frame expected below.
    cc.IncrementHandler(0.5f);
    const int steps = c.counted / c.increment;
    const Trace tr = run(cc, 0.5 + 2.0 * steps / 60.0 + 1.0);
    EXPECT_EQ(tr.coins, countUp(0, c.increment, steps));
    EXPECT_EQ(tr.total, countUp(1500 - c.counted, c.increment, steps));
    EXPECT_EQ(f.engine().save().get(keys::coins), 1500);
    EXPECT_FALSE(gc.isLevelClear);

    f.engine().destroy(cc.gameObject());
    f.engine().destroy(gc.gameObject());
    f.step();
  }
}

TEST_F(CoinsCounterTest, ARewardBelowOneStepCountsNothingAndKeepsTheBalance) {
  CoinsCounter& c = counter(5, 10, 1000);
  f.engine().save().set(keys::coins, 1200);
  c.startRoutine(c.CoinsIncrement(0.0f));
  const Trace tr = run(c, 1.0);
  EXPECT_EQ(tr.coins, std::vector<std::string>{"0"});
  // 5 by 10 gives zero steps, so nothing is subtracted and the balance text goes straight to the
  // saved 1200.
  EXPECT_EQ(tr.total, std::vector<std::string>{"1200"});
  // The switch to the balance phase comes with counting, so with no step the two flags keep their
  // starting values.
  EXPECT_TRUE(c.coinsCheck);
  EXPECT_FALSE(c.totalCoinsCheck);
  EXPECT_EQ(f.engine().save().get(keys::coins), 1200);
}

TEST_F(CoinsCounterTest, AZeroStepIsReportedAndCountsNothing) {
  CoinsCounter& c = counter(500, 0, 1000);
  c.startRoutine(c.CoinsIncrement(0.0f));
  run(c, 0.5);
  // The number of steps is the credit divided by the increment, which a zero increment makes
  // impossible. It is reported and the texts and the save stay as they were.
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "numberIncrement must be positive"));
  EXPECT_EQ(c.coinsText->text, "0");
  EXPECT_EQ(f.engine().save().get(keys::coins), 1000);
}

TEST_F(CoinsCounterTest, TheCountRunsOncePerLevelClear) {
  GameControllerScript& gc = controller();
  CoinsCounter& c = counter(500, 10, 1000);
  // A controller exists but has cleared nothing, so its flag is down and the call starts no count.
  c.IncrementHandler(0.2f);
  run(c, 0.5);
  EXPECT_EQ(c.coinsText->text, "0") << "no level clear, no count";

  gc.careerlevel = 1;
  gc.careerLevelTimer = {60.0f};
  gc.LevelClear();
  c.IncrementHandler(0.2f);
  c.IncrementHandler(0.2f);
  // The flag is spent within the call, not when the count ends, which is what makes the second
  // call harmless.
  EXPECT_FALSE(gc.isLevelClear);
  run(c, 3.0);
  EXPECT_EQ(c.coinsText->text, "500");
  EXPECT_EQ(f.engine().save().get(keys::coins), 1500) << "counted once";

  c.IncrementHandler(0.2f);
  run(c, 1.0);
  EXPECT_EQ(c.coinsText->text, "500") << "the flag is spent; a second call starts nothing";
  EXPECT_EQ(f.engine().save().get(keys::coins), 1500);
}

TEST_F(CoinsCounterTest, TheCountIsCallableByNameWithItsStartDelay) {
  CoinsCounter& c = counter(50, 10, 0);
  clearedController();
  const OpInfo* op = f.engine().findOperation(c, "IncrementHandler");
  ASSERT_NE(op, nullptr);
  // Goes through the registered operation with the delay wrapped in a Value, the way a binding by
  // name would call it.
  op->call(c, Value(1.0f));
  // Stops just short of the one second delay, so the reward text must not have moved yet.
  run(c, 0.9);
  EXPECT_EQ(c.coinsText->text, "0");
  run(c, 1.0);
  EXPECT_EQ(c.coinsText->text, "50");
  // The clear pays 500 whatever coinsCredit says; the credit of 50 only sets how far the texts
  // run. The balance text thus climbs from 450 to 500 in five steps.
  EXPECT_EQ(c.totalCoinsText->text, "500");
  EXPECT_EQ(f.engine().save().get(keys::coins), 500);
}

TEST_F(CoinsCounterTest, WithoutAGameplayControllerTheCountIsReportedAndNothingRuns) {
  CoinsCounter& c = counter(50, 10, 700);
  // The level clear flag lives on the gameplay controller, so without one the handler logs an
  // error and leaves the texts and the save alone.
  c.IncrementHandler(0.0f);
  run(c, 1.0);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "there is no gameplay controller"));
  EXPECT_EQ(c.coinsText->text, "0");
  EXPECT_EQ(c.totalCoinsText->text, "700");
  EXPECT_EQ(f.engine().save().get(keys::coins), 700);
}

}  // namespace
}  // namespace lh::test
