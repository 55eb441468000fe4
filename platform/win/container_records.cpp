#include "platform/win/container_records.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pm {

RecordStore::~RecordStore() {
  for (auto& [r, size] : allocated_)
    std::free(r);
}

PMINIRECORDCORE RecordStore::allocate(ULONG extra, ULONG count) {
  std::vector<PMINIRECORDCORE> made;
  made.reserve(count);
  for (ULONG i = 0; i < count; ++i) {
    auto* r = static_cast<PMINIRECORDCORE>(std::calloc(1, sizeof(MINIRECORDCORE) + extra));
    if (!r) {
      for (PMINIRECORDCORE m : made)
        std::free(m);
      return nullptr;
    }
    r->cb = sizeof(MINIRECORDCORE);
    if (!made.empty()) made.back()->preccNextRecord = r;
    made.push_back(r);
  }
  for (PMINIRECORDCORE r : made)
    allocated_[r] = static_cast<ULONG>(sizeof(MINIRECORDCORE) + extra);
  return made.empty() ? nullptr : made.front();
}

ULONG RecordStore::sizeOf(PMINIRECORDCORE r) const {
  auto it = allocated_.find(r);
  return it == allocated_.end() ? 0 : it->second;
}

bool RecordStore::release(PMINIRECORDCORE const* records, ULONG count) {
  for (ULONG i = 0; i < count; ++i)
    if (!owns(records[i]) || inserted(records[i])) return false;
  for (ULONG i = 0; i < count; ++i)
    freeOne(records[i]);
  return true;
}

void RecordStore::freeOne(PMINIRECORDCORE r) {
  allocated_.erase(r);
  std::free(r);
}

int RecordStore::insert(PMINIRECORDCORE first, ULONG count, PMINIRECORDCORE after) {
  std::vector<PMINIRECORDCORE> chain;
  std::unordered_set<PMINIRECORDCORE> seen;
  for (PMINIRECORDCORE r = first; r && chain.size() < count; r = r->preccNextRecord) {
    if (!owns(r) || inserted(r) || !seen.insert(r).second) return -1;
    chain.push_back(r);
  }
  if (chain.size() != count) return -1;
  int at = 0;
  if (after) {
    const int i = indexOf(after);
    if (i < 0) return -1;
    at = i + 1;
  }
  order_.insert(order_.begin() + at, chain.begin(), chain.end());
  if (at == static_cast<int>(order_.size() - chain.size())) {
    for (std::size_t k = 0; k < chain.size(); ++k)
      index_[chain[k]] = at + static_cast<int>(k);
  } else {
    reindex();
  }
  return at;
}

bool RecordStore::remove(PMINIRECORDCORE const* records, ULONG count, bool free) {
  for (ULONG i = 0; i < count; ++i)
    if (!inserted(records[i])) return false;
  std::unordered_set<PMINIRECORDCORE> gone(records, records + count);
  std::erase_if(order_, [&](PMINIRECORDCORE r) { return gone.count(r) != 0; });
  reindex();
  if (free)
    for (PMINIRECORDCORE r : gone)
      freeOne(r);
  return true;
}

void RecordStore::removeAll(bool free) {
  if (free)
    for (PMINIRECORDCORE r : order_)
      freeOne(r);
  order_.clear();
  index_.clear();
}

int RecordStore::indexOf(PMINIRECORDCORE r) const {
  const int n = size();
  for (int i : {lastIndex_, lastIndex_ + 1})
    if (i < n && order_[static_cast<std::size_t>(i)] == r) return lastIndex_ = i;
  auto it = index_.find(r);
  if (it == index_.end()) return -1;
  return lastIndex_ = it->second;
}

void RecordStore::reindex() {
  index_.clear();
  index_.reserve(order_.size());
  for (std::size_t i = 0; i < order_.size(); ++i)
    index_[order_[i]] = static_cast<int>(i);
}

FieldStore::~FieldStore() {
  for (PFIELDINFO f : allocated_)
    std::free(f);
}

PFIELDINFO FieldStore::allocate(ULONG count) {
  std::vector<PFIELDINFO> made;
  for (ULONG i = 0; i < count; ++i) {
    auto* f = static_cast<PFIELDINFO>(std::calloc(1, sizeof(FIELDINFO)));
    if (!f) {
      for (PFIELDINFO m : made)
        std::free(m);
      return nullptr;
    }
    f->cb = sizeof(FIELDINFO);
    if (!made.empty()) made.back()->pNextFieldInfo = f;
    made.push_back(f);
  }
  allocated_.insert(made.begin(), made.end());
  return made.empty() ? nullptr : made.front();
}

bool FieldStore::insert(PFIELDINFO first, ULONG count, PFIELDINFO after) {
  std::vector<PFIELDINFO> chain;
  for (PFIELDINFO f = first; f && chain.size() < count; f = f->pNextFieldInfo) {
    if (!allocated_.count(f) || contains(f)) return false;
    chain.push_back(f);
  }
  if (chain.size() != count) return false;
  auto at = order_.end();
  if (after) {
    at = std::find(order_.begin(), order_.end(), after);
    if (at == order_.end()) return false;
    ++at;
  }
  order_.insert(at, chain.begin(), chain.end());
  refreshShown();
  return true;
}

void FieldStore::refreshShown() {
  shown_.clear();
  for (PFIELDINFO f : order_)
    if (!(f->flData & CFA_INVISIBLE)) shown_.push_back(f);
}

bool FieldStore::contains(PFIELDINFO f) const {
  return std::find(order_.begin(), order_.end(), f) != order_.end();
}

const char* columnText(const MINIRECORDCORE* record, ULONG size, const FIELDINFO& field) {
  const char* text = nullptr;
  if (field.offStruct > size || size - field.offStruct < sizeof text) return nullptr;
  std::memcpy(&text, reinterpret_cast<const char*>(record) + field.offStruct, sizeof text);
  return text;
}

}  // namespace pm
