#pragma once
// Whole-file storage in a documents folder. Writes are atomic: a temporary file is written,
// flushed to disk and renamed over the old one, so a crash never leaves half a file.
#include "platform/services.h"

namespace qm {

class FileStorage : public Storage {
 public:
  explicit FileStorage(std::string dir);
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& bytes) override;
  std::string documentsDir() const override { return dir_; }

 private:
  std::string dir_;
};

}  // namespace qm
