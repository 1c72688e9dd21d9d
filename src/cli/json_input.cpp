#include "json_input.hpp"

namespace quarvesto::cli {

namespace {

constexpr std::size_t kBlockBytes = 1 << 16;

}  // namespace

JsonInput::JsonInput(Read read) : read_(std::move(read)), block_(kBlockBytes) {}

bool JsonInput::refill() {
  if (tooLong_) throw TextTooLong{};
  const std::size_t filled = read_(block_);
  next_ = 0;
  usable_ = scan(filled);
  if (filled == 0) readToEnd_ = true;
  if (filled > 0 && usable_ == 0) throw TextTooLong{};
  return filled > 0;
}

std::size_t JsonInput::scan(std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const char c = block_[i];
    if (!inText_) {
      // Outside a text a quote can only open one.
      if (c == '"') {
        inText_ = true;
        textBytes_ = 0;
      }
      continue;
    }
    if (escaped_) {
      escaped_ = false;
    } else if (c == '\\') {
      escaped_ = true;
    } else if (c == '"') {
      inText_ = false;
      continue;
    }
    if (++textBytes_ > kLongestText) {
      tooLong_ = true;
      return i;
    }
  }
  return size;
}

}  // namespace quarvesto::cli
