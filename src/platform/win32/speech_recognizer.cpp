#include "platform/win32/speech_recognizer.h"

#include "platform/win32/ole_error.h"
#include "platform/win32/window_id.h"

namespace win32 {
namespace {

// UTF-16 both: wchar_t is 16 bits wide on Windows.
Bstr String(std::u16string_view text) {
  return Bstr(std::wstring_view(reinterpret_cast<const wchar_t*>(text.data()), text.size()));
}

}  // namespace

// The program asks for no dialog that takes extra data.
bool SharedRecognizer::IsUISupported(std::u16string_view typeName) {
  Variant noExtraData;
  VARIANT_BOOL supported = VARIANT_FALSE;
  OleCheck(recognizer_->IsUISupported(String(typeName).Get(), &noExtraData.Get(), &supported));
  return supported != VARIANT_FALSE;
}

// Automation carries the owner window as a long, as every window handle fits into one.
void SharedRecognizer::DisplayUI(platform::WindowId owner, std::u16string_view title, std::u16string_view typeName) {
  Variant noExtraData;
  OleCheck(recognizer_->DisplayUI(HandleToLong(ToHandle(owner)), String(title).Get(), String(typeName).Get(),
                                  &noExtraData.Get()));
}

}  // namespace win32
