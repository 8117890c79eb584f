/*
 * Wraps one ADO connection object. The constructor creates it in process and opens it with the
 * string. Check then raises each failing call with the connection attached.
 */
#include "platform/win32/ado_connection.h"

#include "platform/win32/ado_error.h"
#include "platform/win32/ole_error.h"
#include "platform/win32/wide.h"

namespace win32 {

AdoConnection::AdoConnection(std::string_view connectionString) {
  OleCheck(
      CoCreateInstance(CLSID_CADOConnection, nullptr, CLSCTX_INPROC_SERVER, IID_IADOConnection, connection_.OutVoid()));
  Check(connection_->Open(Bstr(Wide(connectionString)).Get(), nullptr, nullptr, adConnectUnspecified),
        connection_.Get(), IID_IADOConnection);
}

// If Open throws, the destructor never runs, so Close is reached only for an opened connection.
AdoConnection::~AdoConnection() { connection_->Close(); }

void AdoConnection::Check(HRESULT result, IUnknown* object, REFIID interfaceId) const {
  if (FAILED(result)) RaiseAdoError(result, object, interfaceId, connection_.Get());
}

}  // namespace win32
