#pragma once
// Which ints name a member of an enumeration, found at compile time from the
// compiler's own spelling of a template argument: a named value prints as its
// name ("MeshShape::Box"), any other as a cast ("(MeshShape)7"). Content sets enum
// fields as ints; this is how a number that names no member is refused at load
// instead of reaching a switch or a lookup that has no case for it.
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace lh {
namespace detail {

// Every enum of the game is small; members outside this range would not be recognised.
inline constexpr int kEnumProbeLow = -16;
inline constexpr int kEnumProbeHigh = 127;

template <auto V>
constexpr bool enumValueNamed() {
  constexpr std::string_view f = __PRETTY_FUNCTION__;
  constexpr auto at = f.rfind("V = ");
  static_assert(at != std::string_view::npos, "unknown spelling of a template argument");
  return f[at + 4] != '(' && (f[at + 4] < '0' || f[at + 4] > '9') && f[at + 4] != '-';
}

template <class E, int... I>
constexpr std::array<bool, sizeof...(I)> namedValues(std::integer_sequence<int, I...>) {
  return {enumValueNamed<static_cast<E>(I + kEnumProbeLow)>()...};
}

template <class E>
inline constexpr auto kNamedValues =
    namedValues<E>(std::make_integer_sequence<int, kEnumProbeHigh - kEnumProbeLow + 1>{});

}  // namespace detail

template <class E>
  requires std::is_enum_v<E>
constexpr bool isEnumValue(int v) {
  if (v < detail::kEnumProbeLow || v > detail::kEnumProbeHigh) return false;
  return detail::kNamedValues<E>[static_cast<std::size_t>(v - detail::kEnumProbeLow)];
}

// The members' numbers, for messages: "0, 1, 2" or "0..7".
template <class E>
  requires std::is_enum_v<E>
std::string enumValuesText() {
  std::string out;
  int runStart = 0, previous = 0;
  bool inRun = false;
  auto close = [&] {
    if (!inRun) return;
    if (!out.empty()) out += ", ";
    out += std::to_string(runStart);
    if (previous > runStart) out += (previous == runStart + 1 ? ", " : "..") + std::to_string(previous);
  };
  for (int v = detail::kEnumProbeLow; v <= detail::kEnumProbeHigh; ++v) {
    if (!isEnumValue<E>(v)) continue;
    if (inRun && v == previous + 1) {
      previous = v;
      continue;
    }
    close();
    runStart = previous = v;
    inRun = true;
  }
  close();
  return out;
}

}  // namespace lh
