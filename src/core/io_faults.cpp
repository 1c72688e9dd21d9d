/*
 * Decides which calls of an operation fail. arm() fills that operation's slot; while it is armed,
 * injected() counts the calls and returns the fault when the count lies between first and last.
 * Threads share the slots without a lock.
 */
#include "io_faults.hpp"

#include <array>
#include <atomic>

namespace quarvesto::io_faults {

namespace {

// Only atomics that need no lock: the seam is called from signal handlers.
struct Slot {
  std::atomic<unsigned> calls = 0;
  std::atomic<unsigned> first = 0;  // 0: not armed
  std::atomic<unsigned> last = 0;
  std::atomic<int> error = 0;
  std::atomic<std::size_t> passed = 0;
};
static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<std::size_t>::is_always_lock_free,
              "the seam is called from signal handlers: its counters must need no lock on this machine");

// Close must stay the last enumerator, or the array would be too short.
constexpr std::size_t kOperations = static_cast<std::size_t>(Operation::Close) + 1;

std::atomic<bool> anyArmed = false;
std::array<Slot, kOperations> slots;

Slot& slotOf(Operation operation) {
  return slots[static_cast<std::size_t>(operation)];
}

}  // namespace

void arm(const Fault& fault) noexcept {
  Slot& slot = slotOf(fault.operation);
  // Zero closes the slot while its fields change; the real value is stored after them.
  slot.first = 0;
  slot.calls = 0;
  slot.error = fault.error;
  slot.passed = fault.passed;
  // With nth 3 and times 2, last is 4: calls 3 and 4 fail.
  slot.last = fault.nth + fault.times - 1;
  slot.first = fault.nth;
  anyArmed = true;
}

void disarm() noexcept {
  anyArmed = false;
  for (Slot& slot : slots) slot.first = 0;
}

std::optional<Injected> injected(Operation operation) noexcept {
  if (!anyArmed.load(std::memory_order_relaxed)) [[likely]]
    return std::nullopt;
  Slot& slot = slotOf(operation);
  const unsigned first = slot.first;
  if (first == 0) return std::nullopt;
  const unsigned call = ++slot.calls;
  if (call < first || call > slot.last) return std::nullopt;
  return Injected{slot.error, slot.passed};
}

}  // namespace quarvesto::io_faults
