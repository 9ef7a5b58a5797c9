#pragma once
// The platform log: info, warning and error lines to the console and a log
// file. Tests capture it with a LogCapture.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lh {

enum class LogLevel { Info, Warning, Error };

std::string_view toString(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  // Mirrors every line into this file as well (empty path: stop).
  static void setFile(const std::string& path);
  // Console output off, e.g. for a quiet test run. Captures still see lines.
  static void setConsole(bool on);
};

// While alive, records every line written to the log (on any thread).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  bool contains(std::string_view fragment) const;
  bool contains(LogLevel level, std::string_view fragment) const;
  int count(LogLevel level) const;
  void clear();

 private:
  friend class Log;
  void add(LogLevel level, std::string_view text);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lh
