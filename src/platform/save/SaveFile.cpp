#include "platform/save/SaveFile.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "platform/Log.h"

namespace lh::save {
namespace {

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

bool isDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Failure failureOf(sqlite3* db, int rc) { return {isDamageCode(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}; }

bool occupied(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

std::uint32_t floatBits(float f) { return std::bit_cast<std::uint32_t>(f); }

std::optional<Value> readValue(sqlite3_stmt* s, int column) {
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
      const std::uint32_t bits =
          std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
      return Value(std::bit_cast<float>(bits));
    }
    default: return std::nullopt;
  }
}

// A path as an SQLite URI, for the options only a URI can carry.
std::string fileUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto b = static_cast<unsigned char>(c);
      uri += '%';
      uri += kHex[b >> 4];
      uri += kHex[b & 15];
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

struct SaveFile::Impl {
  std::string path;
  sqlite3* db = nullptr;
  Statement begin, commit, rollback, upsert;

  ~Impl() {
    begin.reset();
    commit.reset();
    rollback.reset();
    upsert.reset();
    if (db) sqlite3_close_v2(db);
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

  std::optional<Failure> connect(const std::string& name, int flags) {
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return failureOf(db, rc);
    sqlite3_extended_result_codes(db, 1);
    // Closing the last connection normally copies the log into the file and deletes the
    // log. Until the file is known to be ours and sound, closing must leave both as found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Only a second copy of the game holds the lock. This runs off the game's thread,
    // so waiting costs no frame.
    sqlite3_busy_timeout(db, 2000);
    return std::nullopt;
  }

  // The full check, not the quick one: a file whose rows are out of key order passes the
  // quick check, and a value stored into it then lands in a second row that the next
  // start does not read. On a file of a few hundred keys it costs next to nothing.
  std::optional<Failure> integrityCheck() {
    Statement s;
    if (auto f = prepare("PRAGMA integrity_check", s)) return f;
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

  std::optional<Failure> load(Values& out) {
    Statement s;
    if (auto f = prepare("SELECT key, value FROM save", s)) return f;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
      std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)));
      if (auto v = readValue(s.get(), 1)) {
        out.emplace_back(std::move(key), std::move(*v));
      } else {
        // One unreadable row is not worth the player's other values: it is skipped, and
        // stays in the file untouched unless the game stores that key again.
        Log::error("Saved data '" + path + "': the value of key '" + key + "' cannot be read; it reads as absent");
      }
    }
    if (rc != SQLITE_DONE) return failureOf(db, rc);
    return std::nullopt;
  }

  std::optional<Failure> setWal() {
    Statement s;
    if (auto f = prepare("PRAGMA journal_mode=WAL", s)) return f;
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return failureOf(db, rc);
    return std::nullopt;
  }

  std::optional<Failure> openForWriting(Values* loaded) {
    if (auto f = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return f;
    // Read-only checks first: a file that turns out damaged must be moved aside exactly
    // as it was found, and even switching the journal mode rewrites its header.
    if (auto f = integrityCheck()) return f;
    Layout layout = Layout::Empty;
    if (auto f = inspect(layout)) return f;
    // WAL with synchronous=NORMAL: a commit is in the OS before COMMIT returns, which
    // survives a kill of the process at any moment (it is only power loss it does not cover).
    if (auto f = setWal()) return f;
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
    if (loaded) {
      if (auto f = load(*loaded)) return f;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
  }

  std::optional<Failure> openForReading(Values& loaded) {
    // A log needs its shared-memory file, which a read-only folder cannot hold; an
    // immutable connection reads the file alone.
    std::optional<Failure> f = connect(path, SQLITE_OPEN_READONLY);
    if (!f) f = integrityCheck();
    if (f && !f->damaged) {
      if (db) sqlite3_close_v2(db);
      db = nullptr;
      f = connect(fileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
      if (!f) f = integrityCheck();
    }
    if (f) return f;
    Layout layout = Layout::Empty;
    if (auto g = inspect(layout)) return g;
    if (layout == Layout::Empty) return std::nullopt;
    return load(loaded);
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

  std::string abort() {
    std::string message = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) {
      sqlite3_step(rollback.get());
      sqlite3_reset(rollback.get());
    }
    return message;
  }
};

SaveFile::SaveFile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SaveFile::~SaveFile() = default;

std::unique_ptr<SaveFile> SaveFile::open(const std::string& path, Values* loaded, Failure& failure) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  if (auto f = impl->openForWriting(loaded)) {
    failure = *f;
    if (loaded) loaded->clear();
    return nullptr;
  }
  return std::unique_ptr<SaveFile>(new SaveFile(std::move(impl)));
}

std::optional<Failure> SaveFile::read(const std::string& path, Values& loaded) {
  Impl impl;
  impl.path = path;
  auto f = impl.openForReading(loaded);
  if (f) loaded.clear();
  return f;
}

std::optional<std::string> SaveFile::write(const Values& batch) {
  Impl& d = *impl_;
  int rc = sqlite3_step(d.begin.get());
  sqlite3_reset(d.begin.get());
  if (rc != SQLITE_DONE) return sqlite3_errmsg(d.db);
  for (const auto& [key, value] : batch) {
    rc = sqlite3_bind_text64(d.upsert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = d.bindValue(2, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(d.upsert.get());
    sqlite3_reset(d.upsert.get());
    sqlite3_clear_bindings(d.upsert.get());
    if (rc != SQLITE_DONE) return d.abort();
  }
  rc = sqlite3_step(d.commit.get());
  sqlite3_reset(d.commit.get());
  if (rc != SQLITE_DONE) return d.abort();
  return std::nullopt;
}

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

}  // namespace lh::save
