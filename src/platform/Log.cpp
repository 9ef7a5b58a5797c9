/*
 * Sends each log line to the console, an optional file and the registered captures. The level
 * helpers funnel into write, which holds the sinks' mutex throughout, so lines from different
 * threads do not mix. A LogCapture registers itself when built and unregisters when destroyed,
 * while a second mutex guards its lines. Where both are held, the sinks' mutex is taken first;
 * keep that order to avoid deadlock.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace lh {
namespace {

// The log is the one process-wide facility: the SDK stand-ins write to it from
// their own threads, and the sanitizer reports need it before any engine exists.
struct LogSinks {
  std::mutex mutex;
  bool console = true;
  std::ofstream file;
  std::vector<LogCapture*> captures;
};

LogSinks& sinks() {
  // Built on first use, with thread-safe initialisation, so logging works even from another
  // static's constructor.
  static LogSinks s;
  return s;
}

}  // namespace

struct LogCapture::Impl {
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
};

std::string_view toString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

// The mutex is not recursive, so nothing called while it is held may log.
void Log::write(LogLevel level, std::string_view text) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.console) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    // The text need not end in a null, hence the explicit length; toString returns literals, which
    // do.
    std::fprintf(out, "[%s] %.*s\n", toString(level).data(), static_cast<int>(text.size()), text.data());
    std::fflush(out);
  }
  if (s.file.is_open()) {
    s.file << '[' << toString(level) << "] " << text << '\n';
    s.file.flush();
  }
  for (LogCapture* c : s.captures) c->add(level, text);
}

void Log::setFile(const std::string& path) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  // An open stream cannot be opened again, so the old file is closed first. Append mode keeps the
  // lines already in the new one.
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::setConsole(bool on) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  s.console = on;
}

LogCapture::LogCapture() : impl_(std::make_unique<Impl>()) {
  auto& s = sinks();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    // Taking the lock waits out a write in progress; after the erase no write can reach impl_,
    // which is freed only after this body.
    std::erase(s.captures, this);
  }
}

void LogCapture::add(LogLevel level, std::string_view text) {
  std::lock_guard lock(impl_->mutex);
  impl_->lines.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(impl_->mutex);
  // Returns a copy, so the caller can read it while other threads keep logging.
  return impl_->lines;
}

// The match is case-sensitive, and an empty fragment matches as soon as one line is recorded.
bool LogCapture::contains(std::string_view fragment) const {
  std::lock_guard lock(impl_->mutex);
  return std::any_of(impl_->lines.begin(), impl_->lines.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(impl_->mutex);
  return std::any_of(impl_->lines.begin(), impl_->lines.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

int LogCapture::count(LogLevel level) const {
  std::lock_guard lock(impl_->mutex);
  return static_cast<int>(std::count_if(impl_->lines.begin(), impl_->lines.end(),
                                        [&](const LogLine& l) { return l.level == level; }));
}

void LogCapture::clear() {
  std::lock_guard lock(impl_->mutex);
  impl_->lines.clear();
}

}  // namespace lh
