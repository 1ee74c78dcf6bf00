#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qelora::sandbox {

// An 8-bit RGB image, rows top to bottom, three bytes per pixel.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The image as a PNG file. The pixel data goes into uncompressed deflate
// blocks: the files stay small for the little pictures this is meant for.
std::string encodePng(const RgbImage &image);

}  // namespace qelora::sandbox
