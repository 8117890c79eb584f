/*
 * Turns a failing HRESULT into the class library's OLE error, with the system's text for it.
 * FormatMessageW supplies the text, and SystemMessage trims trailing blanks, line ends and full
 * stops before narrowing it. When nothing is left, a hexadecimal "OLE error" text is used instead.
 */
#include "platform/win32/ole_error.h"

#include <cstdio>

#include "platform/win32/handles.h"
#include "platform/win32/wide.h"
#include "ui/exceptions.h"

namespace win32 {
namespace {

using UniqueLocal = Unique<HLOCAL, &LocalFree>;

std::wstring FormattedMessage(HRESULT result) {
  wchar_t* text = nullptr;
  DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // The system-allocated buffer is freed by LocalFree when owner goes, after the returned string
  // has copied it.
  UniqueLocal owner(text);
  return length ? std::wstring(text, length) : std::wstring();
}

// A result the system has no text for still says which one it was.
std::string UnknownResult(HRESULT result) {
  char text[32];
  std::snprintf(text, sizeof text, "OLE error %08lX", static_cast<unsigned long>(result));
  return text;
}

}  // namespace

std::string SystemMessage(HRESULT result) {
  std::wstring message = FormattedMessage(result);
  // For example, "Class not registered.\r\n" keeps everything up to the final "d"; a text of only
  // blanks gives npos and is erased whole.
  std::size_t end = message.find_last_not_of(L" \t\r\n.");
  message.erase(end == std::wstring::npos ? 0 : end + 1);
  return message.empty() ? UnknownResult(result) : Narrow(message);
}

void RaiseOleError(HRESULT result) { throw ui::EOleError(SystemMessage(result)); }

}  // namespace win32
