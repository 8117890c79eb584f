#pragma once
// The speech port: the speech API's shared recognition context as the program uses it. Every
// member either succeeds or raises the class library's OLE error carrying the API's error.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

// One recognition result.
class SpeechResult {
 public:
  virtual ~SpeechResult() = default;
  // The whole phrase as display text (the engine's replacements applied), converted from UTF-16
  // to the system's ANSI code page; a character the code page lacks becomes its default character.
  virtual std::string PhraseText() = 0;
};

// The events of a connected context, delivered on the program's window thread, with what the
// program reads of them: a recognition's result and the audio level.
class SpeechEvents {
 public:
  virtual ~SpeechEvents() = default;
  virtual void Recognition(SpeechResult& result) = 0;
  virtual void AudioLevel(int audioLevel) = 0;
};

class SpeechGrammar {
 public:
  virtual ~SpeechGrammar() = default;
  virtual void DictationSetState(int state) = 0;
};

// The shared recogniser, for the engine's own dialogs.
class SpeechRecognizer {
 public:
  virtual ~SpeechRecognizer() = default;
  virtual bool IsUISupported(std::u16string_view typeName) = 0;
  virtual void DisplayUI(WindowId owner, std::u16string_view title, std::u16string_view typeName) = 0;
};

class SpeechContext {
 public:
  virtual ~SpeechContext() = default;
  virtual void SetEventInterests(unsigned interests) = 0;
  virtual std::unique_ptr<SpeechGrammar> CreateGrammar(int grammarId) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual std::unique_ptr<SpeechRecognizer> Recognizer() = 0;
};

class Speech {
 public:
  virtual ~Speech() = default;
  // Connects to the running shared recognition context, or a new one, and attaches its events.
  virtual std::unique_ptr<SpeechContext> ConnectSharedContext(SpeechEvents& events) = 0;
};

constexpr unsigned SREAllEvents = 0x5FFFF;
constexpr int SGDSActive = 1;

}  // namespace platform
