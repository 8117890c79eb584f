#include "platform/win32/speech_result.h"

#include "platform/win32/ole_error.h"

namespace win32 {
namespace {

// As the class library converts wide text: to the system's ANSI code page, not the program's fixed
// one, with the system's default character for what the code page lacks.
std::string Ansi(std::wstring_view text) {
  if (text.empty()) return {};
  int size = static_cast<int>(text.size());
  int length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string ansi(length, '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), size, ansi.data(), length, nullptr, nullptr);
  return ansi;
}

}  // namespace

// The whole phrase, as displayed: the engine's replacements applied ("five" as "5").
std::string RecoResult::PhraseText() {
  ComPtr<ISpeechPhraseInfo> phrase;
  OleCheck(result_->get_PhraseInfo(phrase.Out()));
  Bstr text;
  OleCheck(phrase->GetText(0, -1, VARIANT_TRUE, text.Out()));
  return Ansi(text.View());
}

}  // namespace win32
