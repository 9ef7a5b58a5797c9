#pragma once
// Pending timers on a hashed wheel: slots of 1/64 s of game time, 1024 of
// them (16 s round); a timer further ahead shares a slot with nearer ones and
// is passed over until its round comes. Adding is a push onto a slot; a frame
// looks only at the slots the clock moved over (and skips those holding only
// later rounds), so its cost follows the number of timers coming due, not the
// number pending.
//
// Entry needs a `double due`; what counts as due beyond the time is the
// caller's `ready` test (a timer begun this frame waits for the next one).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace lh {

template <class Entry>
class TimerWheel {
 public:
  static constexpr int kSlots = 1024;
  static constexpr double kSlotsPerSecond = 64.0;

  TimerWheel() : slots_(kSlots), slotEarliest_(kSlots, kNever) {}

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  void push(const Entry& e) {
    const std::int64_t k = std::max(key(e.due), scanFrom_);
    const auto s = slot(k);
    slots_[s].push_back(e);
    slotEarliest_[s] = std::min(slotEarliest_[s], e.due);
    ++size_;
  }

  // Appends to `out`, in no particular order, every entry due by `limit` that
  // `ready` accepts and `drop` does not; dropped ones are removed too.
  template <class Ready, class Drop>
  void takeDue(double limit, Ready&& ready, Drop&& drop, std::vector<Entry>& out) {
    if (size_ == 0) return;
    const std::int64_t now = std::max(key(limit), scanFrom_);
    const std::int64_t first = now - scanFrom_ >= kSlots ? now - kSlots + 1 : scanFrom_;
    scanFrom_ = now;
    for (std::int64_t k = first; k <= now; ++k) {
      const auto s = slot(k);
      if (slots_[s].empty()) continue;
      const std::int64_t soonest = key(slotEarliest_[s]);
      if (soonest > now || (k == now && slotEarliest_[s] > limit)) continue;  // later rounds only
      scan(s, now, limit, ready, drop, out);
    }
  }

  template <class Fn>
  void forEach(Fn&& fn) {
    for (auto& v : slots_)
      for (Entry& e : v) fn(e);
  }
  template <class Fn>
  void forEach(Fn&& fn) const {
    for (const auto& v : slots_)
      for (const Entry& e : v) fn(e);
  }

  template <class Pred>
  void eraseIf(Pred&& pred) {
    for (std::size_t s = 0; s < slots_.size(); ++s) {
      size_ -= std::erase_if(slots_[s], pred);
      slotEarliest_[s] = kNever;
      for (const Entry& e : slots_[s]) slotEarliest_[s] = std::min(slotEarliest_[s], e.due);
    }
  }

  void clear() {
    for (auto& v : slots_) v.clear();
    std::fill(slotEarliest_.begin(), slotEarliest_.end(), kNever);
    size_ = 0;
  }

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  static constexpr double kFarKey = 1.0e15;  // keys stay exact integers below this

  static std::int64_t key(double due) {
    const double k = std::floor(due * kSlotsPerSecond);
    if (!(k < kFarKey)) return static_cast<std::int64_t>(kFarKey);
    return k < 0.0 ? 0 : static_cast<std::int64_t>(k);
  }
  static std::size_t slot(std::int64_t k) { return static_cast<std::size_t>(k & (kSlots - 1)); }

  template <class Ready, class Drop>
  void scan(std::size_t s, std::int64_t now, double limit, Ready& ready, Drop& drop, std::vector<Entry>& out) {
    std::vector<Entry>& v = slots_[s];
    const std::size_t here = slot(now);
    // Entries left behind whose round has come (not yet due, or not ready)
    // move to the slot of the present so the next frame sees them again.
    std::vector<Entry>& carry = carry_;
    carry.clear();
    double earliest = kNever;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      Entry& e = v[i];
      if (drop(e)) {
        --size_;
        continue;
      }
      if (e.due <= limit && ready(e)) {
        out.push_back(std::move(e));
        --size_;
        continue;
      }
      if (s != here && key(e.due) <= now) {
        carry.push_back(std::move(e));
        continue;
      }
      earliest = std::min(earliest, e.due);
      if (kept != i) v[kept] = std::move(e);
      ++kept;
    }
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(kept), v.end());
    slotEarliest_[s] = earliest;
    for (Entry& e : carry) {
      slotEarliest_[here] = std::min(slotEarliest_[here], e.due);
      slots_[here].push_back(std::move(e));
    }
  }

  std::vector<std::vector<Entry>> slots_;
  std::vector<double> slotEarliest_;  // per slot, the soonest due time in it
  std::vector<Entry> carry_;
  std::int64_t scanFrom_ = 0;  // the slot key of the last look; earlier keys are all behind
  std::size_t size_ = 0;
};

}  // namespace lh
