// A process killed at any moment loses no confirmed frame and leaves a store that opens.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <string>

#include "platform/Log.h"
#include "platform/SaveStore.h"

namespace lh {
namespace {

namespace fs = std::filesystem;

constexpr int kSlots = 8;
constexpr int kChildCouldNotOpen = 3;

// Large enough that frames span several pages and the log is checkpointed now and then,
// so kills also land inside multi-page commits and checkpoints.
std::string frameText(int frame) {
  return std::to_string(frame) + std::string(16000, static_cast<char>('a' + frame % 26));
}

// Runs in the forked child: continues the count found in the file, one frame per value.
// It reports each frame twice: negated when the frame is handed to the writer, and as
// itself once the writer has confirmed it. It never returns and leaves through _exit,
// so no destructor or sanitizer hook of the parent's copy runs here.
[[noreturn]] void runChild(const std::string& path, int reportFd) {
  Log::setConsole(false);
  SaveStore store(path);
  if (store.startedOnDefaults()) _exit(kChildCouldNotOpen);
  auto report = [&](int value) {
    if (write(reportFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(0);
  };
  std::deque<std::pair<std::uint64_t, int>> waiting;
  for (int frame = store.getInt("frame") + 1;; ++frame) {
    store.setInt("frame", frame);
    store.setFloat("frameFloat", static_cast<float>(frame));
    store.setString("frameText", frameText(frame));
    for (int slot = 0; slot < kSlots; ++slot) store.setInt("slot" + std::to_string(slot), frame * kSlots + slot);
    waiting.emplace_back(store.commitFrame(), frame);
    report(-frame);
    const std::uint64_t confirmed = store.confirmed();
    while (!waiting.empty() && waiting.front().first <= confirmed) {
      report(waiting.front().second);
      waiting.pop_front();
    }
    // A frame's length of game time, so the writer keeps up as it does in the game.
    usleep(200);
  }
}

class ReportPipe {
 public:
  explicit ReportPipe(int fd) : fd_(fd) {}
  ~ReportPipe() { close(fd_); }
  ReportPipe(const ReportPipe&) = delete;
  ReportPipe& operator=(const ReportPipe&) = delete;

  // Reads one report; false at end of file. Pipe reads may split a value.
  bool next(int& value) {
    char* out = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
      const ssize_t n = read(fd_, out + got, sizeof value - got);
      if (n == 0) return false;
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      got += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
};

TEST(SaveKillTest, KilledWritersLoseNoCommittedFrameAndNeverCorruptTheStore) {
  std::string pattern = (fs::temp_directory_path() / "lh-kill-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  struct RemoveWhenDone {
    fs::path dir;
    ~RemoveWhenDone() { fs::remove_all(dir); }
  } const cleanup{pattern};
  const std::string path = (cleanup.dir / "save.db").string();

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);

  constexpr int kKills = 40;
  int known = 0;   // the highest frame confirmed to the game
  int handed = 0;  // the highest frame handed to the writer
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      runChild(path, fds[1]);
    }
    close(fds[1]);
    ReportPipe reports(fds[0]);

    // A quarter of the kills come before the first frame: during opening and recovery.
    const int waitFor = rng() % 4 == 0 ? 0 : std::uniform_int_distribution<int>(1, 300)(rng);
    int value = 0;
    auto take = [&] {
      if (value > 0) known = std::max(known, value);
      else handed = std::max(handed, -value);
    };
    for (int seen = 0; seen < waitFor && reports.next(value); ++seen) take();
    usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself with status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    while (reports.next(value)) take();

    // Some kills are followed straight by the next child, which then recovers the store itself.
    if (rng() % 3 == 0 && round + 1 < kKills) continue;

    LogCapture log;
    SaveStore store(path);
    EXPECT_FALSE(store.startedOnDefaults());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    const int frame = store.getInt("frame");
    // Every confirmed frame is there, and nothing the game never handed over (a kill
    // may land between a frame's hand-over and its report: one frame more).
    EXPECT_GE(frame, known);
    EXPECT_LE(frame, handed + 1);
    // A frame is all or nothing.
    EXPECT_EQ(store.getFloat("frameFloat"), static_cast<float>(frame));
    EXPECT_TRUE(store.getString("frameText") == (frame == 0 ? std::string() : frameText(frame)));
    for (int slot = 0; slot < kSlots; ++slot)
      EXPECT_EQ(store.getInt("slot" + std::to_string(slot)), frame == 0 ? 0 : frame * kSlots + slot);
    known = frame;
    handed = frame;
    if (HasFailure()) break;
  }
  EXPECT_GT(known, 0);
}

}  // namespace
}  // namespace lh
