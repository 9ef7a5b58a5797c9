// A headless run that ends the process without tearing down still leaves
// every value it set in the save file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/core/HeadlessRun.h"
#include "app/core/Options.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"

namespace lh {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessExit, EndingWithoutTeardownKeepsTheSaveAndTheExitCode) {
  std::string dir = (fs::temp_directory_path() / "lh-exit-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string save = dir + "/save.db";
  const std::string script = dir + "/set.scn";
  // The last value is set in the last frame: nothing is left for a later commit.
  std::ofstream(script) << "load MainMenu\nset-int coins 4321\nset-string Mode Career\nframes 1\nset-int LevelsCleared 7\n";

  for (const bool failing : {false, true}) {
    if (failing) std::ofstream(script, std::ios::app) << "expect-text /Nowhere == \"x\"\n";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::setConsole(false);
      std::string err;
      auto options = parseLaunchOptions({"--headless", "--scenario", script, "--save", save}, err);
      if (!options) _exit(100);
      std::ostringstream out;
      runHeadless(*options, out, HeadlessExit::EndProcess);
      _exit(101);  // never reached: the run ends the process itself
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), failing ? 1 : 0) << "the scenario's own exit code";
    SaveStore store(save);
    EXPECT_EQ(store.getInt("coins"), 4321);
    EXPECT_EQ(store.getString("Mode"), "Career");
    EXPECT_EQ(store.getInt("LevelsCleared"), 7);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lh
