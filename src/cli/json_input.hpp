#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

namespace quarvesto::cli {

// The bytes of `add`'s input as the JSON parser takes them, from begin() to
// end(), read a block at a time. The parser holds a text (a key or a value
// between quotes) whole before it hands it over, and then some copies of it;
// no field keeps more than 250 characters, so a text longer than kLongestText
// bytes raises TextTooLong when the parser reaches the byte past that bound,
// and no more of it is held.
class JsonInput {
 public:
  static constexpr std::size_t kLongestText = 64 * 1024;
  struct TextTooLong {};
  // Fills the start of `block` with the next bytes; returns how many, 0 at the end.
  using Read = std::function<std::size_t(std::span<char> block)>;

  explicit JsonInput(Read read);

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    Iterator() = default;
    explicit Iterator(JsonInput* input) : input_(input) {}
    reference operator*() const { return input_->block_[input_->next_]; }
    Iterator& operator++() {
      ++input_->next_;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const Iterator& other) const { return atEnd() == other.atEnd(); }

   private:
    bool atEnd() const { return !input_ || input_->atEnd(); }
    JsonInput* input_ = nullptr;
  };

  Iterator begin() { return Iterator(this); }
  Iterator end() { return Iterator(); }

  // Whether the parser was handed the last byte of the input and asked for
  // more: it stops at a NUL byte as if the input ended there.
  bool readToEnd() const { return readToEnd_; }

 private:
  bool atEnd() { return next_ == usable_ && !refill(); }
  bool refill();
  // Follows the texts through the first `size` bytes of the block; returns
  // how many of them come before a text passes its bound.
  std::size_t scan(std::size_t size);

  Read read_;
  std::vector<char> block_;
  // The next byte for the parser, and the end of those it may have.
  std::size_t next_ = 0;
  std::size_t usable_ = 0;
  bool inText_ = false;
  bool escaped_ = false;
  std::size_t textBytes_ = 0;
  bool tooLong_ = false;
  bool readToEnd_ = false;
};

}  // namespace quarvesto::cli
