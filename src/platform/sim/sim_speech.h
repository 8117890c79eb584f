#pragma once
// The simulated recogniser: a shared recognition context that a test connects, pauses and fails
// on request, and through which it speaks: recognition texts in UTF-16 and audio levels.
#include <set>
#include <string>
#include <vector>

#include "platform/speech.h"

namespace sim {

class SimSpeech : public platform::Speech {
 public:
  // Members that raise: "Connect", "EventInterests", "CreateGrammar", "DictationSetState",
  // "Pause", "Resume", "Recognizer", "IsUISupported", "DisplayUI", "PhraseText".
  std::set<std::string> failing;
  // Every member called, in order, by its name.
  std::vector<std::string> calls;
  bool connected = false;
  bool paused = false;
  bool dictationActive = false;
  unsigned eventInterests = 0;
  // UI types the recogniser has dialogs for, and the dialogs shown: owner, title and type.
  std::set<std::u16string> supportedUi{u"AddRemoveWord", u"MicTraining", u"UserTraining"};
  struct Dialog {
    platform::WindowId owner;
    std::u16string title;
    std::u16string typeName;
  };
  std::vector<Dialog> dialogs;

  // The engine recognised a phrase; nothing arrives unless a context is connected and running.
  void Recognise(std::u16string_view displayText);
  void Level(int audioLevel);

  std::unique_ptr<platform::SpeechContext> ConnectSharedContext(platform::SpeechEvents& events) override;

  // Raises the OLE error of a failing member; records the call otherwise.
  void Call(const std::string& member);
  void Disconnect() {
    events_ = nullptr;
    connected = false;
  }

 private:
  platform::SpeechEvents* events_ = nullptr;
};

}  // namespace sim
