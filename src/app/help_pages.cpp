#include "app/help_pages.h"

#include "app/file_names.h"
#include "app/os.h"

namespace vocamira {

std::string ExecutableFolder() { return ExtractFilePath(ui::Application->ExeName()); }

bool HelpFileExists() { return Os().files.FileExists(ExecutableFolder() + "HELP.CHM"); }

std::string HelpCommandLine(std::optional<std::string_view> page) {
  std::string line = "HH.exe   " + ExecutableFolder() + "HELP.CHM";
  if (page) line += "::" + std::string(*page) + ".mht";
  return line;
}

}  // namespace vocamira
