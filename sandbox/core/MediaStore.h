#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qelora::sandbox {

// Uploaded files under DATA_DIR/media/, served as /media/<relative path>.
class MediaStore {
public:
  static constexpr std::size_t maxImageBytes = 5 * 1024 * 1024;

  explicit MediaStore(std::filesystem::path root);

  // Stores an uploaded image under a new random name in `folder` and returns
  // its "/media/..." path. The client's file name only gives the extension
  // (jpg, jpeg, png or webp), and the content must start like that format.
  // Nothing when the image is refused; `error` then holds an Arabic message.
  std::optional<std::string> saveImage(const std::string &folder, const std::string &clientFileName,
                                       const std::string &content, std::string &error);

  // Writes a file the server makes itself under a name of its choosing
  // (letters, digits, ".", "_" and "-"); returns its "/media/..." path.
  std::string saveAs(const std::string &folder, const std::string &name, const std::string &content);

  // Removes a file stored earlier, given its "/media/..." path.
  void remove(const std::string &mediaPath);

  // The file for a path below /media/; nothing for a missing file or a path
  // that is empty, absolute or climbs out with "..".
  std::optional<std::filesystem::path> resolve(const std::string &relative) const;

  static std::string contentType(const std::filesystem::path &file);

private:
  std::filesystem::path m_root;
};

}  // namespace qelora::sandbox
