#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quarvesto::testing {

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// Makes a file or folder read-only for the whole test, also when the tests run
// as root (who ignores permission bits): then the file system's immutable flag
// is set. restore() or the destructor takes it back.
class ReadOnly {
 public:
  explicit ReadOnly(std::filesystem::path path);
  ~ReadOnly();
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

  bool active() const { return active_; }
  void restore();

 private:
  std::filesystem::path path_;
  std::filesystem::perms previous_{};
  bool immutable_ = false;
  bool active_ = false;
};

}  // namespace quarvesto::testing

// Skips the test where the file system cannot make `guard` read-only for root.
#define QUARVESTO_REQUIRE_READ_ONLY(guard) \
  if (!(guard).active()) GTEST_SKIP() << "this file system cannot make a path read-only for root"
