#pragma once
// The textures renderers can name, generated rather than loaded so that the
// game needs no image files.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lh {

enum class TextureBlend {
  // Texel colour times the material colour; texels with alpha below one half
  // are cut out (an arrow on a see-through plane).
  Cutout,
  // The texel painted over the material colour by its alpha (white lane
  // marks on a road of the material's colour).
  Decal,
};

struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // row 0 at v = 0
  TextureBlend blend = TextureBlend::Decal;

  std::uint8_t alphaAt(int x, int y) const {
    return rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)];
  }
};

// Empty for a name no generator knows.
std::optional<TextureImage> generateTexture(std::string_view name);

}  // namespace lh
