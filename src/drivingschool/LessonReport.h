#pragma once
// Every verdict of a lesson run, in order: which rule, where, the outcome and
// the coins it paid or took. The lesson's clear and game-over dialogs show it,
// so a learner sees why coins were taken.
#include <string>
#include <vector>

namespace lh::ds {

struct Judgment {
  std::string rule;
  std::string where;
  bool followed = false;
  int coins = 0;
};

class LessonReport {
 public:
  void add(Judgment j) { entries_.push_back(std::move(j)); }
  void clear() { entries_.clear(); }
  const std::vector<Judgment>& entries() const { return entries_; }
  int followedCount() const;
  int brokenCount() const;
  // Coins won minus coins taken.
  int balance() const;
  // One heading line, then one line per verdict.
  std::vector<std::string> lines() const;
  std::string text() const;

 private:
  std::vector<Judgment> entries_;
};

}  // namespace lh::ds
