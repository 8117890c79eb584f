/*
 * Loads text_ado_server.dll from the helper folder and runs its exported DllRegisterServer when
 * constructed and DllUnregisterServer when destroyed, keeping the module loaded in between.
 */
#include "driver/ado_server.h"

#include <stdexcept>

#include "driver/paths.h"

namespace e2e {
namespace {

using Registration = HRESULT(STDAPICALLTYPE*)();

// An export that is not found gives E_NOTIMPL, which the constructor counts as a failed
// registration.
HRESULT Call(HMODULE server, const char* name) {
  auto function = reinterpret_cast<Registration>(reinterpret_cast<void*>(GetProcAddress(server, name)));
  return function ? function() : E_NOTIMPL;
}

}  // namespace

AdoServerRegistered::AdoServerRegistered() : server_(LoadLibraryW(HelperProgram(L"text_ado_server.dll").c_str())) {
  if (!server_) throw std::runtime_error("text_ado_server.dll does not load");
  // The module is freed before the throw, because a throwing constructor never runs the
  // destructor.
  if (FAILED(Call(server_, "DllRegisterServer"))) {
    FreeLibrary(server_);
    throw std::runtime_error("text_ado_server.dll does not register");
  }
}

AdoServerRegistered::~AdoServerRegistered() {
  Call(server_, "DllUnregisterServer");
  FreeLibrary(server_);
}

}  // namespace e2e
