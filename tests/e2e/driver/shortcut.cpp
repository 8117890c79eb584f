/*
 * Reads a shortcut file back through the shell's link object. Each read sets up COM on the calling
 * thread, creates the link object, loads the file through its IPersistFile interface and copies
 * four fields out through MAX_PATH buffers. The locals are destroyed in reverse order, so both
 * interfaces are released before COM is undone, whichever way the call ends.
 */
#include "driver/shortcut.h"

#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

namespace e2e {
namespace {

// COM for one call on this thread, undone however the call ends.
class ComScope {
 public:
  // S_FALSE, returned when the thread already had COM, also counts as success and is balanced by
  // CoUninitialize; a failure such as RPC_E_CHANGED_MODE leaves the thread's COM as it was.
  ComScope() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (initialised_) CoUninitialize();
  }

 private:
  bool initialised_;
};

template <class Interface>
class Reference {
 public:
  Reference() = default;
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  ~Reference() {
    if (object_) object_->Release();
  }
  Interface* operator->() const { return object_; }
  // Gives CoCreateInstance or QueryInterface the address of the held pointer to fill; an object
  // already held is not released first, so each Reference is filled once.
  void** Out() { return reinterpret_cast<void**>(&object_); }

 private:
  Interface* object_ = nullptr;
};

}  // namespace

std::filesystem::path StartupFolder() {
  wchar_t path[MAX_PATH] = {};
  // CSIDL_FLAG_CREATE makes the folder when it is missing; should the call fail, the buffer stays
  // zeroed and the path returned is empty.
  SHGetFolderPathW(nullptr, CSIDL_STARTUP | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

std::optional<ShortcutFields> ReadShortcut(const std::filesystem::path& file) {
  ComScope com;
  Reference<IShellLinkW> link;
  Reference<IPersistFile> persisted;
  // The || chain stops at the first failure, so QueryInterface and Load are reached only through
  // pointers that the step before filled.
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.Out())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, persisted.Out())) ||
      FAILED(persisted->Load(file.c_str(), STGM_READ))) {
    return std::nullopt;
  }
  wchar_t target[MAX_PATH] = {}, arguments[MAX_PATH] = {}, folder[MAX_PATH] = {}, description[MAX_PATH] = {};
  // SLGP_RAWPATH gives the target as stored in the file, environment variables unexpanded.
  link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
  link->GetArguments(arguments, MAX_PATH);
  link->GetWorkingDirectory(folder, MAX_PATH);
  link->GetDescription(description, MAX_PATH);
  return ShortcutFields{target, arguments, folder, description};
}

}  // namespace e2e
