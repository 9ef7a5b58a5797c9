// Any bytes as the saved-data file: the store opens on it or moves it aside, and
// either way reads, writes and closes without a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/SaveStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir = [] {
    lh::Log::setConsole(false);
    std::string pattern = (fs::temp_directory_path() / "lh-fuzz-save-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
  }();
  for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  const std::string path = (dir / "save.db").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  lh::SaveStore store(path);
  (void)store.getInt("coins");
  (void)store.getFloat("Sound");
  (void)store.getString("Mode");
  store.setInt("coins", store.getInt("coins") + 1);
  store.flush(std::chrono::milliseconds(2000));
  return 0;
}
