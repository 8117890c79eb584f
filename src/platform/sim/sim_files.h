#pragma once
// The simulated file system: an in-memory tree of Windows paths (drive letters, backslashes,
// names compared without regard to the case of ASCII letters). A path without a drive is on C:.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace sim {

class SimFiles : public platform::FileSystem {
 public:
  SimFiles();

  // Set-up: folders are made with every missing parent.
  void AddFolder(std::string_view path);
  void AddFile(std::string_view path, std::string_view bytes);
  // What a path holds: a file's bytes, or none for a folder or nothing.
  std::optional<std::string> Content(std::string_view path) const;
  // Every path in the tree, as first written, in the tree's order.
  std::vector<std::string> Paths() const;

  // Failures on request: every change inside the folder is refused (access denied), a file cannot
  // be read, or the next file write stops after that many bytes, as when the machine dies
  // mid-write.
  void DenyChangesIn(std::string_view folder) { deniedFolders_.push_back(Key(folder)); }
  void DenyReading(std::string_view file) { unreadableFiles_.push_back(Key(file)); }
  void CutNextWriteAfter(std::size_t bytes) { cutNextWriteAfter_ = bytes; }

  bool FileExists(std::string_view path) override;
  bool DirectoryExists(std::string_view path) override;
  int CreateDirectory(std::string_view path) override;
  std::optional<std::string> ReadFile(std::string_view path) override;
  int WriteFile(std::string_view path, std::string_view bytes) override;
  int ReplaceFile(std::string_view from, std::string_view to) override;
  int DeleteFile(std::string_view path) override;

 private:
  struct Node {
    std::string path;
    bool folder = false;
    std::string bytes;
  };
  static std::string Key(std::string_view path);
  static std::string ParentKey(const std::string& key);
  const Node* Find(std::string_view path) const;
  bool Denied(const std::string& key) const;
  int CheckWritable(const std::string& key) const;

  std::map<std::string, Node> nodes_;
  std::vector<std::string> deniedFolders_;
  std::vector<std::string> unreadableFiles_;
  std::optional<std::size_t> cutNextWriteAfter_;
};

}  // namespace sim
