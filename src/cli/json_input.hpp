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

  // Keeps where it is in the current block itself: the parser takes each byte
  // through it.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    Iterator() = default;
    explicit Iterator(JsonInput* input) : input_(input) {}
    reference operator*() const { return *next_; }
    Iterator& operator++() {
      ++next_;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const Iterator& other) const { return atEnd() == other.atEnd(); }

   private:
    bool atEnd() const {
      if (next_ != stop_) return false;
      if (!input_) return true;
      const auto block = input_->refill();
      next_ = block.data();
      stop_ = block.data() + block.size();
      return block.empty();
    }

    JsonInput* input_ = nullptr;
    // The bytes of the block the parser may still have.
    mutable const char* next_ = nullptr;
    mutable const char* stop_ = nullptr;
  };

  Iterator begin() { return Iterator(this); }
  Iterator end() { return Iterator(); }

  // Whether the parser was handed the last byte of the input and asked for
  // more: it stops at a NUL byte as if the input ended there.
  bool readToEnd() const { return readToEnd_; }

 private:
  // The next bytes the parser may have; none at the end.
  std::span<const char> refill();
  // Follows the texts through the first `size` bytes of the block; returns
  // how many of them come before a text passes its bound.
  std::size_t scan(std::size_t size);

  Read read_;
  std::vector<char> block_;
  bool inText_ = false;
  bool escaped_ = false;
  std::size_t textBytes_ = 0;
  bool tooLong_ = false;
  bool readToEnd_ = false;
};

}  // namespace quarvesto::cli
