#pragma once

#include <optional>
#include <streambuf>
#include <string>

namespace quarvesto::cli {

// std::cout written through a buffer of its own that keeps the first write
// error, so that output that did not arrive (a full disk behind a redirection,
// a closed standard output) fails the command instead of passing for done.
class StandardOutput {
 public:
  StandardOutput();
  ~StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Writes what is buffered and closes standard output: why the output did not
  // arrive whole, or nothing when it did.
  std::optional<std::string> finish();

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer();
    int error() const { return error_; }

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    void writeOut();
    char data_[1 << 16];
    int error_ = 0;
  };

  Buffer buffer_;
  std::streambuf* previous_;
  bool wasClosed_;
};

}  // namespace quarvesto::cli
