#include "app/profile_text.h"

#include <algorithm>
#include <vector>

#include "text/cp936.h"

namespace vocamira {
namespace {

constexpr std::string_view LineEnd = "\r\n";

std::string_view TrimBlanks(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// One line of the file: its text and the line break that ended it ("" for the last line). A CR
// LF, a lone LF and a lone CR each end a line, so that a key written after a line that ends in
// any of them stands on a line of its own.
struct Line {
  std::string text;
  std::string end;
};

std::vector<Line> SplitLines(std::string_view file) {
  std::vector<Line> lines;
  while (!file.empty()) {
    std::size_t textEnd = std::min(file.find_first_of("\r\n"), file.size());
    std::size_t next = textEnd == file.size() ? textEnd : textEnd + 1;
    if (file.substr(textEnd).starts_with("\r\n")) ++next;
    lines.push_back({std::string(file.substr(0, textEnd)), std::string(file.substr(textEnd, next - textEnd))});
    file.remove_prefix(next);
  }
  return lines;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (!line.starts_with('[')) return std::nullopt;
  line.remove_prefix(1);
  std::size_t close = line.find(']');
  return TrimBlanks(line.substr(0, close));
}

// A key line's name and value; a line without "=" is a key with an empty value.
struct Entry {
  std::string_view name;
  std::string_view value;
};

std::optional<Entry> KeyEntry(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.starts_with(';')) return std::nullopt;
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return Entry{line, {}};
  return Entry{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Where a section stands: the index of its header line and of the line after its last entry.
struct SectionSpan {
  std::size_t header;
  std::size_t end;
  std::optional<std::size_t> key;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionName(lines[i].text);
    if (!name || !text::EqualsIgnoreAsciiCase(*name, section)) continue;
    SectionSpan span{i, i + 1, std::nullopt};
    for (std::size_t j = i + 1; j < lines.size() && !SectionName(lines[j].text); ++j) {
      if (!TrimBlanks(lines[j].text).empty()) span.end = j + 1;
      auto entry = KeyEntry(lines[j].text);
      if (!span.key && entry && text::EqualsIgnoreAsciiCase(entry->name, key)) span.key = j;
    }
    return span;
  }
  return std::nullopt;
}

std::string Join(const std::vector<Line>& lines) {
  std::string out;
  for (const Line& line : lines) {
    out.append(line.text);
    out.append(line.end);
  }
  return out;
}

// A new line goes before `at`; the line before it gets a line break when it is the file's last
// and has none.
void InsertLine(std::vector<Line>& lines, std::size_t at, std::string text) {
  if (at > 0 && lines[at - 1].end.empty()) lines[at - 1].end = LineEnd;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), std::string(LineEnd)});
}

}  // namespace

std::optional<std::string> ReadProfileValue(std::string_view file, std::string_view section, std::string_view key) {
  std::vector<Line> lines = SplitLines(file);
  auto span = FindSection(lines, section, key);
  if (!span || !span->key) return std::nullopt;
  return std::string(Unquoted(KeyEntry(lines[*span->key].text)->value));
}

std::string WriteProfileValue(std::string_view file, std::string_view section, std::string_view key,
                              std::string_view value) {
  std::vector<Line> lines = SplitLines(file);
  std::string entry = std::string(key) + "=" + std::string(value);
  auto span = FindSection(lines, section, key);
  if (!span) {
    InsertLine(lines, lines.size(), std::string("[").append(section).append("]"));
    InsertLine(lines, lines.size(), entry);
  } else if (span->key) {
    Line& line = lines[*span->key];
    line.text = std::string(KeyEntry(line.text)->name) + "=" + std::string(value);
  } else {
    InsertLine(lines, span->end, entry);
  }
  return Join(lines);
}

}  // namespace vocamira
