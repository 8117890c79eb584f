// The road of every recognised text: its candidates on the speech-selection page, then a voice
// command when the whole text is one, else typing in the direct-typing mode.
#include "app/umain.h"
#include "speech/voice_commands.h"
#include "text/cp936.h"

namespace vocamira {

void TFmain::SpSharedRecoContext1Recognition(ui::TComponent*, platform::SpeechResult& Result) {
  DispatchRecognizedText(std::string(text::TrimControl(Result.PhraseText())));
}

void TFmain::DispatchRecognizedText(std::string Text) {
  RefreshRecognizedCandidates(Text);
  RunVoiceCommand(Text);
  TypeRecognizedText(Text);
}

// The recognised-text box ends up holding the text's characters, then its first character's
// homophones.
void TFmain::RefreshRecognizedCandidates(const std::string& Text) {
  ComboBox1->SetText(Text);
  ComboBox1->Items().Clear();
  ShowHomophones();
  ComboBox1->Items().Assign(text::SplitCharacters(Text));
  ShowWordsOfRecognizedText();
  AppendHomophonesToRecognizedList();
}

bool TFmain::RunVoiceCommand(std::string& Text) {
  if (!NSpeechcomand->Checked()) return false;
  const VoiceCommand* command = FindVoiceCommand(Text);
  if (!command) return false;
  RunVoiceAction(*this, command->action, Text);
  Text.clear();
  return true;
}

void TFmain::TypeRecognizedText(const std::string& Text) {
  if (CurrentInputMode() == InputMode::DirectTyping && !Text.empty() && TargetFocus != 0) {
    TypeTextToWindow(TargetFocus, Text);
  }
}

}  // namespace vocamira
