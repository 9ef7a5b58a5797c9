#pragma once
// The JSON of content files, with the guards every file passes before anything
// is built from it: a size limit, a depth limit checked before parsing (so no
// parser or destructor ever recurses that far), no NUL bytes, and no key given
// twice in one object. Parse errors name the line and column.
//
// A scene's or template's text is read by a fast parser into a compact
// document; `Json` is a view of one value in it, valid while the document
// lives. Comments (// and /* */) are allowed, as in hand-edited files.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

#include "platform/content/ContentLoader.h"

namespace lh::content {

inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
inline constexpr int kMaxJsonDepth = 64;

class Json {
 public:
  explicit Json(simdjson::dom::element e) : e_(e) {}

  bool is_null() const { return e_.type() == simdjson::dom::element_type::NULL_VALUE; }
  bool is_boolean() const { return e_.type() == simdjson::dom::element_type::BOOL; }
  bool is_string() const { return e_.type() == simdjson::dom::element_type::STRING; }
  bool is_array() const { return e_.type() == simdjson::dom::element_type::ARRAY; }
  bool is_object() const { return e_.type() == simdjson::dom::element_type::OBJECT; }
  bool is_number() const { return is_number_integer() || is_number_float(); }
  // Whole numbers as written, without a fraction or exponent.
  bool is_number_integer() const {
    return e_.type() == simdjson::dom::element_type::INT64 || e_.type() == simdjson::dom::element_type::UINT64;
  }
  // Whole numbers beyond the signed 64-bit range.
  bool is_number_unsigned() const { return e_.type() == simdjson::dom::element_type::UINT64; }
  bool is_number_float() const { return e_.type() == simdjson::dom::element_type::DOUBLE; }

  bool boolean() const { return e_.get_bool().value_unsafe(); }
  std::string_view view() const { return e_.get_string().value_unsafe(); }
  std::string str() const { return std::string(view()); }
  std::int64_t int64() const { return e_.get_int64().value_unsafe(); }
  std::uint64_t uint64() const { return e_.get_uint64().value_unsafe(); }
  // Any number as a double.
  double number() const;

  // Elements of an array or members of an object; 0 for anything else.
  std::size_t size() const;

  // The member of an object with that key.
  std::optional<Json> find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key).has_value(); }

  // for (Json e : j.elements()) over an array (nothing for anything else).
  class Elements;
  Elements elements() const;
  // for (auto [key, value] : j.members()) over an object, in the order written.
  struct Member;
  class Members;
  Members members() const;

  simdjson::dom::element element() const { return e_; }

 private:
  simdjson::dom::element e_;
};

class Json::Elements {
 public:
  explicit Elements(std::optional<simdjson::dom::array> a) : a_(a) {}
  struct Iterator {
    simdjson::dom::array::iterator it;
    Json operator*() const { return Json(*it); }
    Iterator& operator++() {
      ++it;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return it != o.it; }
  };
  Iterator begin() const { return a_ ? Iterator{a_->begin()} : Iterator{}; }
  Iterator end() const { return a_ ? Iterator{a_->end()} : Iterator{}; }

 private:
  std::optional<simdjson::dom::array> a_;
};

struct Json::Member {
  std::string_view key;
  Json value;
};
class Json::Members {
 public:
  explicit Members(std::optional<simdjson::dom::object> o) : o_(o) {}
  struct Iterator {
    simdjson::dom::object::iterator it;
    Member operator*() const { return {it.key(), Json(it.value())}; }
    Iterator& operator++() {
      ++it;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return it != o.it; }
  };
  Iterator begin() const { return o_ ? Iterator{o_->begin()} : Iterator{}; }
  Iterator end() const { return o_ ? Iterator{o_->end()} : Iterator{}; }

 private:
  std::optional<simdjson::dom::object> o_;
};

// A parsed file. Views into it stay valid while it lives, wherever it is moved.
class JsonDocument {
 public:
  JsonDocument() : doc_(std::make_unique<simdjson::dom::document>()) {}
  Json root() const { return Json(doc_->root()); }
  simdjson::dom::document& document() { return *doc_; }

 private:
  std::unique_ptr<simdjson::dom::document> doc_;
};

// The parsed file, or nothing with every error found added to errors.
std::optional<JsonDocument> parseJson(const std::string& file, std::string_view text, ContentErrors& errors);
// A single value written as JSON text (as scenarios write field values), with
// no guards; nothing when it is not JSON.
std::optional<JsonDocument> parseJsonValue(std::string_view text);
// A JSON string holding the text.
JsonDocument jsonString(std::string_view text);

// "int", "string", "array", ... as errors name a value's type.
std::string jsonTypeName(const Json& j);
// The value as written, cut to 40 characters for an error line.
std::string shortDump(const Json& j);

}  // namespace lh::content
