/*
 * Answers the game's questions about the device, preferring an overridden value and otherwise
 * asking the system. Links are recorded and then handed to the installed opener, or logged when
 * there is none.
 */
#include "platform/Device.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Log.h"

namespace lh {
namespace {

// MemTotal is what the phone figure means: installed memory, not what is free now.
std::optional<long long> memTotalKB() {
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    long long kb = 0;
    // A line reading "MemTotal: 8000000 kB" yields 8000000, which systemMemoryMB turns into 7812
    // by integer division.
    if (fields >> name >> kb && name == "MemTotal:") return kb;
  }
  return std::nullopt;
}

}  // namespace

Device::Device() = default;

int Device::systemMemoryMB() const {
  if (memoryMB_) return *memoryMB_;
  if (auto kb = memTotalKB()) return static_cast<int>(*kb / 1024);
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // Zero tells the caller that the size could not be found.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, since the byte count can exceed a 32-bit long.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

LocalTime Device::localTime() const {
  if (clock_) return *clock_;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (!localtime_r(&now, &parts)) return LocalTime{};
  return LocalTime{parts.tm_hour, parts.tm_min};
}

void Device::openURL(const std::string& url) {
  opened_.push_back(url);
  if (opener_) {
    opener_(url);
  } else {
    Log::info("Open URL: " + url);
  }
}

}  // namespace lh
