// The companion recogniser's stand-in in end-to-end tests. Built as Quorvel.exe, the name of the
// program Vocamira2009 starts from its own folder and takes recognised texts from; built as
// text_sender.exe too, a program that sends the very same message but whose texts Vocamira2009
// must drop.
//
// Usage:
//   Quorvel.exe              runs as the companion: a hidden window of its own and a message
//                            loop, until it is ended
//   Quorvel.exe send TEXT    sends TEXT to Vocamira2009's main window as the companion sends a
//                            recognised text, and exits with a code of companion_stand_in.h once
//                            the main window has handled it
//   Quorvel.exe send TEXT SHAPE
//                            the same message in a shape no companion sends: no-block (no
//                            COPYDATASTRUCT), no-data (no lpData, cbData the text's size),
//                            empty (cbData 0, lpData the text)
#include <windows.h>

#include <string>

#include "helpers/companion_stand_in.h"

namespace {

HWND CreateOwnWindow(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = companion::kWindowClass;
  if (!RegisterClassExW(&windowClass)) return nullptr;
  // A top-level window that is never shown, as the companion's own is.
  return CreateWindowExW(0, companion::kWindowClass, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance,
                         nullptr);
}

int RunAsCompanion() {
  // A wide loop, as a program that receives Chinese text runs.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

// The text in code page 936, the main window's, whatever the system's ANSI code page.
std::string Cp936(const wchar_t* text) {
  const int size = WideCharToMultiByte(936, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');  // with its NUL
  WideCharToMultiByte(936, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

companion::ExitCode SendBlock(HWND ownWindow, const COPYDATASTRUCT* data) {
  HWND mainWindow = FindWindowW(L"TFmain", L"Vocamira2009");
  if (!mainWindow) return companion::kNoMainWindow;
  // The main window answers once it has typed the text or run its command, which may wait for
  // the user to answer a question: the wait outlasts any test.
  constexpr UINT kLongerThanAnyTest = 10 * 60 * 1000;
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(mainWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(ownWindow), reinterpret_cast<LPARAM>(data),
                           SMTO_NORMAL, kLongerThanAnyTest, &answer)) {
    return companion::kNotDelivered;
  }
  return answer == 0 ? companion::kAnswered0 : companion::kAnsweredOther;
}

companion::ExitCode Send(HWND ownWindow, const wchar_t* text, const wchar_t* shape) {
  std::string bytes = Cp936(text);
  COPYDATASTRUCT data{};
  data.cbData = static_cast<DWORD>(bytes.size());
  data.lpData = bytes.data();
  if (!shape) return SendBlock(ownWindow, &data);
  if (lstrcmpW(shape, L"no-block") == 0) return SendBlock(ownWindow, nullptr);
  if (lstrcmpW(shape, L"no-data") == 0) {
    data.lpData = nullptr;
  } else if (lstrcmpW(shape, L"empty") == 0) {
    data.cbData = 0;
  } else {
    return companion::kWrongArguments;
  }
  return SendBlock(ownWindow, &data);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int argumentCount = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &argumentCount);
  if (!arguments) return companion::kWrongArguments;
  const bool sending = (argumentCount == 3 || argumentCount == 4) && lstrcmpW(arguments[1], L"send") == 0;
  if (argumentCount != 1 && !sending) return companion::kWrongArguments;
  HWND ownWindow = CreateOwnWindow(instance);
  if (!ownWindow) return companion::kNoWindowOfItsOwn;
  const wchar_t* shape = argumentCount == 4 ? arguments[3] : nullptr;
  const int result = sending ? static_cast<int>(Send(ownWindow, arguments[2], shape)) : RunAsCompanion();
  LocalFree(arguments);
  return result;
}
