#pragma once
// The JSON of content files, with the guards every file passes before anything
// is built from it: a size limit, a depth limit checked before parsing (so no
// parser or destructor ever recurses that far), no NUL bytes, and no key given
// twice in one object. Parse errors name the line and column.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/ContentLoader.h"

namespace lh::content {

// Keys keep the order they are written in, so errors come out in file order.
using Json = nlohmann::ordered_json;

inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
inline constexpr int kMaxJsonDepth = 64;

// The parsed file, or nothing with every error found added to errors.
std::optional<Json> parseJson(const std::string& file, std::string_view text, ContentErrors& errors);

// "int", "string", "array", ... as errors name a value's type.
std::string jsonTypeName(const Json& j);
// The value as written, cut to 40 characters for an error line.
std::string shortDump(const Json& j);

}  // namespace lh::content
