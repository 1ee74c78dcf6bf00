/*
 * Stores files below one root folder and maps "/media/..." paths back to them. Uploads are checked
 * by extension, size and leading bytes, then handed to saveAs under a random name. Names going in
 * and paths coming back are held to the same per-segment character rule, and resolve also checks
 * where the file really lies. Removal goes through resolve too, so it obeys the same limits.
 */
#include "MediaStore.h"

#include <algorithm>
#include <fstream>

#include "Crypto.h"

namespace qelora::sandbox {
namespace {

// Takes the text after the last dot, without the dot: "photo.JPG" gives "jpg", and both "photo"
// and "photo." give an empty string.
std::string lowerExtension(const std::string &fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos)
    return {};
  std::string ext = fileName.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

bool looksLike(const std::string &ext, const std::string &content) {
  if (ext == "png")
    return content.starts_with("\x89PNG\r\n\x1a\n");
  if (ext == "jpg" || ext == "jpeg")
    return content.starts_with("\xff\xd8\xff");
  // Bytes 4 to 7 hold the RIFF chunk size, which varies, so they are skipped. The length test
  // comes first because compare throws when its start lies past the end.
  if (ext == "webp")
    return content.size() >= 12 && content.starts_with("RIFF") && content.compare(8, 4, "WEBP") == 0;
  return false;
}

// The character list leaves out "/" and "\", so a segment cannot hold a separator. "." and ".."
// consist of allowed characters and need their own test.
bool isSafeSegment(const std::string &segment) {
  if (segment.empty() || segment == "." || segment == "..")
    return false;
  return std::all_of(segment.begin(), segment.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

}  // namespace

MediaStore::MediaStore(std::filesystem::path root) : m_root(std::move(root)) {
  std::filesystem::create_directories(m_root);
  // canonical needs an existing path, hence the creation first. resolve compares real paths with
  // this one, so it must have its own symbolic links resolved.
  m_root = std::filesystem::canonical(m_root);
}

std::optional<std::string> MediaStore::saveImage(const std::string &folder, const std::string &clientFileName,
                                                 const std::string &content, std::string &error) {
  const std::string ext = lowerExtension(clientFileName);
  if (ext != "jpg" && ext != "jpeg" && ext != "png" && ext != "webp") {
    error = "صيغة الصورة غير مدعومة، يرجى اختيار صورة JPG أو PNG";
    return std::nullopt;
  }
  // The limit itself is allowed: 5242880 bytes pass and one more is refused.
  if (content.size() > maxImageBytes) {
    error = "حجم الصورة كبير جداً، الحد الأقصى 5 ميغابايت";
    return std::nullopt;
  }
  if (!looksLike(ext, content)) {
    error = "الملف المرفوع ليس صورة صالحة";
    return std::nullopt;
  }

  // The checked extension stays in the name because contentType later derives the type from it
  // alone.
  return saveAs(folder, crypto::randomHex(16) + "." + ext, content);
}

std::string MediaStore::saveAs(const std::string &folder, const std::string &name, const std::string &content) {
  if (!isSafeSegment(folder) || !isSafeSegment(name))
    throw std::invalid_argument("not a media file name: " + folder + "/" + name);
  const auto dir = m_root / folder;
  std::filesystem::create_directories(dir);
  // Written under a temporary name in the same folder and then renamed, so a reader sees the whole
  // file or none. An existing file of that name is replaced.
  const auto tmp = dir / (name + ".part");
  {
    std::ofstream out(tmp, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushing brings out write errors such as a full disk before the rename; the block's end then
    // closes the stream.
    if (!out.flush())
      throw std::runtime_error("cannot write " + tmp.string());
  }
  std::filesystem::rename(tmp, dir / name);
  return "/media/" + folder + "/" + name;
}

void MediaStore::remove(const std::string &mediaPath) {
  if (!mediaPath.starts_with("/media/"))
    return;
  // 7 is the length of "/media/". A missing or refused path is ignored, and a failed deletion is
  // not reported.
  if (const auto file = resolve(mediaPath.substr(7))) {
    std::error_code ec;
    std::filesystem::remove(*file, ec);
  }
}

std::optional<std::filesystem::path> MediaStore::resolve(const std::string &relative) const {
  std::filesystem::path file = m_root;
  std::size_t start = 0;
  // With "<=", an empty path or a trailing slash still yields one empty segment, which is refused.
  // For "a/b" the segments are "a" and "b", and start then becomes 4, past the size of 3.
  while (start <= relative.size()) {
    const auto slash = std::min(relative.find('/', start), relative.size());
    const std::string segment = relative.substr(start, slash - start);
    if (!isSafeSegment(segment))
      return std::nullopt;
    file /= segment;
    start = slash + 1;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return std::nullopt;
  // A symbolic link must not lead out of the media folder either.
  const auto real = std::filesystem::canonical(file, ec);
  if (ec)
    return std::nullopt;
  // Compares whole path components, so a sibling such as "media2" does not pass as being inside
  // "media", as a plain text prefix would.
  if (std::mismatch(m_root.begin(), m_root.end(), real.begin(), real.end()).first != m_root.end())
    return std::nullopt;
  return real;
}

std::string MediaStore::contentType(const std::filesystem::path &file) {
  const std::string ext = lowerExtension(file.filename().string());
  if (ext == "png")
    return "image/png";
  if (ext == "jpg" || ext == "jpeg")
    return "image/jpeg";
  if (ext == "webp")
    return "image/webp";
  if (ext == "pdf")
    return "application/pdf";
  if (ext == "json")
    return "application/json; charset=utf-8";
  if (ext == "txt")
    return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace qelora::sandbox
