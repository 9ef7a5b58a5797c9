/*
 * Derives counts, a coin balance and readable text from the stored verdicts. Nothing is cached, so
 * each call reflects the entries as they are at that moment.
 */
#include "drivingschool/LessonReport.h"

namespace lh::ds {

namespace {

// Only the plus needs adding, since to_string writes the minus itself: 50 gives "+50", 0 gives
// "+0", -20 gives "-20".
std::string signedCoins(int n) { return (n >= 0 ? "+" : "") + std::to_string(n); }

}  // namespace

int LessonReport::followedCount() const {
  int n = 0;
  for (const Judgment& j : entries_) n += j.followed ? 1 : 0;
  return n;
}

int LessonReport::brokenCount() const { return static_cast<int>(entries_.size()) - followedCount(); }

// Coins are stored as an amount and followed decides the sign: 100 followed and 30 broken give 70.
int LessonReport::balance() const {
  int sum = 0;
  for (const Judgment& j : entries_) sum += j.followed ? j.coins : -j.coins;
  return sum;
}

std::vector<std::string> LessonReport::lines() const {
  std::vector<std::string> out;
  if (entries_.empty()) {
    out.push_back("No rule was judged in this lesson.");
    return out;
  }
  out.push_back("Rules followed: " + std::to_string(followedCount()) + "   broken: " + std::to_string(brokenCount()) +
                "   coins: " + signedCoins(balance()));
  for (const Judgment& j : entries_) {
    // Both words are padded to ten characters, so the rule names start in the same column.
    out.push_back(std::string(j.followed ? "Followed  " : "Broken    ") + j.rule + " at " + j.where + "  " +
                  signedCoins(j.followed ? j.coins : -j.coins));
  }
  return out;
}

std::string LessonReport::text() const {
  std::string s;
  for (const std::string& line : lines()) {
    if (!s.empty()) s += "\n";
    s += line;
  }
  return s;
}

}  // namespace lh::ds
