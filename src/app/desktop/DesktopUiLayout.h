#pragma once
// The arithmetic of drawing UI controls, apart from the drawing, so tests
// need no window: where a scroll bar's handle sits, and how a label fits its
// box (whole words per line, a smaller font rather than a broken word).
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiSystem.h"

namespace lh::desktop {

// A scroll bar's handle covers `size` of the track, placed by `value`: 0 at
// the track's start, 1 at its end. The game fills gauges (loading and
// progress bars) this way, by size at value 0, so a handle of size 1 is a
// full bar, not an empty one.
inline UiRect scrollHandle(const UiRect& track, float value, float size, SliderDirection d) {
  size = std::clamp(size, 0.0f, 1.0f);
  const float start = std::clamp(value, 0.0f, 1.0f) * (1.0f - size);
  UiRect r = track;
  switch (d) {
    case SliderDirection::LeftToRight:
      r.x = track.x + start * track.width;
      r.width = size * track.width;
      break;
    case SliderDirection::RightToLeft:
      r.width = size * track.width;
      r.x = track.x + track.width - (start + size) * track.width;
      break;
    case SliderDirection::BottomToTop:
      r.height = size * track.height;
      r.y = track.y + track.height - (start + size) * track.height;
      break;
    case SliderDirection::TopToBottom:
      r.y = track.y + start * track.height;
      r.height = size * track.height;
      break;
  }
  return r;
}

// A scroll bar the player drags, with nothing to scroll, is left out; a
// gauge (not interactable) is drawn at every size.
inline bool drawsScrollbar(bool interactable, float size) { return !interactable || size < 0.999f; }

struct TextLayout {
  float fontSize = 0.0f;
  std::vector<std::string> lines;
};

// Lays a label out in a box: lines break between words only; when the widest
// word (or, for one line, the whole label) is wider than the box, or the
// lines are taller than it, the font shrinks, down to `minSize`.
// `measure(text, size)` gives a text's width at a font size.
inline TextLayout fitText(std::string_view text, float width, float height, float size, float minSize,
                          const std::function<float(std::string_view, float)>& measure) {
  std::vector<std::string_view> words;
  std::vector<bool> breakAfter;  // an explicit newline follows the word
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
    if (j > i) {
      words.push_back(text.substr(i, j - i));
      breakAfter.push_back(j < text.size() && text[j] == '\n');
    } else if (j < text.size() && text[j] == '\n' && !breakAfter.empty()) {
      breakAfter.back() = true;
    }
    i = j < text.size() && text[j] == '\n' ? j + 1 : j;
  }
  TextLayout out;
  if (words.empty()) return out;
  const float lineHeight = 1.15f;
  for (float s = size;; s = std::max(minSize, s * 0.9f)) {
    out.fontSize = s;
    out.lines.clear();
    bool fits = true;
    std::string line;
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (measure(words[w], s) > width) fits = false;
      std::string next = line.empty() ? std::string(words[w]) : line + " " + std::string(words[w]);
      if (!line.empty() && measure(next, s) > width) {
        out.lines.push_back(line);
        line = std::string(words[w]);
      } else {
        line = std::move(next);
      }
      if (breakAfter[w]) {
        out.lines.push_back(line);
        line.clear();
      }
    }
    if (!line.empty()) out.lines.push_back(line);
    if (static_cast<float>(out.lines.size()) * s * lineHeight > height * 1.05f && out.lines.size() > 1) fits = false;
    if (fits || s <= minSize) return out;
  }
}

}  // namespace lh::desktop
