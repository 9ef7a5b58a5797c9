#pragma once
// The persistent key-value store: 32-bit int, 32-bit float and string values
// under case-sensitive keys. A key is read with the type it was written with;
// an absent key reads as 0, 0.0f or "".
//
// Durability: at the end of every frame the engine hands the frame's changes to a
// writer thread (commitFrame()), which writes them in one transaction; no frame
// waits for the disk. A value is confirmed once the write holding its frame has
// returned (confirmed() reaches the frame's ticket): from then on a kill of the
// process cannot lose it. A kill leaves the file at the end of some frame.
// Setting a value to what it already holds costs no write.
//
// A file the game cannot write (a read-only place, a full disk) is still read and
// played on in memory; savingWorks() reads false, and the writer keeps trying.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lh {

template <class T>
struct SaveKey {
  std::string_view name;
};
using IntKey = SaveKey<int>;
using FloatKey = SaveKey<float>;
using StringKey = SaveKey<std::string>;

// What the screen shows while savingWorks() is false.
inline constexpr std::string_view kCannotSaveNotice = "Progress cannot be saved right now; the game keeps trying.";

class SaveStore {
 public:
  // Opens (or creates) the store at path. ":memory:" keeps it in memory.
  // A file that cannot be opened or read is reported, moved aside next to
  // itself (never overwritten), and the game starts on defaults.
  explicit SaveStore(const std::string& path);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  std::string getString(std::string_view key) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;

  int get(IntKey k) const { return getInt(k.name); }
  float get(FloatKey k) const { return getFloat(k.name); }
  std::string get(StringKey k) const { return getString(k.name); }
  void set(IntKey k, int v) { setInt(k.name, v); }
  void set(FloatKey k, float v) { setFloat(k.name, v); }
  void set(StringKey k, std::string_view v) { setString(k.name, v); }
  bool has(IntKey k) const { return hasKey(k.name); }
  bool has(FloatKey k) const { return hasKey(k.name); }
  bool has(StringKey k) const { return hasKey(k.name); }

  // Hands the frame's changes to the writer and returns the frame's ticket (the last
  // ticket again when nothing changed). Never waits for the disk.
  std::uint64_t commitFrame();
  // The ticket of the last frame whose values are in the file.
  std::uint64_t confirmed() const;
  // Commits the frame and waits until every value handed over is written; false when
  // that did not happen within the timeout (the writer goes on trying).
  bool flush(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Hands over what is left and waits for the writer to write it and stop, as
  // destruction does: for a process that ends without tearing down. Values set
  // after it are kept in memory only.
  void close();
  // False while the game's progress cannot be written: the player must be told.
  bool savingWorks() const;

  // True when the store on disk could not be used and the game runs on defaults.
  bool startedOnDefaults() const;
  // Where a damaged file was moved to, if one was.
  std::optional<std::string> quarantinedPath() const;

  // How many keys hold a change that the next commitFrame() will hand over.
  int pendingWrites() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lh
