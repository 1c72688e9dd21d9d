#include "core/unique_fd.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "core/io_faults.hpp"
#include "support/failing_disk.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using io_faults::Operation;
using testing::FailingDisk;
using testing::readBytes;
using testing::TempFolder;

// A pipe hands over at most what it holds, 64 KiB: reading four times that
// takes many reads, and the end of the writing ends the reading.
TEST(UniqueFd, ReadFullyGathersShortReadsUpToTheEnd) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const UniqueFd reading(ends[0]);
  UniqueFd writing(ends[1]);
  const std::string sent(256 * 1024 + 7, 'q');
  std::thread writer([&] {
    EXPECT_EQ(writing.writeFully(sent), 0);
    writing = UniqueFd();
  });
  std::string received(sent.size() + 100, '\0');
  const ReadResult read = reading.readFully(received);
  writer.join();
  EXPECT_EQ(read.error, 0);
  ASSERT_EQ(read.bytes, sent.size());
  EXPECT_TRUE(received.substr(0, read.bytes) == sent);
}

// The double: the nth call fails, after moving what it lets through, and
// `times` calls fail from there; the calls around them reach the file.
TEST(UniqueFd, AnArmedFaultFailsTheCallsItNames) {
  struct Case {
    io_faults::Fault fault;
    std::string written;  // after five writes of "abcd" at the end of the file
    int errors;           // how many of the five failed
  };
  const Case cases[] = {
      {{.operation = Operation::Write, .nth = 2, .error = ENOSPC}, "abcdabcdabcdabcd", 1},
      {{.operation = Operation::Write, .nth = 2, .error = ENOSPC, .passed = 3}, "abcdabcabcdabcdabcd", 1},
      {{.operation = Operation::Write, .nth = 4, .error = EIO, .times = 2}, "abcdabcdabcd", 2},
      {{.operation = Operation::Sync, .nth = 1}, "abcdabcdabcdabcdabcd", 0},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const UniqueFd file(::open((folder / "f").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    ASSERT_TRUE(file.isOpen());
    const FailingDisk disk({c.fault});
    int errors = 0;
    for (int i = 0; i < 5; ++i) errors += file.writeFully(std::string("abcd")) == c.fault.error ? 1 : 0;
    EXPECT_EQ(readBytes(folder / "f"), c.written) << c.written;
    EXPECT_EQ(errors, c.errors) << c.written;
    EXPECT_EQ(file.sync(), c.fault.operation == Operation::Sync ? EIO : 0) << c.written;
  }
}

}  // namespace
}  // namespace quarvesto
