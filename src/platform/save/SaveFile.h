#pragma once
// One SQLite connection to the saved-data file: opening with every check, reading
// the values, and writing a batch of them in one transaction. The store runs it on
// its writer thread; nothing here is shared between threads.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lh::save {

using Value = std::variant<int, float, std::string>;
using Values = std::vector<std::pair<std::string, Value>>;

struct Failure {
  bool damaged = false;  // the file itself is unusable, as opposed to the file system refusing it
  std::string reason;
};

class SaveFile {
 public:
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Opens (or creates) the file for reading and writing, checks it whole and reads
  // its values into `loaded` when given. Nothing in a file that fails a check is changed.
  static std::unique_ptr<SaveFile> open(const std::string& path, Values* loaded, Failure& failure);
  // Reads a file that cannot be opened for writing (a read-only place, a full disk),
  // with the same checks. Leaves no connection open.
  static std::optional<Failure> read(const std::string& path, Values& loaded);

  // Writes every value of the batch, or none of them; the reason on failure.
  std::optional<std::string> write(const Values& batch);

 private:
  struct Impl;
  explicit SaveFile(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Moves a damaged file and its journals to the first free "<path>.damaged-<n>".
std::optional<std::string> moveAside(const std::string& path, std::string& error);

}  // namespace lh::save
