#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quarvesto::cli {

// Encoded records waiting in a nameless temporary file until the whole input
// has been checked, so that `add` appends all of them or none in bounded
// memory. Failures raise IoError naming the temporary folder.
class RecordSpool {
 public:
  explicit RecordSpool(std::size_t recordSize);
  ~RecordSpool();
  RecordSpool(const RecordSpool&) = delete;
  RecordSpool& operator=(const RecordSpool&) = delete;

  void put(std::span<const char> record);
  std::size_t count() const { return count_; }
  // Hands the records back in order, as many whole records as fit in `block`
  // at each call; 0 once all are handed back.
  std::size_t fill(std::span<char> block);

 private:
  void flush();

  std::size_t recordSize_;
  std::size_t count_ = 0;
  std::size_t written_ = 0;
  std::vector<char> pending_;
  std::size_t readOffset_ = 0;
  int fd_ = -1;
};

}  // namespace quarvesto::cli
