// The guards of content JSON: size, depth, NUL bytes, keys given twice, and
// parse errors turned into "line L, column C: ..." lines.
//
// Files are read by simdjson. Anything it refuses is read again by the
// careful parser (nlohmann), which names the place and the mistake; a file
// the careful parser takes but simdjson does not (a whole number beyond 64
// bits, say) is written out again by it in plain form and then read.
#include "platform/content/ContentJson.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

namespace lh::content {

namespace {

using Careful = nlohmann::ordered_json;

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

std::optional<Careful> parseCarefully(const std::string& file, std::string_view text, ContentErrors& errors) {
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
    using Event = Careful::parse_event_t;
    Careful::parser_callback_t noteKeys = [&](int, Event event, Careful& parsed) {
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
    Careful doc = Careful::parse(text.begin(), text.end(), noteKeys, true, true);
    for (const std::string& key : duplicates)
      errors.push_back({file, "", key, "the key '" + key + "' appears twice in one object; the first value would be lost"});
    if (!duplicates.empty()) return std::nullopt;
    return doc;
  } catch (const Careful::parse_error& e) {
    int line = 0, column = 0;
    lineColumn(text, e.byte, line, column);
    std::string what = e.what();
    const bool atEnd = e.byte >= text.size() || what.find("unexpected end of input") != std::string::npos;
    std::string msg = atEnd ? "the file ends too early (truncated?)" : "malformed JSON";
    // nlohmann's own text after "; " is the useful part.
    auto semi = what.find(": ");
    if (!atEnd && semi != std::string::npos) msg += ": " + what.substr(semi + 2);
    errors.push_back({file, "", "", "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + msg});
  } catch (const Careful::exception& e) {
    std::string what = e.what();
    auto pos = what.find("] ");
    errors.push_back({file, "", "", "malformed JSON: " + (pos == std::string::npos ? what : what.substr(pos + 2))});
  }
  return std::nullopt;
}

// Comments become spaces, so the fast parser reads what the careful one
// would and every byte keeps its line and column. An unterminated block
// comment is left for the careful parser to report. Most bytes are neither
// a quote, a backslash nor a slash: a table lets the scan step over them
// without the state machine's branches (scenes run to hundreds of kilobytes).
void blankComments(char* text, std::size_t size) {
  static constexpr auto kMarks = [] {
    std::array<bool, 256> marks{};
    marks[static_cast<unsigned char>('"')] = true;
    marks[static_cast<unsigned char>('\\')] = true;
    marks[static_cast<unsigned char>('/')] = true;
    return marks;
  }();
  const auto plain = [&](std::size_t i) { return !kMarks[static_cast<unsigned char>(text[i])]; };
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < size; ++i) {
    if (!escaped) {
      while (i < size && plain(i)) ++i;
      if (i == size) return;
    }
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '/' && i + 1 < size && text[i + 1] == '/') {
      while (i < size && text[i] != '\n') text[i++] = ' ';
    } else if (c == '/' && i + 1 < size && text[i + 1] == '*') {
      const char* end = static_cast<const char*>(std::memchr(text + i + 2, '*', size - i - 2));
      while (end && (end + 1 >= text + size || end[1] != '/'))
        end = static_cast<const char*>(std::memchr(end + 1, '*', static_cast<std::size_t>(text + size - end - 1)));
      if (!end) return;
      const std::size_t stop = static_cast<std::size_t>(end - text) + 2;
      for (; i < stop; ++i)
        if (text[i] != '\n') text[i] = ' ';
      --i;
    }
  }
}

bool parseFast(std::string_view text, JsonDocument& out) {
  simdjson::padded_string padded(text);
  blankComments(padded.data(), padded.size());
  simdjson::dom::parser parser;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(padded.data());
  return parser.parse_into_document(out.document(), bytes, padded.size(), false).error() == simdjson::SUCCESS;
}

bool isContainer(simdjson::dom::element e) {
  const simdjson::dom::element_type t = e.type();
  return t == simdjson::dom::element_type::ARRAY || t == simdjson::dom::element_type::OBJECT;
}

// Every key given twice in one object, in the order the file gives them;
// false when the document nests deeper than content may.
bool findDuplicateKeys(simdjson::dom::element e, int depth, std::vector<std::string>& duplicates) {
  using Type = simdjson::dom::element_type;
  if (e.type() == Type::ARRAY) {
    if (depth >= kMaxJsonDepth) return false;
    const simdjson::dom::array array = e.get_array().value_unsafe();
    // Long runs of numbers (points, keys, colours) hold no keys: only
    // containers are looked into.
    for (simdjson::dom::element child : array)
      if (isContainer(child) && !findDuplicateKeys(child, depth + 1, duplicates)) return false;
  } else if (e.type() == Type::OBJECT) {
    if (depth >= kMaxJsonDepth) return false;
    // Objects hold a handful of keys: a linear look-back is the cheapest check.
    constexpr std::size_t kInline = 32;
    std::string_view inlineSeen[kInline];
    std::vector<std::string_view> moreSeen;
    std::size_t count = 0;
    const simdjson::dom::object object = e.get_object().value_unsafe();
    for (auto [key, child] : object) {
      const std::string_view* first = inlineSeen;
      const std::string_view* last = inlineSeen + std::min(count, kInline);
      const bool seen = std::find(first, last, key) != last ||
                        std::find(moreSeen.begin(), moreSeen.end(), key) != moreSeen.end();
      if (seen) {
        duplicates.emplace_back(key);
      } else {
        if (count < kInline) inlineSeen[count] = key;
        else moreSeen.push_back(key);
        ++count;
      }
      if (isContainer(child) && !findDuplicateKeys(child, depth + 1, duplicates)) return false;
    }
  }
  return true;
}

Careful toCareful(const Json& j) {
  if (j.is_null()) return nullptr;
  if (j.is_boolean()) return j.boolean();
  if (j.is_string()) return j.str();
  if (j.is_number_unsigned()) return j.uint64();
  if (j.is_number_integer()) return j.int64();
  if (j.is_number_float()) return j.number();
  if (j.is_array()) {
    Careful a = Careful::array();
    for (Json e : j.elements()) a.push_back(toCareful(e));
    return a;
  }
  Careful o = Careful::object();
  for (auto [key, value] : j.members()) o[std::string(key)] = toCareful(value);
  return o;
}

}  // namespace

double Json::number() const {
  switch (e_.type()) {
    case simdjson::dom::element_type::INT64: return static_cast<double>(int64());
    case simdjson::dom::element_type::UINT64: return static_cast<double>(uint64());
    case simdjson::dom::element_type::DOUBLE: return e_.get_double().value_unsafe();
    default: return 0.0;
  }
}

std::size_t Json::size() const {
  if (is_array()) return e_.get_array().value_unsafe().size();
  if (is_object()) return e_.get_object().value_unsafe().size();
  return 0;
}

std::optional<Json> Json::find(std::string_view key) const {
  if (!is_object()) return std::nullopt;
  for (auto [k, v] : members())
    if (k == key) return v;
  return std::nullopt;
}

Json::Elements Json::elements() const {
  return Elements(is_array() ? std::optional(e_.get_array().value_unsafe()) : std::nullopt);
}

Json::Members Json::members() const {
  return Members(is_object() ? std::optional(e_.get_object().value_unsafe()) : std::nullopt);
}

std::optional<JsonDocument> parseJson(const std::string& file, std::string_view text, ContentErrors& errors) {
  if (text.size() > kMaxFileBytes) {
    errors.push_back({file, "", "", "file too big (" + std::to_string(text.size()) + " bytes)"});
    return std::nullopt;
  }
  // A file with a NUL byte, nested too deeply or malformed is refused by
  // the careful path, which says why and where.
  if (text.find('\0') == std::string_view::npos) {
    JsonDocument doc;
    std::vector<std::string> duplicates;
    if (parseFast(text, doc) && findDuplicateKeys(doc.root().element(), 0, duplicates)) {
      // The careful parser would keep only the last of two equal keys; a second
      // key is nearly always a slip that silently drops the first value.
      for (const std::string& key : duplicates)
        errors.push_back({file, "", key, "the key '" + key + "' appears twice in one object; the first value would be lost"});
      if (!duplicates.empty()) return std::nullopt;
      return doc;
    }
  }
  std::optional<Careful> careful = parseCarefully(file, text, errors);
  if (!careful) return std::nullopt;
  JsonDocument doc;
  if (!parseFast(careful->dump(), doc)) {
    errors.push_back({file, "", "", "malformed JSON"});
    return std::nullopt;
  }
  return doc;
}

std::optional<JsonDocument> parseJsonValue(std::string_view text) {
  JsonDocument doc;
  if (parseFast(text, doc)) return doc;
  Careful careful;
  try {
    careful = Careful::parse(text.begin(), text.end());
  } catch (const Careful::exception&) {
    return std::nullopt;
  }
  if (!parseFast(careful.dump(), doc)) return std::nullopt;
  return doc;
}

JsonDocument jsonString(std::string_view text) {
  JsonDocument doc;
  parseFast(Careful(std::string(text)).dump(), doc);
  return doc;
}

std::string jsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "bool";
  if (j.is_number_integer()) return "int";
  if (j.is_number_float()) return "float";
  if (j.is_string()) return "string";
  if (j.is_array()) return "array";
  if (j.is_object()) return "object";
  return "value";
}

std::string shortDump(const Json& j) {
  std::string s;
  try {
    s = toCareful(j).dump();
  } catch (const Careful::exception&) {
    s = "(unprintable)";
  }
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

}  // namespace lh::content
