/*
 * Creates the shell's link object through COM and hands it out as a platform::ShellLink.
 * CreateShellLinkObject asks for IUnknown, then queries the ANSI link interface and the file
 * interface from that one object. The setters pass their text to the link interface, and Save
 * writes the link through the file interface.
 */
#include "platform/win32/shell_link.h"

#include <string>

#include "platform/win32/com_owners.h"
#include "platform/win32/ole_error.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_code_page.h"
#include "platform/win32/windows_api.h"
#include "ui/exceptions.h"

namespace win32 {
namespace {

class Win32ShellLink : public platform::ShellLink {
 public:
  Win32ShellLink(ComPtr<IShellLinkA> link, ComPtr<IPersistFile> file)
      : link_(std::move(link)), file_(std::move(file)) {}

  // The view is copied into a std::string because a string_view need not end in a NUL, and the
  // interface takes a terminated string.
  void SetPath(std::string_view path) override { link_->SetPath(std::string(path).c_str()); }
  void SetArguments(std::string_view arguments) override { link_->SetArguments(std::string(arguments).c_str()); }
  void SetWorkingDirectory(std::string_view folder) override {
    link_->SetWorkingDirectory(std::string(folder).c_str());
  }
  void SetDescription(std::string_view description) override {
    link_->SetDescription(std::string(description).c_str());
  }
  // The file's name is 8-bit text of the system's ANSI code page, as the link interface takes.
  void Save(std::string_view file) override {
    // The widened char16_t text is passed as wchar_t, which is also 16 bits on Windows. FALSE
    // leaves the saved file from being made the object's current file.
    std::u16string name = Win32CodePage().ToWide(file);
    OleCheck(file_->Save(reinterpret_cast<const wchar_t*>(name.c_str()), FALSE));
  }

 private:
  ComPtr<IShellLinkA> link_;
  ComPtr<IPersistFile> file_;
};

// StringFromGUID2 returns 0 when the buffer is too small. 40 wide characters hold the 38-character
// braced form and its NUL, and a failure gives an empty text.
std::string ClassIdText(REFCLSID id) {
  wchar_t text[40];
  return StringFromGUID2(id, text, static_cast<int>(std::size(text))) ? Narrow(text) : std::string();
}

template <class Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID id) {
  ComPtr<Interface> result;
  // Any failure of QueryInterface becomes this one exception, without the HRESULT.
  if (FAILED(object->QueryInterface(id, result.OutVoid()))) throw ui::Exception("Interface not supported");
  return result;
}

}  // namespace

std::unique_ptr<platform::ShellLink> CreateShellLinkObject() {
  ComPtr<IUnknown> object;
  HRESULT created = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                     object.OutVoid());
  if (FAILED(created)) throw ui::EOleError(SystemMessage(created) + ", ClassID: " + ClassIdText(CLSID_ShellLink));
  auto link = Query<IShellLinkA>(object.Get(), IID_IShellLinkA);
  auto file = Query<IPersistFile>(object.Get(), IID_IPersistFile);
  return std::make_unique<Win32ShellLink>(std::move(link), std::move(file));
}

}  // namespace win32
