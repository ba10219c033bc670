#pragma once
// Files that are not the player's to touch, made so under root too (CI runs as root): a
// device node, and a regular file owned by another user. Each is made in `scratch` when the
// test runs as root; otherwise one of the system's own stands in, which the test cannot harm
// since it may not write there.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace qm::testing {

// The uid that stands for "another user".
inline uid_t otherUser() {
  return ::geteuid() == 0 ? 65534 : 0;  // nobody, or root
}

inline std::filesystem::path deviceNode(const std::filesystem::path& scratch) {
  if (::geteuid() != 0) return "/dev/null";
  const std::filesystem::path node = scratch / "null-device";
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return {};
  return node;
}

inline std::filesystem::path otherUsersFile(const std::filesystem::path& scratch,
                                            const std::string& bytes) {
  if (::geteuid() != 0) return "/etc/passwd";
  const std::filesystem::path file = scratch / "someone-elses.json";
  std::ofstream(file, std::ios::binary) << bytes;
  if (::chown(file.c_str(), otherUser(), otherUser()) != 0) return {};
  return file;
}

inline std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace qm::testing
