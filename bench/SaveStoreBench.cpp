// The save store's cost per frame: the game sets its per-frame values (sliders, hand-offs)
// every frame whether or not they changed, then the engine hands the frame to the writer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SaveStore.h"

namespace lh {
namespace {

namespace fs = std::filesystem;

constexpr int kUnchanged = 100;
constexpr int kChanged = 10;

class StoreOnDisk {
 public:
  StoreOnDisk() {
    std::string pattern = (fs::temp_directory_path() / "lh-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    dir_ = pattern;
    store_ = std::make_unique<SaveStore>((dir_ / "save.db").string());
    for (int i = 0; i < kUnchanged + kChanged; ++i) keys_.push_back("key" + std::to_string(i));
    for (int i = 0; i < kUnchanged + kChanged; ++i) setUnchanged(i);
    store_->commitFrame();
  }
  ~StoreOnDisk() {
    store_.reset();
    fs::remove_all(dir_);
  }

  SaveStore& store() { return *store_; }
  std::string path() const { return (dir_ / "save.db").string(); }
  const std::string& key(int i) const { return keys_[static_cast<std::size_t>(i)]; }

  // A third of the values each of int, float and string, as in the saved-data tables.
  void setUnchanged(int i) {
    switch (i % 3) {
      case 0: store_->setInt(key(i), i); break;
      case 1: store_->setFloat(key(i), static_cast<float>(i) * 0.25f); break;
      default: store_->setString(key(i), "Unlocked"); break;
    }
  }

 private:
  fs::path dir_;
  std::unique_ptr<SaveStore> store_;
  std::vector<std::string> keys_;
};

void reportPercentiles(benchmark::State& state, std::vector<double>& took) {
  std::sort(took.begin(), took.end());
  auto at = [&](double q) { return took.empty() ? 0.0 : took[static_cast<std::size_t>(q * static_cast<double>(took.size() - 1))]; };
  state.counters["p99_us"] = at(0.99);
  state.counters["p99.9_us"] = at(0.999);
  state.counters["max_us"] = took.empty() ? 0.0 : took.back();
}

// A frame's cost is what matters, not the average: the writer thread must keep every
// frame short, including those in which the disk is busy. Reported as percentiles.
void BM_SaveStoreFrameTenChanged(benchmark::State& state) {
  Log::setConsole(false);
  StoreOnDisk disk;
  int frame = 0;
  std::vector<double> took;
  took.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ++frame;
    for (int i = 0; i < kUnchanged; ++i) disk.setUnchanged(i);
    for (int i = kUnchanged; i < kUnchanged + kChanged; ++i) {
      if (i % 2 == 0) {
        disk.store().setInt(disk.key(i), frame + i);
      } else {
        disk.store().setFloat(disk.key(i), static_cast<float>(frame) * 0.001f + static_cast<float>(i));
      }
    }
    disk.store().commitFrame();
    took.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  // The frames were really written: the last one is in the file.
  if (!disk.store().flush()) state.SkipWithError("the writer did not catch up");
  const int last = kUnchanged + kChanged - 2;
  if (SaveStore(disk.path()).getInt(disk.key(last)) != frame + last) state.SkipWithError("the last frame is not in the file");
  reportPercentiles(state, took);
}
BENCHMARK(BM_SaveStoreFrameTenChanged)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// The baseline: the same sets, none a change, so nothing is handed over. Its tail is
// what the machine itself adds (being scheduled out), against which the one above reads.
void BM_SaveStoreFrameNothingChanged(benchmark::State& state) {
  Log::setConsole(false);
  StoreOnDisk disk;
  std::vector<double> took;
  took.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kUnchanged + kChanged; ++i) disk.setUnchanged(i);
    disk.store().commitFrame();
    took.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (disk.store().pendingWrites() != 0) state.SkipWithError("a frame left a change behind");
  reportPercentiles(state, took);
}
BENCHMARK(BM_SaveStoreFrameNothingChanged)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace lh
