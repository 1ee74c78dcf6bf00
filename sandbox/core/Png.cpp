/*
 * Builds a PNG in memory by appending bytes to strings. encodePng checks the dimensions, lays out
 * the header and the filtered rows, has storedZlib wrap the rows, and passes each part to
 * putChunk, which frames it with a length and a CRC. Two checksums are involved: Adler-32 over the
 * raw rows inside the zlib stream, and CRC-32 around each chunk.
 */
#include "Png.h"

#include <array>
#include <stdexcept>

namespace qelora::sandbox {
namespace {

std::uint32_t crc32(const std::string &bytes, std::size_t from) {
  // Built once, on the first call; entry n is the CRC of the single byte n, so the loop below
  // handles a byte per step instead of a bit.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    crc = table[(crc ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::string &bytes) {
  std::uint32_t a = 1, b = 0;
  for (const char c : bytes) {
    // Reducing at each step keeps both sums below 65536, so they fit the two 16-bit halves of the
    // result.
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void putBigEndian(std::string &out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void putChunk(std::string &out, const char *type, const std::string &data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so its start is noted after the
  // length is written.
  const std::size_t typeAt = out.size();
  out.append(type, 4);
  out += data;
  putBigEndian(out, crc32(out, typeAt));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string storedZlib(const std::string &raw) {
  std::string out("\x78\x01", 2);
  std::size_t offset = 0;
  do {
    // A stored block's length field has 16 bits, so 70000 bytes become blocks of 65535 and 4465.
    const std::size_t length = std::min<std::size_t>(raw.size() - offset, 65535);
    const bool last = offset + length == raw.size();
    // The lowest bit marks the final block and the next two, zero, mean "stored"; a reader needs
    // exactly one final block, which the do-while writes even for empty input.
    out.push_back(last ? '\x01' : '\x00');
    out.push_back(static_cast<char>(length & 0xFF));
    out.push_back(static_cast<char>(length >> 8));
    // The length is repeated as its one's complement, low byte first like the length itself,
    // unlike the big-endian checksum after the blocks.
    out.push_back(static_cast<char>(~length & 0xFF));
    out.push_back(static_cast<char>((~length >> 8) & 0xFF));
    out.append(raw, offset, length);
    offset += length;
  } while (offset < raw.size());
  putBigEndian(out, adler32(raw));
  return out;
}

}  // namespace

std::string encodePng(const RgbImage &image) {
  const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
  // Testing the sizes first matters: a negative width has already wrapped rowBytes to a huge
  // value.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != rowBytes * static_cast<std::size_t>(image.height))
    throw std::invalid_argument("encodePng: pixel data does not match the size");

  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(image.width));
  putBigEndian(header, static_cast<std::uint32_t>(image.height));
  // The explicit length keeps the zero bytes, which would otherwise end the literal early.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, truecolour, deflate, no filter, no interlace

  std::string raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Each row gains one byte, so a 2x2 image gives 2 * (6 + 1) = 14 raw bytes.
    raw.push_back('\0');  // filter type: none
    const auto *row = image.pixels.data() + rowBytes * static_cast<std::size_t>(y);
    raw.append(reinterpret_cast<const char *>(row), rowBytes);
  }

  std::string png("\x89PNG\r\n\x1a\n", 8);
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", storedZlib(raw));
  putChunk(png, "IEND", std::string());
  return png;
}

}  // namespace qelora::sandbox
