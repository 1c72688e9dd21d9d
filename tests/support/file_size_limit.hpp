#pragma once

#include <cstddef>
#include <functional>

namespace quarvesto::testing {

// What `work` did in a child process whose files may not grow past a limit:
// the kernel refuses a write across it (EFBIG) exactly where a full disk would
// (ENOSPC).
enum class LimitedOutcome { Succeeded, FailedWithIoError, Other };

LimitedOutcome underFileSizeLimit(std::size_t bytes, const std::function<void()>& work);

}  // namespace quarvesto::testing
