/*
 * Stores every file and folder in one map keyed by a normalized path, so lookups, existence checks
 * and changes are single map operations. AddFolder and AddFile make missing parents for set-up,
 * while CreateDirectory, WriteFile and ReplaceFile need an existing parent folder and respect the
 * denied folders. Failures come back as the platform's error numbers, 0 meaning success.
 */
#include "platform/sim/sim_files.h"

#include <algorithm>

#include "text/cp936.h"

namespace sim {

// The drive root, whose key is "C:", exists from the start.
SimFiles::SimFiles() { AddFolder("C:\\"); }

// Example: "c:/Temp/" becomes "C:\TEMP" and "\data" becomes "C:\DATA"; trailing backslashes are
// dropped, but the drive's "C:" is kept.
std::string SimFiles::Key(std::string_view path) {
  std::string key = text::UpperAscii(path);
  for (char& c : key) {
    if (c == '/') c = '\\';
  }
  if (key.starts_with('\\')) key.insert(0, "C:");
  while (key.size() > 2 && key.ends_with('\\')) key.pop_back();
  if (key.size() == 3 && key[1] == ':') key.pop_back();
  return key;
}

std::string SimFiles::ParentKey(const std::string& key) {
  std::size_t slash = text::LastDelimiter(key, "\\");
  // "C:\TEMP\A.TXT" gives "C:\TEMP"; a key with no backslash, such as the root "C:", gives the
  // empty key, which names nothing.
  return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

const SimFiles::Node* SimFiles::Find(std::string_view path) const {
  auto it = nodes_.find(Key(path));
  return it == nodes_.end() ? nullptr : &it->second;
}

bool SimFiles::Denied(const std::string& key) const {
  for (const std::string& folder : deniedFolders_) {
    // Matching the folder plus a backslash keeps "C:\DATA2" outside a denied "C:\DATA".
    if (key == folder || key.starts_with(folder + "\\")) return true;
  }
  return false;
}

int SimFiles::CheckWritable(const std::string& key) const {
  auto parent = nodes_.find(ParentKey(key));
  if (parent == nodes_.end() || !parent->second.folder) return platform::ERROR_PATH_NOT_FOUND;
  if (Denied(key)) return platform::ERROR_ACCESS_DENIED;
  return 0;
}

void SimFiles::AddFolder(std::string_view path) {
  std::string key = Key(path);
  // Recursion stops at the empty parent of the root or at the first key already present.
  if (key.empty() || nodes_.contains(key)) return;
  AddFolder(ParentKey(key));
  // The node keeps the path as written, which Paths reports.
  nodes_[key] = {std::string(path), true, {}};
}

void SimFiles::AddFile(std::string_view path, std::string_view bytes) {
  std::string key = Key(path);
  AddFolder(ParentKey(key));
  nodes_[key] = {std::string(path), false, std::string(bytes)};
}

std::optional<std::string> SimFiles::Content(std::string_view path) const {
  const Node* node = Find(path);
  if (!node || node->folder) return std::nullopt;
  return node->bytes;
}

std::vector<std::string> SimFiles::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [key, node] : nodes_) paths.push_back(node.path);
  return paths;
}

bool SimFiles::FileExists(std::string_view path) {
  const Node* node = Find(path);
  return node && !node->folder;
}

bool SimFiles::DirectoryExists(std::string_view path) {
  const Node* node = Find(path);
  return node && node->folder;
}

int SimFiles::CreateDirectory(std::string_view path) {
  std::string key = Key(path);
  if (nodes_.contains(key)) return platform::ERROR_ALREADY_EXISTS;
  // Unlike AddFolder, makes no missing parents: a missing parent gives ERROR_PATH_NOT_FOUND.
  if (int error = CheckWritable(key)) return error;
  nodes_[key] = {std::string(path), true, {}};
  return 0;
}

std::optional<std::string> SimFiles::ReadFile(std::string_view path) {
  if (std::ranges::find(unreadableFiles_, Key(path)) != unreadableFiles_.end()) return std::nullopt;
  return Content(path);
}

int SimFiles::WriteFile(std::string_view path, std::string_view bytes) {
  std::string key = Key(path);
  if (int error = CheckWritable(key)) return error;
  if (const Node* node = Find(path); node && node->folder) return platform::ERROR_ACCESS_DENIED;
  // The cut applies to one write only: it stores just the first bytes, e.g. a cut of 3 on "abcdef"
  // leaves "abc", and reports access denied.
  if (cutNextWriteAfter_) {
    nodes_[key] = {std::string(path), false, std::string(bytes.substr(0, *cutNextWriteAfter_))};
    cutNextWriteAfter_.reset();
    return platform::ERROR_ACCESS_DENIED;
  }
  nodes_[key] = {std::string(path), false, std::string(bytes)};
  return 0;
}

int SimFiles::ReplaceFile(std::string_view from, std::string_view to) {
  std::string fromKey = Key(from), toKey = Key(to);
  auto source = nodes_.find(fromKey);
  if (source == nodes_.end() || source->second.folder) return platform::ERROR_FILE_NOT_FOUND;
  if (int error = CheckWritable(toKey)) return error;
  if (const Node* target = Find(to); target && target->folder) return platform::ERROR_ACCESS_DENIED;
  // The target takes the spelling of "to" and the source's bytes, replacing any file already
  // there.
  Node moved{std::string(to), false, source->second.bytes};
  nodes_.erase(source);
  nodes_[toKey] = std::move(moved);
  return 0;
}

int SimFiles::DeleteFile(std::string_view path) {
  std::string key = Key(path);
  auto node = nodes_.find(key);
  // Folders cannot be deleted here; they count as not found.
  if (node == nodes_.end() || node->second.folder) return platform::ERROR_FILE_NOT_FOUND;
  if (Denied(key)) return platform::ERROR_ACCESS_DENIED;
  nodes_.erase(node);
  return 0;
}

}  // namespace sim
