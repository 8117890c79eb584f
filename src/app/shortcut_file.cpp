#include "app/shortcut_file.h"

#include <memory>

#include "app/file_names.h"
#include "app/os.h"
#include "text/cp936.h"
#include "ui/exceptions.h"

namespace vocamira {
namespace {

// OLE is initialised for the one use of the link object and uninitialised however it ends.
class OleScope {
 public:
  OleScope() { Os().shell.OleInitialize(); }
  ~OleScope() { Os().shell.OleUninitialize(); }
  OleScope(const OleScope&) = delete;
  OleScope& operator=(const OleScope&) = delete;
};

}  // namespace

void CreateShortcutFile(std::string_view target, std::string_view arguments, std::string_view linkFile,
                        std::string_view description) {
  if (!text::EqualsIgnoreAsciiCase(ExtractFileExt(linkFile), ".lnk"))
    throw ui::Exception("快捷方式的扩展名必须是 ′′LNK′′!");
  OleScope ole;
  // Declared after the scope, the link is released before OLE is uninitialised.
  std::unique_ptr<platform::ShellLink> link = Os().shell.CreateShellLink();
  link->SetPath(target);
  link->SetArguments(arguments);
  link->SetWorkingDirectory(ExtractFilePath(target));
  link->SetDescription(description);
  link->Save(linkFile);
}

}  // namespace vocamira
