// The guards of content JSON: size, depth, NUL bytes, keys given twice, and
// parse errors turned into "line L, column C: ..." lines.
#include "platform/content/ContentJson.h"

#include <algorithm>
#include <vector>

namespace lh::content {

namespace {

// Deep nesting is refused before parsing, so no parser or destructor ever
// recurses that far.
int maxBracketDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

void lineColumn(std::string_view text, std::size_t byte, int& line, int& column) {
  line = 1;
  column = 1;
  const std::size_t end = std::min(byte, text.size());
  for (std::size_t i = 0; i + 1 < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
}

}  // namespace

std::optional<Json> parseJson(const std::string& file, std::string_view text, ContentErrors& errors) {
  if (text.size() > kMaxFileBytes) {
    errors.push_back({file, "", "", "file too big (" + std::to_string(text.size()) + " bytes)"});
    return std::nullopt;
  }
  if (maxBracketDepth(text) > kMaxJsonDepth) {
    errors.push_back({file, "", "", "nested too deeply (more than " + std::to_string(kMaxJsonDepth) + " levels)"});
    return std::nullopt;
  }
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    int line = 0, column = 0;
    lineColumn(text, nul + 1, line, column);
    errors.push_back({file, "", "", "line " + std::to_string(line) + ", column " + std::to_string(column) +
                                        ": a NUL byte (content files are UTF-8 text)"});
    return std::nullopt;
  }
  try {
    // The parser keeps the last of two equal keys without a word; a second key is
    // nearly always a slip that silently drops the first value, so it is an error.
    std::vector<std::vector<std::string>> open;
    std::vector<std::string> duplicates;
    using Event = Json::parse_event_t;
    Json::parser_callback_t noteKeys = [&](int, Event event, Json& parsed) {
      if (event == Event::object_start) open.emplace_back();
      else if (event == Event::object_end && !open.empty()) open.pop_back();
      else if (event == Event::key && !open.empty()) {
        const std::string key = parsed.get<std::string>();
        auto& seen = open.back();
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) duplicates.push_back(key);
        else seen.push_back(key);
      }
      return true;
    };
    Json doc = Json::parse(text.begin(), text.end(), noteKeys, true, true);
    for (const std::string& key : duplicates)
      errors.push_back({file, "", key, "the key '" + key + "' appears twice in one object; the first value would be lost"});
    if (!duplicates.empty()) return std::nullopt;
    return doc;
  } catch (const Json::parse_error& e) {
    int line = 0, column = 0;
    lineColumn(text, e.byte, line, column);
    std::string what = e.what();
    const bool atEnd = e.byte >= text.size() || what.find("unexpected end of input") != std::string::npos;
    std::string msg = atEnd ? "the file ends too early (truncated?)" : "malformed JSON";
    // nlohmann's own text after "; " is the useful part.
    auto semi = what.find(": ");
    if (!atEnd && semi != std::string::npos) msg += ": " + what.substr(semi + 2);
    errors.push_back({file, "", "", "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + msg});
  } catch (const Json::exception& e) {
    std::string what = e.what();
    auto pos = what.find("] ");
    errors.push_back({file, "", "", "malformed JSON: " + (pos == std::string::npos ? what : what.substr(pos + 2))});
  }
  return std::nullopt;
}

std::string jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "int";
    case Json::value_t::number_float: return "float";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    default: return "value";
  }
}

std::string shortDump(const Json& j) {
  std::string s;
  try {
    s = j.dump();
  } catch (const Json::exception&) {
    s = "(unprintable)";
  }
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

}  // namespace lh::content
