/*
 * Checks a key-value save store that answers reads from memory and hands each frame's changes to a
 * writer, which puts them in an SQLite file. Most tests follow one path: set values, call
 * `commitFrame`, then use `flush` or the destructor to wait for the disk before reading the file
 * again. Raw SQLite connections and direct byte access play the part of the outside world, holding
 * locks, damaging files or reading what was stored. The store must never lose a value silently: a
 * failed write is kept and retried, and a damaged file is moved aside. Closing one store before
 * opening the next on the same path is what makes the reopening checks meaningful.
 */
#include "platform/SaveStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "platform/Log.h"

namespace lh {
namespace {

namespace fs = std::filesystem;

// Opening at the end lets `tellg` report the size. For a file that does not exist it returns -1,
// which is raised to 0, so the result is an empty string. The damaged-file test relies on this
// when there is no log beside the file.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void writeBytes(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, so it is closed and its bytes are handed to the system before the
  // function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a file behind the store's back, to build files the game never writes.
void rawSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // The text is copied because the buffer belongs to SQLite and is freed on the next line. The
  // result is asserted only after closing, since a failed assert returns at once and would leave
  // the connection open.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Returns the first column of the first row, or -1 when opening, preparing or stepping fails or no
// row comes back. The counts and values expected by callers are not negative, so -1 cannot pass
// for one of them.
sqlite3_int64 rawInt(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_int64 result = -1;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    result = sqlite3_column_int64(stmt, 0);
  // Finalizing a null statement does nothing, so this also holds when the open or the prepare
  // failed.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return result;
}

class SaveStoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lh-save-XXXXXX").string();
    // `mkdtemp` replaces the six X characters in the string it is given, so `pattern` holds the
    // real directory name afterwards. Each test gets its own directory and cannot see another
    // test's files.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "save.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Size of SQLite's write-ahead log, which receives commits before they reach the main file. A
  // missing log counts as 0, because the error code overload reports failure without throwing.
  std::uintmax_t walSize() const {
    std::error_code ec;
    const auto size = fs::file_size(path_ + "-wal", ec);
    return ec ? 0 : size;
  }

  fs::path dir_;
  std::string path_;
};

using Value = std::variant<int, float, std::string>;

// A variant holds one alternative at a time, so exactly one of these branches runs, and the stored
// type follows the type of `v`.
void setValue(SaveStore& store, const std::string& key, const Value& v) {
  if (auto* i = std::get_if<int>(&v)) store.setInt(key, *i);
  if (auto* f = std::get_if<float>(&v)) store.setFloat(key, *f);
  if (auto* s = std::get_if<std::string>(&v)) store.setString(key, *s);
}

// Floats are compared bit for bit, so NaN and -0.0 count as themselves.
void expectValue(const SaveStore& store, const std::string& key, const Value& v) {
  SCOPED_TRACE("key " + key);
  EXPECT_TRUE(store.hasKey(key));
  if (auto* i = std::get_if<int>(&v)) {
    EXPECT_EQ(store.getInt(key), *i);
  } else if (auto* f = std::get_if<float>(&v)) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key)), std::bit_cast<std::uint32_t>(*f));
  } else {
    EXPECT_EQ(store.getString(key), std::get<std::string>(v));
  }
}

TEST(SaveStoreTest, AbsentKeysReadAsTypedDefaultsWithoutWarning) {
  LogCapture log;
  SaveStore store(":memory:");
  EXPECT_FALSE(store.hasKey("coins"));
  EXPECT_EQ(store.getInt("coins"), 0);
  EXPECT_EQ(store.getFloat("Sound"), 0.0f);
  EXPECT_EQ(store.getString("Mode"), "");
  // Asked again after the reads, because returning a default must not create the key.
  EXPECT_FALSE(store.hasKey("coins"));
  EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(SaveStoreFileTest, EveryValueSurvivesReopenExactly) {
  const std::vector<std::pair<std::string, Value>> cases = {
      {"int zero", 0},
      {"int min", std::numeric_limits<int>::min()},
      {"int max", std::numeric_limits<int>::max()},
      {"float tenth", 0.1f},
      {"float negative zero", -0.0f},
      {"float denormal", std::numeric_limits<float>::denorm_min()},
      {"float max", std::numeric_limits<float>::max()},
      {"float infinity", -std::numeric_limits<float>::infinity()},
      {"float nan", std::numeric_limits<float>::quiet_NaN()},
      {"string empty", std::string()},
      {"string utf8", std::string("Fahrer \xC3\xBC \xE2\x9C\x93")},
      {"string long", std::string(100000, 'x')},
      {"string sql", std::string("'); DROP TABLE save; --")},
      // Keys are case-sensitive and may hold any text.
      {"coins", 1000},
      {"Coins", std::string("other key")},
      {"key with 'quotes' and ?1", 7},
      {"", 3},
  };
  {
    // The inner scope destroys this store before the file is opened again, so the second store can
    // learn the values from disk alone.
    SaveStore store(path_);
    for (const auto& [key, value] : cases) setValue(store, key, value);
    store.commitFrame();
  }
  // Set up before the reopening, so a complaint made while loading is caught as well.
  LogCapture log;
  SaveStore reopened(path_);
  EXPECT_FALSE(reopened.startedOnDefaults());
  for (const auto& [key, value] : cases) expectValue(reopened, key, value);
  EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(SaveStoreFileTest, ValuesSetAfterTheLastFrameReachTheFileOnShutdown) {
  {
    SaveStore store(path_);
    store.setInt("coins", 1500);
    store.commitFrame();
    // Changed after the last commit, so 1250 reaches the file only if the destructor writes what
    // is still pending. A file left at the last frame would give 1500 and no mode.
    store.setInt("coins", 1250);
    store.setString("Mode", "OilTanker");
  }
  SaveStore reopened(path_);
  EXPECT_EQ(reopened.getInt("coins"), 1250);
  EXPECT_EQ(reopened.getString("Mode"), "OilTanker");
}

TEST_F(SaveStoreFileTest, AKeyReadWithAnotherTypeGivesTheDefaultAndWarnsOnce) {
  LogCapture log;
  {
    SaveStore store(path_);
    store.setInt("Sound", 5);
    EXPECT_EQ(store.getFloat("Sound"), 0.0f);
    EXPECT_EQ(store.getFloat("Sound"), 0.0f);
    EXPECT_EQ(store.getString("Sound"), "");
    EXPECT_EQ(store.getInt("Sound"), 5);
    // Three mismatched reads, two as float and one as string, give one warning: it is counted per
    // key and not per read or per requested type.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "'Sound'"));

    // Setting with another type replaces the value and its type.
    store.setFloat("Sound", 0.75f);
    EXPECT_EQ(store.getFloat("Sound"), 0.75f);
    EXPECT_EQ(store.getInt("Sound"), 0);
  }
  // The replaced type must be stored too, not just held in memory, so the same two reads are
  // repeated from the file.
  SaveStore reopened(path_);
  EXPECT_EQ(reopened.getFloat("Sound"), 0.75f);
  EXPECT_EQ(reopened.getInt("Sound"), 0);
}

TEST(SaveStoreTest, OnlyARealChangeMarksAKeyForWriting) {
  using Setter = std::function<void(SaveStore&)>;
  // The helpers wrap a typed set on the one key `k`, so a table row can pair two setters of
  // different types.
  auto i = [](int v) -> Setter { return [v](SaveStore& s) { s.setInt("k", v); }; };
  auto f = [](float v) -> Setter { return [v](SaveStore& s) { s.setFloat("k", v); }; };
  auto str = [](std::string v) -> Setter { return [v](SaveStore& s) { s.setString("k", v); }; };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Setter first, second;
    bool changes;
  };
  // A change is judged by type and exact bits. Zero and negative zero compare equal as floats but
  // count as different, NaN never equals itself but counts as the same, and int 5 to float 5 is a
  // change because the type differs.
  const Case cases[] = {
      {"same int", i(5), i(5), false},
      {"other int", i(5), i(6), true},
      {"same float", f(0.5f), f(0.5f), false},
      {"zero to negative zero", f(0.0f), f(-0.0f), true},
      {"same nan", f(nan), f(nan), false},
      {"same string", str("a"), str("a"), false},
      {"other string", str("a"), str("b"), true},
      {"int to equal float", i(5), f(5.0f), true},
      {"empty string to zero int", str(""), i(0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveStore store(":memory:");
    c.first(store);
    EXPECT_EQ(store.pendingWrites(), 1);
    store.commitFrame();
    EXPECT_EQ(store.pendingWrites(), 0);
    c.second(store);
    // Repeated on purpose: pending writes count keys and not calls, so a real change still gives 1
    // and not 2.
    c.second(store);
    EXPECT_EQ(store.pendingWrites(), c.changes ? 1 : 0);
  }
}

TEST_F(SaveStoreFileTest, AFrameOfUnchangedValuesWritesNothingToDisk) {
  {
    SaveStore store(path_);
    store.setInt("coins", 1000);
    store.setFloat("Music", 1.0f);
    store.setString("Control", "Tilt");
  }
  SaveStore store(path_);
  // Measured after the store has opened, so whatever opening does to the log is not mistaken for a
  // write by the frames below.
  const auto before = walSize();
  for (int frame = 0; frame < 10; ++frame) {
    store.setInt("coins", 1000);
    store.setFloat("Music", 1.0f);
    store.setString("Control", "Tilt");
    EXPECT_EQ(store.pendingWrites(), 0);
    store.commitFrame();
  }
  EXPECT_EQ(walSize(), before);

  store.setInt("coins", 900);
  // The commit alone returns before the disk is touched. Flushing waits for the write, so the log
  // has grown by the time it is measured.
  ASSERT_TRUE(store.flush());
  EXPECT_GT(walSize(), before);
}

TEST_F(SaveStoreFileTest, AFrameThatCannotBeWrittenIsKeptAndWrittenLater) {
  SaveStore store(path_);
  // Another connection holding the write lock stands in for any failing write.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // `BEGIN IMMEDIATE` takes the write lock at once, without changing anything. Readers may carry
  // on, but the store's writer is refused until the `COMMIT` below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  store.setInt("coins", 1500);
  const std::uint64_t ticket = store.commitFrame();
  // The wait of 2.5 seconds is longer than the two seconds a locked write waits, so the first
  // attempt has failed by the time the state is checked.
  EXPECT_FALSE(store.flush(std::chrono::milliseconds(2500)));
  EXPECT_LT(store.confirmed(), ticket);
  EXPECT_FALSE(store.savingWorks());
  // A newer value arrives while saving is failing. It has to replace 1500 in what is retried, and
  // this further commit must not log a second error.
  store.setInt("coins", 1600);
  store.commitFrame();
  EXPECT_EQ(log.count(LogLevel::Error), 1) << "one line per failing stretch";
  EXPECT_TRUE(log.contains(LogLevel::Error, path_));

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(store.flush());
  // Strictly greater, because the second commit handed out a later ticket and the flush covers
  // that one too.
  EXPECT_GT(store.confirmed(), ticket);
  EXPECT_TRUE(store.savingWorks());
  EXPECT_EQ(rawInt(path_, "SELECT value FROM save WHERE key = 'coins'"), 1600);
}

TEST_F(SaveStoreFileTest, CommittingAFrameNeverWaitsForTheDisk) {
  SaveStore store(path_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // The console stays quiet while the lock is held and must be switched on again below, because
  // the setting is global and would carry over to later tests.
  Log::setConsole(false);
  // With the file locked every write waits two seconds; a frame that waited for its write
  // would find it confirmed (or failed) on return.
  std::uint64_t last = 0;
  for (int frame = 1; frame <= 50; ++frame) {
    store.setInt("frame", frame);
    last = store.commitFrame();
  }
  EXPECT_LT(store.confirmed(), last);
  // Reads come from memory, so the game sees frame 50 although none of it is confirmed yet.
  EXPECT_EQ(store.getInt("frame"), 50);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store.flush());
  Log::setConsole(true);
  // Confirmation may cover many frames at once, so the test asks just that the last ticket has
  // been reached, and then looks for its value in the file.
  EXPECT_GE(store.confirmed(), last);
  EXPECT_EQ(rawInt(path_, "SELECT value FROM save WHERE key = 'frame'"), 50);
}

// One way of spoiling a save file: `make` leaves the broken file at the given path, and `name`
// becomes part of the test's name.
struct DamagedCase {
  const char* name;
  std::function<void(const std::string& path)> make;
};

class SaveStoreDamagedTest : public SaveStoreFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(SaveStoreDamagedTest, IsReportedKeptAsideAndReplacedByAFreshStore) {
  GetParam().make(path_);
  // Both files are read before the store sees them, so the copies kept aside can be compared byte
  // for byte with what was there.
  const std::string original = readBytes(path_);
  const std::string originalLog = readBytes(path_ + "-wal");
  ASSERT_FALSE(original.empty());
  {
    LogCapture log;
    SaveStore store(path_);
    EXPECT_TRUE(log.contains(LogLevel::Error, path_));
    EXPECT_TRUE(store.startedOnDefaults());
    // The assert guards the checks below, which read from exactly this name.
    ASSERT_EQ(store.quarantinedPath(), path_ + ".damaged-1");
    EXPECT_TRUE(readBytes(path_ + ".damaged-1") == original);
    // A log left beside the damaged file goes with it instead of being replayed into the fresh store.
    EXPECT_TRUE(readBytes(path_ + ".damaged-1-wal") == originalLog);
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_EQ(store.getInt("coins"), 0);
    // Left for the destructor to write. It proves that the replacement is a working file and not
    // just an empty store in memory.
    store.setInt("coins", 1000);
  }
  LogCapture log;
  SaveStore fresh(path_);
  EXPECT_FALSE(fresh.startedOnDefaults());
  EXPECT_EQ(fresh.getInt("coins"), 1000);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
  // Opening the fresh store a second time must leave the copy of the damaged file alone.
  EXPECT_TRUE(readBytes(path_ + ".damaged-1") == original);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveStoreDamagedTest,
    ::testing::Values(
        DamagedCase{"garbage",
                    [](const std::string& path) {
                      std::string bytes;
                      // A fixed formula, so each run meets the same bytes: 0, 138, 25 and so on,
                      // since 7919 % 251 is 138 and 2 * 138 - 251 is 25.
                      for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
                      std::ofstream(path, std::ios::binary) << bytes;
                    }},
        DamagedCase{"garbage with a log beside it",
                    [](const std::string& path) {
                      writeBytes(path, std::string(4096, 'g'));
                      writeBytes(path + "-wal", std::string(600, 'w'));
                    }},
        DamagedCase{"truncated",
                    [](const std::string& path) {
                      {
                        SaveStore store(path);
                        // 400 values of 300 characters make about 120,000 bytes, so the file spans
                        // many pages and halving it removes pages that the rest still refers to.
                        // The store is closed first, so that the rows are in the main file.
                        for (int i = 0; i < 400; ++i) store.setString("k" + std::to_string(i), std::string(300, 'v'));
                      }
                      fs::resize_file(path, fs::file_size(path) / 2);
                    }},
        DamagedCase{"rows out of key order",
                    [](const std::string& path) {
                      {
                        SaveStore store(path);
                        store.setInt("coins", 5);
                        store.setInt("keyA", 1);
                        store.setInt("keyZ", 2);
                      }
                      // Swapping two keys of one length in place leaves a file that reads,
                      // and passes the quick check, with its rows out of order.
                      std::string bytes = readBytes(path);
                      const auto a = bytes.find("keyA"), z = bytes.find("keyZ");
                      ASSERT_NE(a, std::string::npos);
                      ASSERT_NE(z, std::string::npos);
                      // Only the last letter changes, at offset 3, so `keyA` becomes `keyZ` and
                      // the other way round. No length or offset inside the file moves.
                      bytes[a + 3] = 'Z';
                      bytes[z + 3] = 'A';
                      writeBytes(path, bytes);
                      // SQLite's quick check returns a single row `ok` when it finds nothing.
                      // Asserting that shows this damage can be noticed only by a check that looks
                      // at the key order.
                      ASSERT_EQ(rawInt(path, "SELECT count(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1);
                    }},
        DamagedCase{"other database",
                    [](const std::string& path) { rawSql(path, "CREATE TABLE scores(id INTEGER)"); }},
        DamagedCase{"other table layout",
                    [](const std::string& path) {
                      // The table has the right name and even holds coins, but not the expected
                      // layout. The store must set the whole file aside, so coins reads as 0 and
                      // not 5.
                      rawSql(path, "CREATE TABLE save(key TEXT, value); INSERT INTO save VALUES('coins', 5)");
                    }}),
    [](const auto& p) {
      // Test names may hold letters, digits and underscores only, so the spaces in the readable
      // case names are replaced.
      std::string name = p.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(SaveStoreFileTest, ASecondDamagedFileNeverOverwritesTheFirst) {
  writeBytes(path_, "first broken file");
  { SaveStore store(path_); }
  // The first store has already moved the first file aside and put a fresh one in its place; this
  // overwrites that fresh file with new damage.
  writeBytes(path_, "second broken file");
  SaveStore store(path_);
  // The number rises past names already taken, so the earlier copy under 1 keeps its content.
  EXPECT_EQ(store.quarantinedPath(), path_ + ".damaged-2");
  EXPECT_EQ(readBytes(path_ + ".damaged-1"), "first broken file");
  EXPECT_EQ(readBytes(path_ + ".damaged-2"), "second broken file");
}

TEST_F(SaveStoreFileTest, AnUnreadableValueIsSkippedAndKeptInTheFile) {
  {
    SaveStore store(path_);
    store.setInt("coins", 700);
  }
  // 1099511627776 is 2 to the power of 40, too large for a 32-bit int, and a blob is none of the
  // three value types. Both rows are valid for SQLite, so the file itself is sound.
  rawSql(path_, "INSERT INTO save VALUES('huge', 1099511627776), ('blob', x'0102')");
  {
    LogCapture log;
    SaveStore store(path_);
    // Two bad rows do not make the file damaged. Treating them so would throw away the 700 coins
    // that can be read.
    EXPECT_FALSE(store.startedOnDefaults());
    EXPECT_EQ(store.getInt("coins"), 700);
    EXPECT_FALSE(store.hasKey("huge"));
    EXPECT_FALSE(store.hasKey("blob"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "'huge'"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "'blob'"));
    // A write to another key must touch its own row alone. Rewriting the table from memory would
    // drop the two rows the store skipped.
    store.setInt("coins", 800);
  }
  // The rows the store could not read are still there for a later version to recover.
  EXPECT_EQ(rawInt(path_, "SELECT count(*) FROM save WHERE key = 'huge' AND value = 1099511627776"), 1);
  EXPECT_EQ(rawInt(path_, "SELECT count(*) FROM save WHERE key = 'blob' AND value = x'0102'"), 1);
  SaveStore store(path_);
  EXPECT_EQ(store.getInt("coins"), 800);
}

TEST_F(SaveStoreFileTest, AnUnopenablePathPlaysOnDefaultsInMemory) {
  // SQLite creates a missing file but not a missing folder, so opening fails without leaving
  // anything behind.
  const std::string path = (dir_ / "missing-folder" / "save.db").string();
  LogCapture log;
  SaveStore store(path);
  EXPECT_TRUE(log.contains(LogLevel::Error, path));
  EXPECT_TRUE(store.startedOnDefaults());
  // There was no file to move aside, which separates this case from a damaged one even though both
  // start on defaults.
  EXPECT_FALSE(store.quarantinedPath().has_value());
  store.setInt("coins", 5);
  store.commitFrame();
  EXPECT_EQ(store.getInt("coins"), 5);
  // Committing clears the pending count even without a file, so changes do not pile up for the
  // rest of the session.
  EXPECT_EQ(store.pendingWrites(), 0);
  EXPECT_FALSE(fs::exists(dir_ / "missing-folder"));
}

// Runs `body` in a forked child whose file system refuses writes the way a read-only
// place or a full disk does, and returns the child's exit code (0 when every check held).
// As root, permissions bind only after giving up root.
template <class Body>
int inRefusingChild(const fs::path& dir, bool fullDisk, Body body) {
  // The fork confines the limits to the child: a file size limit or a dropped user id would
  // otherwise affect the tests that follow.
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    Log::setConsole(false);
    if (fullDisk) {
      // Exceeding the size limit normally ends the process with this signal. When it is ignored,
      // the write fails with an error instead, which the store can handle like a full disk.
      signal(SIGXFSZ, SIG_IGN);
      // Only the soft limit is lowered. The hard limit stays unlimited, so the child can raise the
      // soft one again later without special rights.
      const rlimit limit{4096, RLIM_INFINITY};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(90);
    } else {
      fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
      // Must come after the permissions change, because the new user does not own the directory
      // and could not alter it.
      if (geteuid() == 0 && setuid(65534) != 0) _exit(91);
    }
    // `_exit` skips the destructors and exit handlers of the copied parent, so the child cannot
    // remove the directory or report test results of its own.
    _exit(body());
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A child ended by a signal gives 128 plus its number, for instance 137 for signal 9. That lies
  // above the codes used for failed checks, 1 to 7, and for failed setup, 90 and 91.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(SaveStoreFileTest, AFileThatCannotBeWrittenIsStillPlayedAndTheGameKeepsTrying) {
  for (bool fullDisk : {false, true}) {
    SCOPED_TRACE(fullDisk ? "full disk" : "read-only place");
    // Both rounds share one fixture, so the directory is rebuilt to keep the first round's file
    // out of the second.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      SaveStore store(path_);
      store.setInt("coins", 4200);
      store.setString("Vehicle2", "Unlocked");
    }
    const std::string before = readBytes(path_);
    const int code = inRefusingChild(dir_, fullDisk, [&] {
      LogCapture log;
      SaveStore store(path_);
      // Test assertions made in the child would not reach the parent, so each failed check returns
      // its own number, which appears as the exit code.
      if (store.getInt("coins") != 4200 || store.getString("Vehicle2") != "Unlocked") return 1;
      // The values were loaded, so this is no start on defaults, yet the store must already know
      // at opening that it cannot save.
      if (store.startedOnDefaults() || store.savingWorks()) return 2;
      if (!log.contains(LogLevel::Error, path_)) return 3;
      store.setInt("coins", 4700);
      // A flush that cannot succeed has to give up after its timeout and return false, and the new
      // value must still be readable afterwards.
      if (store.flush(std::chrono::milliseconds(300))) return 4;
      if (store.getInt("coins") != 4700 || store.savingWorks()) return 5;
      if (!fullDisk) return 0;
      // The disk has room again: the next try writes what the game holds.
      const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
      if (setrlimit(RLIMIT_FSIZE, &unlimited) != 0) return 6;
      // The longer wait leaves time for the writer's next try, since nothing tells the store that
      // space is available again.
      if (!store.flush(std::chrono::milliseconds(8000)) || !store.savingWorks()) return 7;
      return 0;
    });
    EXPECT_EQ(code, 0);
    // Gives the owner full access again; without it the directory could not be cleared for the
    // next round or at teardown.
    fs::permissions(dir_, fs::perms::owner_all);
    SaveStore reopened(path_);
    // With the limit lifted the child wrote 4700 before leaving. In the read-only place its change
    // was lost with the process, so the earlier 4200 remains.
    EXPECT_EQ(reopened.getInt("coins"), fullDisk ? 4700 : 4200);
    EXPECT_EQ(reopened.getString("Vehicle2"), "Unlocked");
    if (!fullDisk) {
      EXPECT_TRUE(readBytes(path_) == before) << "a read-only file is read, never changed";
    }
  }
}

}  // namespace
}  // namespace lh
