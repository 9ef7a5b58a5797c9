#include "platform/SaveStore.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Log.h"
#include "platform/save/SaveFile.h"

namespace lh {
namespace {

using save::Value;
using save::Values;
using Clock = std::chrono::steady_clock;

// Every get looks a key up by string_view; a transparent hash spares a string per read.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

const char* typeName(const Value& v) {
  switch (v.index()) {
    case 0: return "an int";
    case 1: return "a float";
    default: return "a string";
  }
}

std::uint32_t floatBits(float f) { return std::bit_cast<std::uint32_t>(f); }

// How long the writer waits before it tries a file again that refused a write or an open.
constexpr auto kRetryAfter = std::chrono::seconds(2);

// Writes the game's values on a thread of its own, so that no frame waits for the disk.
// What the game hands over waits in one map, a key's newer value replacing the older:
// the queue is bounded by the number of keys, however far the disk falls behind, and a
// hand-over never blocks on a write. Each write carries the values of whole frames, so a
// kill leaves the file at the end of some frame, never inside one.
class Writer {
 public:
  // `file` may be null: then the writer opens `path` itself once it can (retrying).
  Writer(std::string path, std::unique_ptr<save::SaveFile> file)
      : path_(std::move(path)), file_(std::move(file)), thread_([this] { run(); }) {}

  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Called on the game's thread: takes the frame's changes and returns the frame's ticket.
  std::uint64_t handOver(std::vector<std::pair<const std::string*, const Value*>>& changes) {
    std::uint64_t ticket;
    {
      std::lock_guard lock(mutex_);
      for (auto [key, value] : changes) pending_.insert_or_assign(*key, *value);
      ticket = ++handed_;
    }
    wake_.notify_one();
    return ticket;
  }

  std::uint64_t written() const { return written_.load(std::memory_order_acquire); }
  bool failing() const { return failing_.load(std::memory_order_acquire); }

  // Waits until everything handed over so far is written, or the timeout passes.
  bool flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = handed_;
    retryNow_ = true;
    wake_.notify_all();
    return done_.wait_for(lock, timeout, [&] { return written() >= target; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || (!pending_.empty() && retryDue()); });
      if (pending_.empty() && stop_) return;
      if (!retryDue() && stop_) {
        // A last try on the way out; what still fails is reported once more.
        retryNow_ = true;
      }
      const bool last = stop_;
      std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> batch;
      batch.swap(pending_);
      const std::uint64_t ticket = handed_;
      retryNow_ = false;
      lock.unlock();

      const std::optional<std::string> error = writeBatch(batch);

      lock.lock();
      if (!error) {
        written_.store(ticket, std::memory_order_release);
        if (failing_.exchange(false)) Log::info("Saved data '" + path_ + "' is written again");
        done_.notify_all();
      } else {
        // Newer values handed over meanwhile win; the rest waits for the next try.
        for (auto& [key, value] : batch) pending_.try_emplace(key, std::move(value));
        if (!failing_.exchange(true))
          Log::error("Saved data '" + path_ + "' cannot be written (" + *error + "); will retry");
        nextTry_ = Clock::now() + kRetryAfter;
        if (last) return;
        wake_.wait_until(lock, nextTry_, [this] { return stop_ || retryNow_; });
      }
    }
  }

  bool retryDue() const { return retryNow_ || Clock::now() >= nextTry_; }

  std::optional<std::string> writeBatch(const std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>& batch) {
    if (!file_) {
      save::Failure failure;
      file_ = save::SaveFile::open(path_, nullptr, failure);
      if (!file_) return failure.reason;
    }
    Values values(batch.begin(), batch.end());
    auto error = file_->write(values);
    // A file that failed may have been replaced or repaired meanwhile: open it afresh next time.
    if (error) file_.reset();
    return error;
  }

  std::string path_;
  std::unique_ptr<save::SaveFile> file_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> pending_;
  std::uint64_t handed_ = 0;
  std::atomic<std::uint64_t> written_{0};
  std::atomic<bool> failing_{false};
  Clock::time_point nextTry_{};
  bool retryNow_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace

struct SaveStore::Impl {
  struct Entry {
    Value value;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  std::string path;
  Map values;
  // Node pointers stay valid: keys are never erased and rehashing keeps nodes.
  std::vector<Map::value_type*> dirty;
  std::vector<std::pair<const std::string*, const Value*>> handOver;
  mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> mismatchWarned;
  bool onDefaults = false;
  bool readOnly = false;
  std::optional<std::string> quarantined;
  std::uint64_t lastTicket = 0;
  std::unique_ptr<Writer> writer;

  void adopt(Values& loaded) {
    for (auto& [key, value] : loaded) values.insert_or_assign(std::move(key), Entry{std::move(value)});
  }

  void openOrRecover() {
    if (path == ":memory:") return;
    Values loaded;
    save::Failure failure;
    if (auto file = save::SaveFile::open(path, &loaded, failure)) {
      adopt(loaded);
      writer = std::make_unique<Writer>(path, std::move(file));
      return;
    }
    if (!failure.damaged) {
      recoverUnwritable(failure.reason);
      return;
    }
    onDefaults = true;
    std::string moveError;
    quarantined = save::moveAside(path, moveError);
    if (!quarantined) {
      Log::error("Saved data '" + path + "' cannot be read (" + failure.reason + ") and cannot be moved aside (" +
                 moveError + "); left it untouched, playing on defaults, kept in memory only");
      return;
    }
    Log::error("Saved data '" + path + "' cannot be read (" + failure.reason + "); moved it to '" + *quarantined +
               "' and started on defaults");
    if (auto file = save::SaveFile::open(path, nullptr, failure)) {
      writer = std::make_unique<Writer>(path, std::move(file));
    } else {
      Log::error("Saved data '" + path + "' cannot be created (" + failure.reason + "); kept in memory only");
    }
  }

  // The file system refuses to let the file be written (a read-only place, a full disk, a
  // lock): the player's progress is read anyway and played on, and the writer keeps trying.
  void recoverUnwritable(const std::string& reason) {
    Values loaded;
    const bool exists = std::filesystem::exists(path);
    const auto readFailure = exists ? save::SaveFile::read(path, loaded) : std::nullopt;
    if (readFailure) {
      // Never written over: what the game would write holds none of the file's values.
      onDefaults = true;
      Log::error("Saved data '" + path + "' cannot be opened (" + reason + ") or read (" + readFailure->reason +
                 "); playing on defaults, kept in memory only");
      return;
    }
    adopt(loaded);
    readOnly = true;
    onDefaults = !exists;
    Log::error("Saved data '" + path + "' cannot be written (" + reason + "); playing on " +
               (exists ? "what it holds" : "defaults") + ", and will write it once it can");
    writer = std::make_unique<Writer>(path, nullptr);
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

  std::uint64_t commitFrame() {
    if (dirty.empty()) return lastTicket;
    if (writer) {
      handOver.clear();
      for (Map::value_type* entry : dirty) handOver.emplace_back(&entry->first, &entry->second.value);
      lastTicket = writer->handOver(handOver);
    }
    for (Map::value_type* entry : dirty) entry->second.dirty = false;
    dirty.clear();
    return lastTicket;
  }
};

SaveStore::SaveStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->openOrRecover();
}

// What was set after the last frame still reaches the file on a normal shutdown: the
// writer writes what it holds before it stops.
SaveStore::~SaveStore() { close(); }

void SaveStore::close() {
  impl_->commitFrame();
  impl_->writer.reset();
}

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

std::uint64_t SaveStore::commitFrame() { return impl_->commitFrame(); }

std::uint64_t SaveStore::confirmed() const {
  // Kept in memory only: nothing will ever be written, so nothing waits.
  return impl_->writer ? impl_->writer->written() : impl_->lastTicket;
}

bool SaveStore::flush(std::chrono::milliseconds timeout) {
  impl_->commitFrame();
  return !impl_->writer || impl_->writer->flush(timeout);
}

bool SaveStore::savingWorks() const {
  if (!impl_->writer) return impl_->path == ":memory:";
  if (impl_->writer->failing()) return false;
  // Until the first write lands, a store that could not open its file for writing is not saving.
  return !impl_->readOnly || impl_->writer->written() > 0;
}

bool SaveStore::startedOnDefaults() const { return impl_->onDefaults; }

std::optional<std::string> SaveStore::quarantinedPath() const { return impl_->quarantined; }

int SaveStore::pendingWrites() const { return static_cast<int>(impl_->dirty.size()); }

}  // namespace lh
