/*
 * Simulates a shared speech recognition context for tests. Each port member goes through
 * SimSpeech::Call, which logs the member's name and raises for names in failing, so a raising
 * member never reaches the state change after it. Connecting stores the events sink. Recognise and
 * Level then feed that sink directly until the context object is destroyed or paused, and they are
 * neither logged nor made to fail.
 */
#include "platform/sim/sim_speech.h"

#include <iconv.h>

#include <stdexcept>

#include "ui/exceptions.h"

namespace sim {
namespace {

// The recogniser's UTF-16 text in code page 936, with "?" for what the code page lacks.
std::string ToCodePage936(std::u16string_view wide) {
  // A converter is opened and closed on every call.
  iconv_t converter = iconv_open("CP936", "UTF-16LE");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP936 converter");
  std::string out;
  for (char16_t unit : wide) {
    // Each UTF-16 unit is converted on its own, as two little-endian bytes, into a four-byte
    // buffer; a unit that iconv rejects adds one "?".
    char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    char buffer[4];
    char* inPtr = in;
    char* outPtr = buffer;
    std::size_t inLeft = 2, outLeft = sizeof buffer;
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      out += '?';
    } else {
      out.append(buffer, outPtr);
    }
  }
  iconv_close(converter);
  return out;
}

class SimResult : public platform::SpeechResult {
 public:
  SimResult(SimSpeech& speech, std::u16string_view text) : speech_(speech), text_(text) {}
  std::string PhraseText() override {
    speech_.Call("PhraseText");
    // The text is converted on each call, from the copy kept at construction.
    return ToCodePage936(text_);
  }

 private:
  SimSpeech& speech_;
  std::u16string text_;
};

class SimGrammar : public platform::SpeechGrammar {
 public:
  explicit SimGrammar(SimSpeech& speech) : speech_(speech) {}
  void DictationSetState(int state) override {
    speech_.Call("DictationSetState");
    // Any state other than SGDSActive turns dictation off.
    speech_.dictationActive = state == platform::SGDSActive;
  }

 private:
  SimSpeech& speech_;
};

class SimRecognizer : public platform::SpeechRecognizer {
 public:
  explicit SimRecognizer(SimSpeech& speech) : speech_(speech) {}
  bool IsUISupported(std::u16string_view typeName) override {
    speech_.Call("IsUISupported");
    return speech_.supportedUi.contains(std::u16string(typeName));
  }
  void DisplayUI(platform::WindowId owner, std::u16string_view title, std::u16string_view typeName) override {
    speech_.Call("DisplayUI");
    speech_.dialogs.push_back({owner, std::u16string(title), std::u16string(typeName)});
  }

 private:
  SimSpeech& speech_;
};

class SimContext : public platform::SpeechContext {
 public:
  explicit SimContext(SimSpeech& speech) : speech_(speech) {}
  // Destroying the context detaches the events, so later Recognise and Level calls deliver
  // nothing.
  ~SimContext() override { speech_.Disconnect(); }
  void SetEventInterests(unsigned interests) override {
    speech_.Call("EventInterests");
    speech_.eventInterests = interests;
  }
  std::unique_ptr<platform::SpeechGrammar> CreateGrammar(int) override {
    speech_.Call("CreateGrammar");
    return std::make_unique<SimGrammar>(speech_);
  }
  void Pause() override {
    speech_.Call("Pause");
    speech_.paused = true;
  }
  void Resume() override {
    speech_.Call("Resume");
    speech_.paused = false;
  }
  std::unique_ptr<platform::SpeechRecognizer> Recognizer() override {
    speech_.Call("Recognizer");
    return std::make_unique<SimRecognizer>(speech_);
  }

 private:
  SimSpeech& speech_;
};

}  // namespace

void SimSpeech::Call(const std::string& member) {
  calls.push_back(member);
  if (failing.contains(member)) throw ui::EOleError("Class not registered");
}

std::unique_ptr<platform::SpeechContext> SimSpeech::ConnectSharedContext(platform::SpeechEvents& events) {
  // Call runs first, so a failing Connect leaves the sink unset and connected false.
  Call("Connect");
  events_ = &events;
  connected = true;
  return std::make_unique<SimContext>(*this);
}

void SimSpeech::Recognise(std::u16string_view displayText) {
  if (!events_ || paused) return;
  // The result lives only for the Recognition call, so a handler must not keep a reference to it.
  SimResult result(*this, displayText);
  events_->Recognition(result);
}

void SimSpeech::Level(int audioLevel) {
  if (events_ && !paused) events_->AudioLevel(audioLevel);
}

}  // namespace sim
