#include "platform/SaveStore.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/Log.h"

namespace lh {
namespace {

using Value = std::variant<int, float, std::string>;

// Every get looks a key up by string_view; a transparent hash spares a string per read.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// STRICT with an ANY column keeps each value's storage class exactly as bound, so the
// type of a key is the type of its row: INTEGER int, REAL float, TEXT string. A NaN
// float is stored as a 4-byte BLOB because SQLite turns a bound NaN into NULL.
// The text is compared letter for letter with the stored one to recognise our files.
constexpr const char* kTableSql =
    "CREATE TABLE save(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID";

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct Failure {
  bool damaged = false;  // the file itself is unreadable, as opposed to the file system refusing it
  std::string reason;
};

const char* typeName(const Value& v) {
  switch (v.index()) {
    case 0: return "an int";
    case 1: return "a float";
    default: return "a string";
  }
}

bool isDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Failure failureOf(sqlite3* db, int rc) {
  return {isDamageCode(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

bool occupied(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// Moves the damaged file and its journals to the first free "<path>.damaged-<n>".
// The journals go with it: left beside a fresh store, SQLite would replay them into it.
std::optional<std::string> moveAside(const std::string& path, std::string& error) {
  for (int n = 1; n < 100000; ++n) {
    const std::string target = path + ".damaged-" + std::to_string(n);
    bool taken = occupied(target);
    for (const char* suffix : kCompanionSuffixes) taken = taken || occupied(target + suffix);
    if (taken) continue;
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
      error = ec.message();
      return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
      if (!occupied(path + suffix)) continue;
      std::filesystem::rename(path + suffix, target + suffix, ec);
      if (ec) {
        error = "moved the file but not its journal " + path + suffix + ": " + ec.message();
        return std::nullopt;
      }
    }
    return target;
  }
  error = "no free name to move it to";
  return std::nullopt;
}

std::uint32_t floatBits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Copying the log back into the database file (a checkpoint) syncs both files to storage,
// which takes milliseconds: far too long inside a frame. This thread does it on a
// connection of its own while the game goes on appending frames to the log.
//
// The log only starts over once a checkpoint has caught up with it, which needs a pause
// between commits longer than a checkpoint. A game that commits in every frame for long
// might never leave one, so past a hard limit the game's thread checkpoints itself once.
class Checkpointer {
 public:
  // Past this many pages in the log a checkpoint is due (SQLite's own default).
  static constexpr int kPages = 1000;
  static constexpr int kHardLimitPages = 4000;

  static std::unique_ptr<Checkpointer> start(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_close_v2(db);
      return nullptr;
    }
    return std::unique_ptr<Checkpointer>(new Checkpointer(db));
  }

  ~Checkpointer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close_v2(db_);
  }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Called on the game's thread after each commit, with the log's length in pages.
  void logWritten(sqlite3* writer, int pages) {
    if (pages >= kHardLimitPages) {
      // Waits for a checkpoint in progress, then catches up completely: nothing else writes now.
      std::lock_guard running(checkpointing_);
      sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      return;
    }
    if (pages < kPages) return;
    {
      std::lock_guard lock(mutex_);
      requested_ = true;
    }
    wake_.notify_one();
  }

 private:
  explicit Checkpointer(sqlite3* db) : db_(db), thread_([this] { run(); }) {}

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return requested_ || stop_; });
      if (stop_) return;
      requested_ = false;
      lock.unlock();
      {
        // Passive: never waits for the game's writes.
        std::lock_guard running(checkpointing_);
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      }
      lock.lock();
    }
  }

  sqlite3* db_;
  std::mutex mutex_;
  std::mutex checkpointing_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stop_ = false;
  std::thread thread_;
};

int onLogWritten(void* checkpointer, sqlite3* writer, const char*, int pages) {
  static_cast<Checkpointer*>(checkpointer)->logWritten(writer, pages);
  return SQLITE_OK;
}

}  // namespace

struct SaveStore::Impl {
  struct Entry {
    Value value;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  std::string path;
  sqlite3* db = nullptr;
  Statement begin, commit, rollback, upsert;
  Map values;
  // Node pointers stay valid: keys are never erased and rehashing keeps nodes.
  std::vector<Map::value_type*> dirty;
  mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> mismatchWarned;
  bool onDefaults = false;
  std::optional<std::string> quarantined;
  bool commitFailing = false;
  std::unique_ptr<Checkpointer> checkpointer;

  ~Impl() { close(); }

  void close() {
    if (checkpointer) {
      sqlite3_wal_hook(db, nullptr, nullptr);
      checkpointer.reset();
    }
    begin.reset();
    commit.reset();
    rollback.reset();
    upsert.reset();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  std::optional<Failure> exec(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return std::nullopt;
    Failure f{isDamageCode(rc), message ? message : sqlite3_errstr(rc)};
    sqlite3_free(message);
    return f;
  }

  std::optional<Failure> prepare(const char* sql, Statement& out) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    out.reset(s);
    if (rc != SQLITE_OK) return failureOf(db, rc);
    return std::nullopt;
  }

  std::optional<Failure> open() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return failureOf(db, rc);
    sqlite3_extended_result_codes(db, 1);
    // Closing the last connection normally copies the log into the file and deletes the
    // log. Until the file is known to be ours and sound, closing must leave both as found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Only a second copy of the game holds the lock; waiting long would stall frames.
    sqlite3_busy_timeout(db, 250);
    // Read-only checks first: a file that turns out damaged must be moved aside exactly
    // as it was found, and even switching the journal mode rewrites its header.
    if (auto f = quickCheck()) return f;
    Layout layout = Layout::Empty;
    if (auto f = inspect(layout)) return f;
    // WAL with synchronous=NORMAL: a commit is in the OS before COMMIT returns, which
    // survives a kill of the process at any moment (it is only power loss it does not cover).
    bool wal = false;
    if (auto f = setWal(wal)) return f;
    if (auto f = exec("PRAGMA synchronous=NORMAL")) return f;
    if (layout == Layout::Empty) {
      if (auto f = createTable()) return f;
    }
    if (auto f = prepare("BEGIN IMMEDIATE", begin)) return f;
    if (auto f = prepare("COMMIT", commit)) return f;
    if (auto f = prepare("ROLLBACK", rollback)) return f;
    if (auto f = prepare("INSERT INTO save(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         upsert))
      return f;
    if (auto f = load()) return f;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Opened on the file name SQLite resolved, so both connections use the very same file.
    // Should it fail, SQLite checkpoints inside commits as usual: slower frames, as safe.
    const char* file = sqlite3_db_filename(db, "main");
    if (wal && file && *file && (checkpointer = Checkpointer::start(file)))
      sqlite3_wal_hook(db, onLogWritten, checkpointer.get());
    return std::nullopt;
  }

  std::optional<Failure> setWal(bool& wal) {
    Statement s;
    if (auto f = prepare("PRAGMA journal_mode=WAL", s)) return f;
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return failureOf(db, rc);
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    wal = mode && std::string_view(mode) == "wal";
    return std::nullopt;
  }

  std::optional<Failure> quickCheck() {
    Statement s;
    if (auto f = prepare("PRAGMA quick_check", s)) return f;
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return failureOf(db, rc);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    const std::string result = text ? text : "";
    if (result != "ok") return Failure{true, "integrity check: " + result};
    return std::nullopt;
  }

  enum class Layout { Ours, Empty };

  std::optional<Failure> inspect(Layout& layout) {
    Statement s;
    if (auto f = prepare("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'save'", s)) return f;
    int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
      if (!text || std::string_view(text) != kTableSql) return Failure{true, "unexpected table layout"};
      layout = Layout::Ours;
      return std::nullopt;
    }
    if (rc != SQLITE_DONE) return failureOf(db, rc);
    Statement count;
    if (auto f = prepare("SELECT count(*) FROM sqlite_schema", count)) return f;
    rc = sqlite3_step(count.get());
    if (rc != SQLITE_ROW) return failureOf(db, rc);
    if (sqlite3_column_int64(count.get(), 0) != 0) return Failure{true, "a database of another kind"};
    layout = Layout::Empty;
    return std::nullopt;
  }

  // In a write transaction that looks again, so two copies of the game starting
  // together on a new file create the table once.
  std::optional<Failure> createTable() {
    if (auto f = exec("BEGIN IMMEDIATE")) return f;
    Layout layout = Layout::Empty;
    auto f = inspect(layout);
    if (!f && layout == Layout::Empty) f = exec(kTableSql);
    if (auto end = exec(f ? "ROLLBACK" : "COMMIT"); end && !f) f = end;
    return f;
  }

  std::optional<Failure> load() {
    Statement s;
    if (auto f = prepare("SELECT key, value FROM save", s)) return f;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
      std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)));
      if (auto v = readValue(s.get(), 1)) {
        values.insert_or_assign(std::move(key), Entry{std::move(*v)});
      } else {
        // One unreadable row is not worth the player's other values: it is skipped, and
        // stays in the file untouched unless the game stores that key again.
        Log::error("Saved data '" + path + "': the value of key '" + key + "' cannot be read; it reads as absent");
      }
    }
    if (rc != SQLITE_DONE) return failureOf(db, rc);
    return std::nullopt;
  }

  static std::optional<Value> readValue(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(s, column);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return Value(static_cast<int>(v));
      }
      case SQLITE_FLOAT: return Value(static_cast<float>(sqlite3_column_double(s, column)));
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return Value(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))));
      }
      case SQLITE_BLOB: {
        if (sqlite3_column_bytes(s, column) != 4) return std::nullopt;
        const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(s, column));
        const std::uint32_t bits = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                                   std::uint32_t{b[3]} << 24;
        return Value(std::bit_cast<float>(bits));
      }
      default: return std::nullopt;
    }
  }

  void openOrRecover() {
    auto failure = open();
    if (!failure) return;
    close();
    values.clear();
    onDefaults = true;
    if (!failure->damaged) {
      Log::error("Saved data '" + path + "' cannot be opened (" + failure->reason +
                 "); playing on defaults, kept in memory only");
      return;
    }
    std::string moveError;
    quarantined = moveAside(path, moveError);
    if (!quarantined) {
      Log::error("Saved data '" + path + "' cannot be read (" + failure->reason + ") and cannot be moved aside (" +
                 moveError + "); left it untouched, playing on defaults, kept in memory only");
      return;
    }
    Log::error("Saved data '" + path + "' cannot be read (" + failure->reason + "); moved it to '" + *quarantined +
               "' and started on defaults");
    if (auto again = open()) {
      close();
      values.clear();
      Log::error("Saved data '" + path + "' cannot be created (" + again->reason + "); kept in memory only");
    }
  }

  int bindValue(int index, const Value& v) {
    sqlite3_stmt* s = upsert.get();
    if (const int* i = std::get_if<int>(&v)) return sqlite3_bind_int(s, index, *i);
    if (const float* f = std::get_if<float>(&v)) {
      if (!std::isnan(*f)) return sqlite3_bind_double(s, index, static_cast<double>(*f));
      const std::uint32_t bits = floatBits(*f);
      const unsigned char b[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                  static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
      return sqlite3_bind_blob(s, index, b, 4, SQLITE_TRANSIENT);
    }
    const std::string& text = std::get<std::string>(v);
    return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  // Either every dirty value lands in the file or none does.
  std::optional<std::string> writeDirty() {
    int rc = sqlite3_step(begin.get());
    sqlite3_reset(begin.get());
    if (rc != SQLITE_DONE) return sqlite3_errmsg(db);
    for (Map::value_type* entry : dirty) {
      const std::string& key = entry->first;
      rc = sqlite3_bind_text64(upsert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
      if (rc == SQLITE_OK) rc = bindValue(2, entry->second.value);
      if (rc == SQLITE_OK) rc = sqlite3_step(upsert.get());
      sqlite3_reset(upsert.get());
      sqlite3_clear_bindings(upsert.get());
      if (rc != SQLITE_DONE) return abort();
    }
    rc = sqlite3_step(commit.get());
    sqlite3_reset(commit.get());
    if (rc != SQLITE_DONE) return abort();
    return std::nullopt;
  }

  std::string abort() {
    std::string message = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) {
      sqlite3_step(rollback.get());
      sqlite3_reset(rollback.get());
    }
    return message;
  }

  void commitFrame() {
    if (dirty.empty()) return;
    if (db) {
      if (auto error = writeDirty()) {
        // The marks stay so the next frame tries again; one line per failing stretch, not per frame.
        if (!commitFailing) Log::error("Saved data '" + path + "' cannot be written (" + *error + "); will retry");
        commitFailing = true;
        return;
      }
      if (commitFailing) Log::info("Saved data '" + path + "' is written again");
      commitFailing = false;
    }
    for (Map::value_type* entry : dirty) entry->second.dirty = false;
    dirty.clear();
  }

  template <class T>
  const T* find(std::string_view key, const char* asType) const {
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
    if (const T* v = std::get_if<T>(&it->second.value)) return v;
    if (mismatchWarned.insert(std::string(key)).second) {
      Log::warning("Saved key '" + std::string(key) + "' holds " + typeName(it->second.value) + " but is read as " +
                   asType + "; it reads as the default");
    }
    return nullptr;
  }

  const Value* current(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second.value;
  }

  // The setters call this only for a real change, so an unchanged value is never written.
  void store(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) it = values.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    if (it->second.dirty) return;
    it->second.dirty = true;
    dirty.push_back(&*it);
  }
};

SaveStore::SaveStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->openOrRecover();
}

// What was set after the last frame still reaches the file on a normal shutdown.
SaveStore::~SaveStore() { impl_->commitFrame(); }

int SaveStore::getInt(std::string_view key) const {
  const int* v = impl_->find<int>(key, "an int");
  return v ? *v : 0;
}

float SaveStore::getFloat(std::string_view key) const {
  const float* v = impl_->find<float>(key, "a float");
  return v ? *v : 0.0f;
}

std::string SaveStore::getString(std::string_view key) const {
  const std::string* v = impl_->find<std::string>(key, "a string");
  return v ? *v : std::string();
}

void SaveStore::setInt(std::string_view key, int value) {
  const Value* old = impl_->current(key);
  const int* i = old ? std::get_if<int>(old) : nullptr;
  if (!i || *i != value) impl_->store(key, value);
}

// Compared bit for bit: -0.0 differs from 0.0, and a NaN equals the same NaN.
void SaveStore::setFloat(std::string_view key, float value) {
  const Value* old = impl_->current(key);
  const float* f = old ? std::get_if<float>(old) : nullptr;
  if (!f || floatBits(*f) != floatBits(value)) impl_->store(key, value);
}

// Compared before a string is built, so an unchanged set allocates nothing.
void SaveStore::setString(std::string_view key, std::string_view value) {
  const Value* old = impl_->current(key);
  const std::string* s = old ? std::get_if<std::string>(old) : nullptr;
  if (!s || *s != value) impl_->store(key, std::string(value));
}

bool SaveStore::hasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

void SaveStore::commitFrame() { impl_->commitFrame(); }

bool SaveStore::startedOnDefaults() const { return impl_->onDefaults; }

std::optional<std::string> SaveStore::quarantinedPath() const { return impl_->quarantined; }

int SaveStore::pendingWrites() const { return static_cast<int>(impl_->dirty.size()); }

}  // namespace lh
