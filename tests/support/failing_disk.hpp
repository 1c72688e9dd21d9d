#pragma once

#include <vector>

#include "core/io_faults.hpp"

namespace quarvesto::testing {

// Arms the seam's faults for as long as it lives (io_faults.hpp).
class FailingDisk {
 public:
  explicit FailingDisk(const std::vector<io_faults::Fault>& faults) {
    for (const io_faults::Fault& fault : faults) io_faults::arm(fault);
  }
  ~FailingDisk() { io_faults::disarm(); }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
};

}  // namespace quarvesto::testing
