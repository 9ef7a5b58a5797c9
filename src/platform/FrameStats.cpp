/*
 * Condenses the recorded frames into median, 99th percentile and worst, and prints them as a
 * table. Each summary copies one number per frame into a fresh vector and sorts that copy, so the
 * recorded frames keep their order. With no frames recorded, the figures are all zero.
 */
#include "platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

namespace lh {

namespace {

FrameStats::Summary summarize(std::vector<double> v) {
  FrameStats::Summary s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  // Nearest rank: the smallest value at or above the given share of frames.
  auto rank = [&](double q) {
    const auto n = static_cast<double>(v.size());
    // With 10 frames, p50 takes index ceil(5.0) - 1 = 4 and p99 takes ceil(9.9) - 1 = 9, the worst
    // one; below 100 frames p99 equals max.
    const auto i = static_cast<std::size_t>(std::max(0.0, std::ceil(q * n) - 1.0));
    return v[std::min(i, v.size() - 1)];
  };
  s.p50 = rank(0.50);
  s.p99 = rank(0.99);
  s.max = v.back();
  return s;
}

}  // namespace

FrameStats::Summary FrameStats::summary(double FrameTimes::*part) const {
  std::vector<double> v;
  v.reserve(frames_.size());
  for (const FrameTimes& f : frames_) v.push_back(f.*part);
  return summarize(std::move(v));
}

FrameStats::Summary FrameStats::summaryOfLogicAndPhysics() const {
  std::vector<double> v;
  v.reserve(frames_.size());
  // Added per frame before ranking, since percentiles do not add up: frames of 1 + 5 and 5 + 1
  // have a worst sum of 6, not 10.
  for (const FrameTimes& f : frames_) v.push_back(f.logic + f.physics);
  return summarize(std::move(v));
}

void FrameStats::print(std::ostream& out, bool withDrawing) const {
  // fixed and setprecision stay set on a stream, so the caller's settings are put back at the end.
  const auto flags = out.flags();
  const auto precision = out.precision();
  out << "frame stats: " << frames_.size() << " frames, milliseconds p50 / p99 / max\n" << std::fixed << std::setprecision(3);
  auto line = [&](const char* name, const Summary& s) {
    out << "  " << std::left << std::setw(18) << name << std::right << s.p50 * 1e3 << " / " << s.p99 * 1e3 << " / "
        << s.max * 1e3 << "\n";
  };
  line("logic", summary(&FrameTimes::logic));
  line("physics", summary(&FrameTimes::physics));
  line("logic + physics", summaryOfLogicAndPhysics());
  line("saving", summary(&FrameTimes::saving));
  if (withDrawing) line("drawing", summary(&FrameTimes::drawing));
  out.flags(flags);
  out.precision(precision);
}

}  // namespace lh
