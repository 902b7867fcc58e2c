#pragma once

#include <cstdint>

namespace ui {

// A 24-bit colour as the windows name it: RGB(r, g, b), or a colour value r + 256 g + 65536 b.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Color&) const = default;
  constexpr std::uint32_t value() const { return r + 256u * g + 65536u * b; }
};

constexpr Color RGB(int r, int g, int b) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

constexpr Color colorValue(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
          static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

// Colour value 1: red component 1, practically black. Axes and marks are drawn in it.
inline constexpr Color kValue1 = colorValue(1);
inline constexpr Color kWhite = RGB(255, 255, 255);
inline constexpr Color kBlack = RGB(0, 0, 0);

}  // namespace ui
