/*
 * Checks that scanInTwoLanes hands over the wanted records in file order, also when a read or a
 * visit throws. The file is simulated: numberedFile returns a read function that makes up records
 * on demand, each starting with its own number, so no large file is needed. The scan reads through
 * that function, asks a first callback whether to keep a record, and passes the kept ones to a
 * second with their position, counted from 1.
 */
#include "core/two_lane_scan.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarvesto {
namespace {

constexpr std::size_t kRecordSize = 1000;
// Some 80 MB: large enough to be read in two lanes.
constexpr std::size_t kLarge = 80173;

// The number is followed by blanks, where stoul stops. It must fit in the first 12 bytes with at
// least one blank after it.
std::size_t numberIn(std::span<const char> bytes) {
  return std::stoul(std::string(bytes.data(), 12));
}

// A file of `count` records whose record n starts with the number n, made up
// as it is read.
ReadAt numberedFile(std::size_t count) {
  return [count](char* data, std::size_t size, std::size_t offset) {
    // Offsets and sizes must fall on record boundaries inside the file, so a scan that reads past
    // the end or splits a record fails the test.
    if (offset % kRecordSize != 0 || size % kRecordSize != 0 || offset + size > count * kRecordSize)
      throw std::runtime_error("not whole records of the file");
    std::memset(data, ' ', size);
    for (std::size_t at = 0; at < size; at += kRecordSize) {
      const std::string number = std::to_string((offset + at) / kRecordSize + 1);
      std::memcpy(data + at, number.data(), number.size());
    }
  };
}

TEST(TwoLaneScan, VisitsTheWantedRecordsInFileOrder) {
  struct Case {
    std::size_t count;
    std::size_t every;  // keep every n-th record; 0 keeps none
  };
  // From an empty file to files of many blocks, with a last block cut short.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{131, 1}, Case{132, 2}, Case{529, 1}, Case{529, 0}, Case{5243, 7},
                       Case{kLarge, 7}, Case{kLarge, 1}, Case{200000, 50000}}) {
    SCOPED_TRACE("count " + std::to_string(c.count) + ", every " + std::to_string(c.every));
    std::vector<std::size_t> positions, numbers, expected;
    // The test for 0 comes first, as n % 0 is undefined.
    for (std::size_t n = 1; c.every != 0 && n <= c.count; ++n)
      if (n % c.every == 0) expected.push_back(n);
    scanInTwoLanes(
        c.count, kRecordSize, numberedFile(c.count),
        [&](std::span<const char> bytes) { return c.every != 0 && numberIn(bytes) % c.every == 0; },
        [&](std::size_t position, std::span<const char> bytes) {
          positions.push_back(position);
          numbers.push_back(numberIn(bytes));
        });
    EXPECT_EQ(positions, expected);
    // The positions come from the scan and the numbers from the bytes, so a block delivered under
    // the wrong position would show here.
    EXPECT_EQ(numbers, expected);
  }
}

TEST(TwoLaneScan, AFailedReadIsRaisedAfterTheRecordsOfTheBlocksBeforeIt) {
  const std::size_t count = kLarge;
  struct Case {
    std::size_t failing;    // the record whose block cannot be read
    std::size_t delivered;  // the records of the blocks before it, 131 to a block of 128 KiB
  };
  // Record 300 lies in the third block, after 2 * 131 = 262 records; record 40620 comes after 310
  // blocks, or 40610 records.
  for (const Case c : {Case{1, 0}, Case{300, 262}, Case{40620, 40610}, Case{count, 80172}}) {
    SCOPED_TRACE("failing record " + std::to_string(c.failing));
    const ReadAt readAt = [&](char* data, std::size_t size, std::size_t offset) {
      // True for the read that covers the first byte of the failing record: for record 300, byte
      // 299000.
      if (offset <= (c.failing - 1) * kRecordSize && (c.failing - 1) * kRecordSize < offset + size)
        throw std::runtime_error("unreadable");
      numberedFile(count)(data, size, offset);
    };
    std::vector<std::size_t> visited;
    EXPECT_THROW(scanInTwoLanes(
                     count, kRecordSize, readAt, [](std::span<const char>) { return true; },
                     [&](std::size_t position, std::span<const char>) { visited.push_back(position); }),
                 std::runtime_error);
    std::vector<std::size_t> prefix(c.delivered);
    std::iota(prefix.begin(), prefix.end(), 1);
    EXPECT_EQ(visited, prefix);
  }
}

TEST(TwoLaneScan, AVisitThatThrowsEndsTheScanAndTheNextScanWorks) {
  const std::size_t count = kLarge;
  const auto keepAll = [](std::span<const char>) { return true; };
  for (const std::size_t stop : {std::size_t{1}, std::size_t{200}, std::size_t{70000}}) {
    std::size_t last = 0;
    EXPECT_THROW(scanInTwoLanes(count, kRecordSize, numberedFile(count), keepAll,
                                [&](std::size_t position, std::span<const char>) {
                                  last = position;
                                  if (position == stop) throw std::logic_error("stop");
                                }),
                 std::logic_error);
    // Since every record is kept, a visit made after the throw would have moved last past stop.
    EXPECT_EQ(last, stop);
  }
  std::size_t visited = 0;
  scanInTwoLanes(count, kRecordSize, numberedFile(count), keepAll,
                 [&](std::size_t, std::span<const char>) { ++visited; });
  EXPECT_EQ(visited, count);
}

}  // namespace
}  // namespace quarvesto
