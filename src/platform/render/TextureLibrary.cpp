#include "platform/render/TextureLibrary.h"

#include <cmath>
#include <string>

#include "platform/render/MeshRenderer.h"

namespace lh {
namespace {

constexpr int kSize = 64;

TextureImage blank(TextureBlend blend) {
  TextureImage t;
  t.width = kSize;
  t.height = kSize;
  t.blend = blend;
  t.rgba.assign(static_cast<std::size_t>(kSize * kSize * 4), 0);
  return t;
}

void put(TextureImage& t, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  auto i = static_cast<std::size_t>((y * t.width + x) * 4);
  t.rgba[i] = r;
  t.rgba[i + 1] = g;
  t.rgba[i + 2] = b;
  t.rgba[i + 3] = a;
}

// An arrow pointing along +v: a shaft and a triangular head. Scrolling v makes
// it flow forwards.
TextureImage arrow() {
  TextureImage t = blank(TextureBlend::Cutout);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;  // -0.5..0.5
      float v = (static_cast<float>(y) + 0.5f) / kSize;
      bool head = v > 0.45f && v < 0.9f && std::abs(u) < (0.9f - v) * 0.9f;
      bool shaft = v >= 0.1f && v <= 0.46f && std::abs(u) < 0.12f;
      if (head || shaft) put(t, x, y, 255, 255, 255, 255);
    }
  }
  return t;
}

// The arrow turned a quarter to point along +u. Scrolling u makes it flow forwards.
TextureImage arrowAcross() {
  const TextureImage along = arrow();
  TextureImage t = blank(TextureBlend::Cutout);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const std::size_t from = (static_cast<std::size_t>(x) * kSize + static_cast<std::size_t>(kSize - 1 - y)) * 4;
      put(t, x, y, along.rgba[from], along.rgba[from + 1], along.rgba[from + 2], along.rgba[from + 3]);
    }
  }
  return t;
}

// One dash of the centre line per texture repeat, plus solid edge lines.
TextureImage laneMarks() {
  TextureImage t = blank(TextureBlend::Decal);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bool edge = x < 2 || x >= kSize - 2;
      bool centre = std::abs(x - kSize / 2) <= 1 && y < kSize / 2;
      if (edge || centre) put(t, x, y, 240, 240, 230, 255);
    }
  }
  return t;
}

TextureImage checker() {
  TextureImage t = blank(TextureBlend::Decal);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (((x / 16) + (y / 16)) % 2 == 0) put(t, x, y, 255, 255, 255, 255);
  return t;
}

// Diagonal warning stripes (barriers, start and finish lines).
TextureImage stripes() {
  TextureImage t = blank(TextureBlend::Decal);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (((x + y) / 16) % 2 == 0) put(t, x, y, 250, 250, 250, 255);
  return t;
}

}  // namespace

std::optional<TextureImage> generateTexture(std::string_view name) {
  if (name == textures::kArrow) return arrow();
  if (name == textures::kArrowAcross) return arrowAcross();
  if (name == textures::kLaneMarks) return laneMarks();
  if (name == textures::kChecker) return checker();
  if (name == textures::kStripes) return stripes();
  return std::nullopt;
}

}  // namespace lh
