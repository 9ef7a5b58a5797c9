// The game killed at random moments while its frames save: the file always passes the
// full integrity check and holds every value the game was told is confirmed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <string>

#include "app/core/EngineSetup.h"
#include "app/core/HeadlessHost.h"
#include "app/core/HeadlessRun.h"
#include "menu/MainMenuScript.h"
#include "platform/Log.h"
#include "platform/content/ContentLoader.h"
#include "platform/ui/Ui.h"

namespace lh {
namespace {

namespace fs = std::filesystem;

// scripts/kill-test.sh sets LH_KILLS for a long run.
int killCount() {
  const char* n = std::getenv("LH_KILLS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 24;
}

// The child plays the shipped menu: every frame it moves the sound slider, which the
// menu saves, and pays one coin, as a level would. After each frame it reports the
// coins it handed over (negated) and those the store has since confirmed.
[[noreturn]] void playAndReport(const std::string& path, int reportFd) {
  Log::setConsole(false);
  EngineConfig config;
  config.savePath = path;
  HeadlessHost host(config);
  Engine& e = host.engine();
  ensurePlatformPackages(e);
  ContentErrors errors;
  installContent(e, "content", errors);
  e.scenes().loadScene("MainMenu");
  host.step();
  auto* menu = e.findObjectOfType<MainMenuScript>();
  if (!menu || !errors.empty()) _exit(3);
  auto report = [&](int v) {
    if (write(reportFd, &v, sizeof v) != static_cast<ssize_t>(sizeof v)) _exit(0);
  };
  std::deque<std::pair<std::uint64_t, int>> waiting;
  for (int coins = e.save().getInt("coins") + 1;; ++coins) {
    menu->soundSlider->setValue(static_cast<float>(coins % 1000) / 1000.0f);
    e.save().setInt("coins", coins);
    host.step();  // the menu saves the slider; the frame's end hands both to the writer
    waiting.emplace_back(e.save().commitFrame(), coins);
    report(-coins);
    for (const std::uint64_t done = e.save().confirmed(); !waiting.empty() && waiting.front().first <= done;) {
      report(waiting.front().second);
      waiting.pop_front();
    }
  }
}

bool readReport(int fd, int& value) {
  char* out = reinterpret_cast<char*>(&value);
  std::size_t got = 0;
  while (got < sizeof value) {
    const ssize_t n = read(fd, out + got, sizeof value - got);
    if (n == 0) return false;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Opened for writing, as the game opens it: a kill in the middle of a write
// leaves a journal that the next opener rolls back, which a read-only
// connection cannot do ("attempt to write a readonly database").
std::string integrity(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    else
      result = std::string("cannot check: ") + sqlite3_errmsg(db);
    sqlite3_finalize(s);
  } else {
    result += std::string(": ") + sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return result;
}

TEST(GameKillTest, AKilledGameLosesNoConfirmedValueAndLeavesASoundFile) {
  std::string dir = (fs::temp_directory_path() / "lh-gamekill-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/save.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  int confirmed = 0, handed = 0;
  const int kills = killCount();
  for (int round = 0; round < kills && !HasFailure(); ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      playAndReport(path, fds[1]);
    }
    close(fds[1]);
    // Some kills land while the game starts and reads its file, most while it plays.
    const int frames = rng() % 5 == 0 ? 0 : std::uniform_int_distribution<int>(1, 200)(rng);
    int v = 0;
    auto take = [&] { v > 0 ? confirmed = std::max(confirmed, v) : handed = std::max(handed, -v); };
    for (int seen = 0; seen < frames && readReport(fds[0], v); ++seen) take();
    usleep(std::uniform_int_distribution<useconds_t>(0, 5000)(rng));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself with " << WEXITSTATUS(status);
    while (readReport(fds[0], v)) take();
    close(fds[0]);

    if (!fs::exists(path)) {
      EXPECT_EQ(confirmed, 0) << "a value was confirmed but there is no file";
      continue;  // killed before the game created its file
    }
    ASSERT_EQ(integrity(path), "ok");
    LogCapture log;
    SaveStore store(path);
    EXPECT_FALSE(store.startedOnDefaults());
    const int coins = store.getInt("coins");
    EXPECT_GE(coins, confirmed) << "a confirmed value was lost";
    // A kill may land between a frame's hand-over and its report: one frame more.
    EXPECT_LE(coins, std::max(handed, 1000) + 1);
    // The slider's value and the coins were handed over in one frame, and land together.
    if (coins > 1000) {
      EXPECT_FLOAT_EQ(store.getFloat("Sound"), static_cast<float>(coins % 1000) / 1000.0f) << coins;
    }
    confirmed = coins;
    handed = std::max(handed, coins);
  }
  EXPECT_GT(confirmed, 1000) << "no frame was ever confirmed";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lh
