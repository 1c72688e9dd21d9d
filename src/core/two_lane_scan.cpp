#include "two_lane_scan.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace quarvesto {

namespace {

constexpr std::size_t kBlockBytes = 1 << 17;
// Blocks read ahead of the one due to be visited, with two lanes; block b
// goes to slot b % slots.
constexpr std::size_t kSlots = 8;
// When every slot is taken, the helper sleeps until this few are left ahead of
// the calling thread: one wake-up for several blocks when visiting is the
// slower part, as when most records are wanted.
constexpr std::size_t kResume = kSlots / 2;
// A file of fewer blocks (under 64 MiB) is read in one lane: starting the
// helper and touching its slots' memory for the first time would cost more
// than it saves.
constexpr std::size_t kTwoLaneBlocks = 512;

// One block read and tested: its bytes, which of its records are wanted, or
// why it could not be read.
struct TestedBlock {
  // Made by the lane that first reads into the slot.
  std::unique_ptr<char[]> bytes;
  std::vector<std::size_t> wanted;
  std::exception_ptr failure;
  // Set by the lane that tested the block, cleared when it has been visited.
  std::atomic<bool> ready{false};
};

// Both lanes take the next block nobody has taken yet, as long as it is fewer
// than `slots` blocks ahead of the one due to be visited; the calling thread
// visits the blocks in order. Neither lane waits while there is a block to take.
class Scan {
 public:
  Scan(std::size_t count, std::size_t recordSize, const ReadAt& readAt, const KeepRecord& keep,
       const VisitRecord& visit)
      : count_(count),
        recordSize_(recordSize),
        perBlock_(std::max<std::size_t>(1, kBlockBytes / recordSize)),
        blocks_((count + perBlock_ - 1) / perBlock_),
        readAt_(readAt),
        keep_(keep),
        visit_(visit) {}

  void run() {
    const bool twoLanes = blocks_ >= kTwoLaneBlocks && std::thread::hardware_concurrency() >= 2;
    makeSlots(twoLanes ? kSlots : 1);
    std::optional<Helper> helper;
    if (twoLanes) {
      try {
        helper.emplace(*this);
      } catch (const std::system_error&) {
        // The system gave no thread: the calling thread takes every block.
        makeSlots(1);
      }
    }
    for (std::size_t due = 0; due < blocks_; ++due) {
      TestedBlock& block = *slots_[due % slots_.size()];
      while (!block.ready.load(std::memory_order_acquire)) {
        if (const auto taken = take()) {
          test(*taken);
        } else {
          block.ready.wait(false, std::memory_order_acquire);
        }
      }
      visitTested(due, block);
      block.ready.store(false, std::memory_order_relaxed);
      visited_.store(due + 1, std::memory_order_release);
      if (helper && taken_.load() <= due + 1 + kResume) wakeHelper();
    }
  }

 private:
  // The helper lane, told to stop and joined however the calling thread
  // leaves the scan.
  class Helper {
   public:
    explicit Helper(Scan& scan) : scan_(scan), thread_([this] { work(); }) {}
    ~Helper() {
      stop_.store(true);
      scan_.wakeHelper();
      thread_.join();
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

   private:
    void work() {
      while (!stop_.load()) {
        if (const auto taken = scan_.take()) {
          scan_.test(*taken);
          continue;
        }
        if (scan_.taken_.load() >= scan_.blocks_) return;
        // Every slot is taken: wait until the calling thread has visited
        // enough of them to be worth waking up for.
        const unsigned wakeUps = scan_.wakeUps_.load();
        if (scan_.taken_.load() > scan_.visited_.load() + kResume) scan_.wakeUps_.wait(wakeUps);
      }
    }

    Scan& scan_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
  };

  void wakeHelper() {
    wakeUps_.fetch_add(1);
    wakeUps_.notify_one();
  }

  void makeSlots(std::size_t count) {
    slots_.clear();
    for (std::size_t s = 0; s < count; ++s) slots_.push_back(std::make_unique<TestedBlock>());
  }

  std::optional<std::size_t> take() {
    std::size_t b = taken_.load();
    while (b < blocks_ && b < visited_.load(std::memory_order_acquire) + slots_.size())
      if (taken_.compare_exchange_weak(b, b + 1)) return b;
    return std::nullopt;
  }

  void test(std::size_t b) {
    TestedBlock& block = *slots_[b % slots_.size()];
    block.wanted.clear();
    block.failure = nullptr;
    // Whatever fails, memory included, is raised in the block's turn: the
    // helper's thread must not end with an exception.
    try {
      if (!block.bytes) block.bytes.reset(new char[perBlock_ * recordSize_]);
      const std::size_t n = std::min(perBlock_, count_ - b * perBlock_);
      readAt_(block.bytes.get(), n * recordSize_, b * perBlock_ * recordSize_);
      for (std::size_t i = 0; i < n; ++i)
        if (keep_(std::span<const char>(block.bytes.get() + i * recordSize_, recordSize_))) block.wanted.push_back(i);
    } catch (...) {
      block.failure = std::current_exception();
    }
    block.ready.store(true, std::memory_order_release);
    block.ready.notify_one();
  }

  void visitTested(std::size_t b, const TestedBlock& block) const {
    if (block.failure) std::rethrow_exception(block.failure);
    for (const std::size_t i : block.wanted)
      visit_(b * perBlock_ + i + 1, std::span<const char>(block.bytes.get() + i * recordSize_, recordSize_));
  }

  std::size_t count_;
  std::size_t recordSize_;
  std::size_t perBlock_;
  std::size_t blocks_;
  const ReadAt& readAt_;
  const KeepRecord& keep_;
  const VisitRecord& visit_;
  std::vector<std::unique_ptr<TestedBlock>> slots_;
  // The next block nobody has taken, and how many blocks have been visited.
  std::atomic<std::size_t> taken_{0};
  std::atomic<std::size_t> visited_{0};
  // Changed to wake the helper; a value of its own, so that the helper sleeps
  // through the visits that leave it nothing to do.
  std::atomic<unsigned> wakeUps_{0};
};

}  // namespace

void scanInTwoLanes(std::size_t count, std::size_t recordSize, const ReadAt& readAt, const KeepRecord& keep,
                    const VisitRecord& visit) {
  Scan(count, recordSize, readAt, keep, visit).run();
}

}  // namespace quarvesto
