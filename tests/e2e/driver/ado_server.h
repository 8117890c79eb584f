#pragma once
// The stand-in ADO server, text_ado_server.dll, registered in the Wine prefix in place of the
// prefix's own connection and recordset classes: the program's road through ADO then reads
// databases in the text form.
#include <windows.h>

namespace e2e {

// Registered while this object lives; the prefix's own classes come back when it goes. Throws
// std::runtime_error when the server cannot be loaded or registered.
class AdoServerRegistered {
 public:
  AdoServerRegistered();
  AdoServerRegistered(const AdoServerRegistered&) = delete;
  AdoServerRegistered& operator=(const AdoServerRegistered&) = delete;
  ~AdoServerRegistered();

 private:
  HMODULE server_;
};

}  // namespace e2e
