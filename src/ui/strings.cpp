/*
 * Parses comma text and keeps the item list: each change reports through OnChange whether items
 * were only appended or the list was replaced, and Strings checks indexes before reading.
 */
#include "ui/strings.h"

#include "ui/exceptions.h"

namespace ui {
namespace {

bool IsSeparatorByte(char c) {
  auto b = static_cast<unsigned char>(c);
  // Bytes 1 to 32 separate items; the unsigned cast keeps bytes 128 and above outside that range,
  // and no NUL arrives since the text is cut at the first one.
  return b >= 1 && b <= 32;
}

// A quoted item: up to the next lone quote, which is dropped; two quotes stand for one.
std::string QuotedItem(std::string_view value, std::size_t& pos) {
  std::string item;
  // Skips the opening quote; an unclosed quote takes the rest of the text.
  ++pos;
  while (pos < value.size()) {
    if (value[pos] == '"') {
      if (pos + 1 < value.size() && value[pos + 1] == '"') {
        item += '"';
        pos += 2;
        continue;
      }
      ++pos;
      return item;
    }
    item += value[pos++];
  }
  return item;
}

}  // namespace

std::vector<std::string> CommaListItems(std::string_view value) {
  // Text after the first NUL is ignored.
  value = value.substr(0, value.find('\0'));
  std::vector<std::string> items;
  std::size_t pos = 0;
  auto skipSeparators = [&] {
    while (pos < value.size() && IsSeparatorByte(value[pos])) ++pos;
  };
  skipSeparators();
  while (pos < value.size()) {
    if (value[pos] == '"') {
      items.push_back(QuotedItem(value, pos));
    } else {
      std::size_t start = pos;
      while (pos < value.size() && !IsSeparatorByte(value[pos]) && value[pos] != ',') ++pos;
      items.emplace_back(value.substr(start, pos - start));
    }
    skipSeparators();
    if (pos < value.size() && value[pos] == ',') {
      // A comma at the very end adds one empty item, so "a," gives "a" and ""; "a,,b" gives "a",
      // "" and "b" through the unquoted branch.
      if (pos + 1 == value.size()) items.emplace_back();
      ++pos;
      skipSeparators();
    }
  }
  return items;
}

const std::string& TStrings::Strings(int index) const {
  // The message carries the bad index, as in "List index out of bounds (5)".
  if (index < 0 || index >= Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

void TStrings::Add(std::string item) {
  items_.push_back(std::move(item));
  Changed(Aspect::ItemsAdded);
}

void TStrings::AddStrings(const TStrings& other) {
  // Indexes, not iterators, so that a list may append itself: after the reserve nothing moves.
  std::size_t count = other.items_.size();
  items_.reserve(items_.size() + count);
  for (std::size_t i = 0; i < count; ++i) items_.push_back(other.items_[i]);
  Changed(Aspect::ItemsAdded);
}

void TStrings::Clear() {
  items_.clear();
  Changed(Aspect::Items);
}

void TStrings::SetCommaText(std::string_view value) { Assign(CommaListItems(value)); }

void TStrings::Assign(std::vector<std::string> items) {
  items_ = std::move(items);
  Changed(Aspect::Items);
}

}  // namespace ui
