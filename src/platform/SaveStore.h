#pragma once
// The persistent key-value store: 32-bit int, 32-bit float and string values
// under case-sensitive keys. A key is read with the type it was written with;
// an absent key reads as 0, 0.0f or "".
//
// Durability: a value set is on disk before the end of the frame in which it
// was set (the engine calls commitFrame() at the end of every frame), so a
// kill of the process loses nothing set before the last completed frame.
// Setting a value to what it already holds costs no write.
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

  // Writes the frame's changes in one transaction. Cheap when nothing changed.
  void commitFrame();

  // True when the store on disk could not be used and the game runs on defaults.
  bool startedOnDefaults() const;
  // Where a damaged file was moved to, if one was.
  std::optional<std::string> quarantinedPath() const;

  // How many keys hold a change that the next commitFrame() will write.
  int pendingWrites() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lh
