// text_ado_server.dll: ADO's connection and recordset classes for the end-to-end tests, reading
// databases in the text form. Registering it takes the two classes over from the ADO installed in
// the Wine prefix; unregistering gives them back.
#include <string>

#include "ado_server/recordset.h"
// After the Windows headers as the program includes them.
#include <olectl.h>

namespace {

// Set on process attach, so that ModulePath can name this DLL for the registry.
HINSTANCE module = nullptr;

// The classes served, each with how to make one.
struct ServedClass {
  const CLSID& id;
  IDispatch* (*make)();
};
// Each entry's position is also its factory's index in factories below.
const ServedClass kClasses[] = {
    {CLSID_CADOConnection, [] { return static_cast<IDispatch*>(new ado_server::Connection); }},
    {CLSID_CADORecordset, [] { return static_cast<IDispatch*>(new ado_server::Recordset); }},
};

class ClassFactory : public IClassFactory {
 public:
  explicit ClassFactory(const ServedClass& served) : served_(served) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id != IID_IUnknown && id != IID_IClassFactory) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    // Returned without AddRef, as the factory keeps no reference count.
    return S_OK;
  }
  // The factories are static: they live as long as the server.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // The new object starts with one reference; QueryInterface adds a second and Release drops the
    // first, so the count goes from 1 to 2 and back to 1, held by the caller. When the interface
    // is refused, Release takes the count to 0 and deletes the object.
    IDispatch* made = served_.make();
    const HRESULT result = made->QueryInterface(id, object);
    made->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  const ServedClass& served_;
};

ClassFactory factories[] = {ClassFactory(kClasses[0]), ClassFactory(kClasses[1])};

std::wstring ClassKey(const CLSID& id) {
  wchar_t text[40];
  // A braced GUID is 38 characters, which with its terminator fits in the 40.
  StringFromGUID2(id, text, 40);
  return std::wstring(L"Software\\Classes\\CLSID\\") + text;
}

std::wstring ModulePath() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  return std::wstring(path, length);
}

// A text value of the key; empty when there is none.
std::wstring ReadText(HKEY key, const wchar_t* name) {
  wchar_t text[MAX_PATH] = L"";
  // One character short of the buffer, because the value read need not end in a terminator; the
  // last zeroed character then ends it. With MAX_PATH at 260, at most 259 characters come back.
  DWORD size = sizeof text - sizeof(wchar_t);
  if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS) return {};
  return text;
}

LSTATUS WriteText(HKEY key, const wchar_t* name, const std::wstring& text) {
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// The class's server as Wine's prefix has it is kept beside it, under "saved", on the first
// registration, so that unregistering can put it back.
constexpr wchar_t kSaved[] = L"\\TextAdoServerSaved";
constexpr wchar_t kServer[] = L"\\InprocServer32";

HRESULT Register(const CLSID& id) {
  const std::wstring key = ClassKey(id);
  HKEY server = nullptr;
  HKEY saved = nullptr;
  DWORD created = 0;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, (key + kServer).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &server,
                      nullptr) != ERROR_SUCCESS) {
    return SELFREG_E_CLASS;
  }
  LSTATUS status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, (key + kSaved).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                   &saved, &created);
  // The prefix's server is copied into the saved key only when that key is new, so a second
  // registration does not save this DLL's own path over it. With no earlier server, empty texts
  // are saved.
  if (status == ERROR_SUCCESS && created == REG_CREATED_NEW_KEY) {
    status = WriteText(saved, nullptr, ReadText(server, nullptr));
    if (status == ERROR_SUCCESS) status = WriteText(saved, L"ThreadingModel", ReadText(server, L"ThreadingModel"));
  }
  if (status == ERROR_SUCCESS) status = WriteText(server, nullptr, ModulePath());
  if (status == ERROR_SUCCESS) status = WriteText(server, L"ThreadingModel", L"Apartment");
  RegCloseKey(server);
  if (saved) RegCloseKey(saved);
  return status == ERROR_SUCCESS ? S_OK : SELFREG_E_CLASS;
}

HRESULT Unregister(const CLSID& id) {
  const std::wstring key = ClassKey(id);
  HKEY saved = nullptr;
  // With no saved key there is nothing to give back, which counts as success.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, (key + kSaved).c_str(), 0, KEY_READ, &saved) != ERROR_SUCCESS) return S_OK;
  const std::wstring path = ReadText(saved, nullptr);
  const std::wstring model = ReadText(saved, L"ThreadingModel");
  RegCloseKey(saved);
  LSTATUS status = ERROR_SUCCESS;
  // An empty saved path means the prefix had no server for the class, so this DLL's key is removed
  // instead of restored.
  if (path.empty()) {
    status = RegDeleteKeyW(HKEY_LOCAL_MACHINE, (key + kServer).c_str());
  } else {
    HKEY server = nullptr;
    status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, (key + kServer).c_str(), 0, KEY_SET_VALUE, &server);
    if (status == ERROR_SUCCESS) {
      status = WriteText(server, nullptr, path);
      if (status == ERROR_SUCCESS) status = WriteText(server, L"ThreadingModel", model);
      RegCloseKey(server);
    }
  }
  // The saved key is deleted only once the restore has succeeded, so a failed restore can be
  // retried.
  if (status == ERROR_SUCCESS) status = RegDeleteKeyW(HKEY_LOCAL_MACHINE, (key + kSaved).c_str());
  return status == ERROR_SUCCESS ? S_OK : SELFREG_E_CLASS;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) module = instance;
  return TRUE;
}

HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID id, REFIID interfaceId, void** object) {
  for (std::size_t i = 0; i < std::size(kClasses); ++i) {
    // The factory at the class's own index in factories answers for it.
    if (id == kClasses[i].id) return factories[i].QueryInterface(interfaceId, object);
  }
  if (object) *object = nullptr;
  return CLASS_E_CLASSNOTAVAILABLE;
}

// The server can unload only when no object of the server is alive; the factories are not counted.
HRESULT STDAPICALLTYPE DllCanUnloadNow() { return ado_server::liveObjects == 0 ? S_OK : S_FALSE; }

HRESULT STDAPICALLTYPE DllRegisterServer() {
  for (const auto& served : kClasses) {
    // Stops at the first class that fails, leaving any earlier class registered.
    if (HRESULT result = Register(served.id); FAILED(result)) return result;
  }
  return S_OK;
}

HRESULT STDAPICALLTYPE DllUnregisterServer() {
  HRESULT result = S_OK;
  for (const auto& served : kClasses) {
    // Every class is tried even after a failure, and the last failure is the result.
    if (HRESULT each = Unregister(served.id); FAILED(each)) result = each;
  }
  return result;
}

}  // extern "C"
