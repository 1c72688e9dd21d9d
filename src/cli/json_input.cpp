#include "json_input.hpp"

#include <cstring>

namespace quarvesto::cli {

namespace {

constexpr std::size_t kBlockBytes = 1 << 16;

}  // namespace

JsonInput::JsonInput(Read read) : read_(std::move(read)), block_(kBlockBytes) {}

std::span<const char> JsonInput::refill() {
  if (tooLong_) throw TextTooLong{};
  const std::size_t filled = read_(block_);
  const std::size_t usable = scan(filled);
  if (filled == 0) readToEnd_ = true;
  if (filled > 0 && usable == 0) throw TextTooLong{};
  return std::span<const char>(block_.data(), usable);
}

std::size_t JsonInput::scan(std::size_t size) {
  const char* data = block_.data();
  const auto find = [data](char c, std::size_t from, std::size_t to) {
    const void* found = std::memchr(data + from, c, to - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : to;
  };
  std::size_t i = 0;
  while (i < size) {
    if (!inText_) {
      // Outside a text a quote can only open one.
      i = find('"', i, size);
      if (i == size) break;
      inText_ = true;
      textBytes_ = 0;
      ++i;
      continue;
    }
    // The text's bytes from here up to its closing quote, a backslash taking
    // the byte after it along; `next` is where the scan goes on.
    std::size_t end = i + 1;
    std::size_t next = end;
    if (escaped_) {
      escaped_ = false;
    } else {
      const std::size_t quote = find('"', i, size);
      const std::size_t backslash = find('\\', i, quote);
      escaped_ = backslash < quote;
      end = escaped_ ? backslash + 1 : quote;
      inText_ = escaped_ || quote == size;
      next = inText_ ? end : quote + 1;
    }
    if (textBytes_ + (end - i) > kLongestText) {
      tooLong_ = true;
      return i + (kLongestText - textBytes_);
    }
    textBytes_ += end - i;
    i = next;
  }
  return size;
}

}  // namespace quarvesto::cli
