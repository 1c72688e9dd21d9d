#pragma once

#include <cstddef>
#include <functional>
#include <span>

namespace quarvesto {

// Fills `data` with `size` bytes of the file from `offset`, or throws. Called
// from two threads at once.
using ReadAt = std::function<void(char* data, std::size_t size, std::size_t offset)>;
// Whether a record's bytes are wanted. Called from two threads at once.
using KeepRecord = std::function<bool(std::span<const char> bytes)>;
// Takes a wanted record, on the calling thread, in file order.
using VisitRecord = std::function<void(std::size_t position, std::span<const char> bytes)>;

// Hands `visit` the records 1..count that `keep` wants. Reading is the kernel
// copying the file into our blocks, and one processor copies no faster than
// `cat` does: in a file of 64 MiB or more, with a second processor,
// the calling thread and a helper thread each take the next block, read it and
// test its records, and the wanted records are visited in file order. A
// failure is raised where the plain walk would raise it, after the records
// before it.
void scanInTwoLanes(std::size_t count, std::size_t recordSize, const ReadAt& readAt, const KeepRecord& keep,
                    const VisitRecord& visit);

}  // namespace quarvesto
