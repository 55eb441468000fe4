// A table of shared objects addressed by 32-bit handles: the low word is the slot, the high word
// the slot's generation. A freed slot's generation moves on, so a handle kept past its object's
// end is recognised as stale instead of naming whatever took the slot next. A slot whose
// generation would wrap is retired.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace pm {

template <typename T>
class GenerationTable {
 public:
  // 0 when the table is full.
  std::uint32_t insert(std::shared_ptr<T> object) {
    std::lock_guard lock(mutex_);
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      if (slots_.size() > 0xffff) return 0;
      slot = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({1, nullptr});
    }
    slots_[slot].object = std::move(object);
    return (static_cast<std::uint32_t>(slots_[slot].generation) << 16) | slot;
  }

  // A thread's messages mostly go to the window its previous one went to: the handle it found
  // last is answered without the lock until any object leaves the table.
  std::shared_ptr<T> find(std::uint32_t handle) const {
    thread_local LastFound last;
    if (last.table == id_ && last.handle == handle && last.erasures == erasures())
      if (auto object = last.object.lock()) return object;
    std::lock_guard lock(mutex_);
    const Slot* s = slotOf(handle);
    if (!s) return nullptr;
    last = {id_, handle, erasures_.load(std::memory_order_relaxed), s->object};
    return s->object;
  }

  // Moves on whenever an object leaves the table: an answer found while it read the same still
  // holds.
  std::uint64_t erasures() const { return erasures_.load(std::memory_order_acquire); }

  std::shared_ptr<T> erase(std::uint32_t handle) {
    std::lock_guard lock(mutex_);
    Slot* s = const_cast<Slot*>(slotOf(handle));
    if (!s) return nullptr;
    erasures_.fetch_add(1, std::memory_order_release);
    std::shared_ptr<T> object = std::move(s->object);
    s->object.reset();
    if (++s->generation != 0) free_.push_back(handle & 0xffff);
    return object;
  }

 private:
  struct Slot {
    std::uint16_t generation;
    std::shared_ptr<T> object;
  };

  const Slot* slotOf(std::uint32_t handle) const {
    const std::uint32_t slot = handle & 0xffff;
    const std::uint32_t generation = handle >> 16;
    if (generation == 0 || slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return (s.generation == generation && s.object) ? &s : nullptr;
  }

  struct LastFound {
    std::uint64_t table = 0;
    std::uint32_t handle = 0;
    std::uint64_t erasures = 0;
    std::weak_ptr<T> object;
  };

  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
  }

  // Tells tables apart for the threads' last answers; an address could be a later table's.
  const std::uint64_t id_ = nextId();
  std::atomic<std::uint64_t> erasures_{0};
  mutable std::mutex mutex_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace pm
