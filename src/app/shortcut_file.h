#pragma once
// Shortcut files written through the shell's link object.
#include <string_view>

namespace vocamira {

// Writes the link file (its name must end in ".lnk", in any letter case) pointing to `target`
// with those arguments, the target's folder as working folder, and the description. Raises the
// extension error before anything else, the link object's creation errors, and the save's error.
void CreateShortcutFile(std::string_view target, std::string_view arguments, std::string_view linkFile,
                        std::string_view description);

}  // namespace vocamira
