// The records and columns a container holds. Records and columns are allocated here (the owner
// fills them in place) and are recognised afterwards, so that a pointer the container did not
// hand out is refused instead of followed.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/win/container.h"

namespace pm {

class RecordStore {
 public:
  RecordStore() = default;
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;
  ~RecordStore();

  // A chain of `count` zeroed records with `extra` bytes each; null when out of memory.
  PMINIRECORDCORE allocate(ULONG extra, ULONG count);
  bool owns(PMINIRECORDCORE r) const { return allocated_.count(r) != 0; }
  // Bytes a record has, its extra bytes included.
  ULONG sizeOf(PMINIRECORDCORE r) const;
  bool inserted(PMINIRECORDCORE r) const { return index_.count(r) != 0; }
  // Frees records that are not inserted; false when one is unknown or still inserted.
  bool release(PMINIRECORDCORE const* records, ULONG count);

  // Inserts the chain after `after` (null: at the front; the last record: at the end); returns
  // the index of the first, or -1 when a record is unknown or already inserted.
  int insert(PMINIRECORDCORE first, ULONG count, PMINIRECORDCORE after);
  // Takes records out of the order, freeing them when asked; false when one is not inserted.
  bool remove(PMINIRECORDCORE const* records, ULONG count, bool free);
  void removeAll(bool free);

  int indexOf(PMINIRECORDCORE r) const;
  PMINIRECORDCORE at(int i) const { return order_[static_cast<std::size_t>(i)]; }
  int size() const { return static_cast<int>(order_.size()); }

 private:
  void reindex();
  void freeOne(PMINIRECORDCORE r);

  std::unordered_map<PMINIRECORDCORE, ULONG> allocated_;
  std::vector<PMINIRECORDCORE> order_;
  std::unordered_map<PMINIRECORDCORE, int> index_;
  // Where the last record asked for stood: walks ask for the records in order, one after the
  // other, and are answered from here without a lookup.
  mutable int lastIndex_ = 0;
};

class FieldStore {
 public:
  FieldStore() = default;
  FieldStore(const FieldStore&) = delete;
  FieldStore& operator=(const FieldStore&) = delete;
  ~FieldStore();

  PFIELDINFO allocate(ULONG count);
  // Inserts the chain of `count` columns at the end or after a column; false when unknown.
  bool insert(PFIELDINFO first, ULONG count, PFIELDINFO after);
  bool contains(PFIELDINFO f) const;
  const std::vector<PFIELDINFO>& order() const { return order_; }
  // The columns that show, in order: those without CFA_INVISIBLE when they were inserted or last
  // invalidated. A column left out is no part of the view, nor of what assistive technology
  // reads of it.
  const std::vector<PFIELDINFO>& shown() const { return shown_; }
  void refreshShown();

 private:
  std::unordered_set<PFIELDINFO> allocated_;
  std::vector<PFIELDINFO> order_;
  std::vector<PFIELDINFO> shown_;
};

// The marks a CFA_FIGURE column shows for the point and the comma of its texts.
struct FigureMarks {
  char decimal = '.';
  char group = ',';

  char shown(char c) const { return c == '.' ? decimal : c == ',' ? group : c; }
  std::string shown(std::string text) const {
    for (char& c : text)
      c = shown(c);
    return text;
  }
  bool plain() const { return decimal == '.' && group == ','; }
};

// The text a CFA_STRING column shows for a record: the PSZ stored at the column's offset; null
// when that offset lies outside the record's `size` bytes.
const char* columnText(const MINIRECORDCORE* record, ULONG size, const FIELDINFO& field);

}  // namespace pm
