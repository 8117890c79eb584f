#pragma once
// The voice-command table: 125 spoken phrases in code page 936, each bound to one action. A phrase
// matches only a text equal to it byte for byte; all phrases differ, so at most one matches.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vocamira {

class TFmain;

enum class VoiceActionKind {
  WebSite,          // the shell opens `target`
  Program,          // the shell opens the program file `target`
  ControlPanel,     // the command line `target` is started
  Key,              // `key` pressed
  Combination,      // `key` pressed while `modifier` is held
  LeftClicks,       // `count` left clicks at the pointer
  RightClicks,      // `count` right clicks at the pointer
  Lock,             // the workstation is locked
  ChatSend,         // the chat programs' send keys, chosen by the target's caption
  DocumentsFolder,  // the shell opens the user's documents folder
  SoundRecorder,    // the sound recorder of the running Windows version
  DeleteAll,        // Ctrl+A, then Delete
  ShutDown,         // after a confirmation
  Restart,
  LogOff,
};

struct VoiceAction {
  VoiceActionKind kind;
  std::string_view target;
  std::uint8_t modifier = 0;
  std::uint8_t key = 0;
  int count = 0;
  friend constexpr bool operator==(const VoiceAction&, const VoiceAction&) = default;
};

struct VoiceCommand {
  std::string_view phrase;
  VoiceAction action;
};

// The table in its order.
std::span<const VoiceCommand> VoiceCommandTable();
// The entry whose phrase equals the whole text, or none.
const VoiceCommand* FindVoiceCommand(std::string_view text);

// Runs the action of a command recognised in the main window; a command that ends the session
// consumes the text.
void RunVoiceAction(TFmain& form, const VoiceAction& action, std::string& text);

}  // namespace vocamira
