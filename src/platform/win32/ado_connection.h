#pragma once
// An open ADO connection, closed when it goes. Its connection string, password included, goes to
// ADO and nowhere else.
#include <string_view>

#include "platform/win32/ado_api.h"
#include "platform/win32/com_owners.h"

namespace win32 {

class AdoConnection {
 public:
  explicit AdoConnection(std::string_view connectionString);
  ~AdoConnection();
  AdoConnection(const AdoConnection&) = delete;
  AdoConnection& operator=(const AdoConnection&) = delete;

  _ADOConnection* Get() const { return connection_.Get(); }
  // Raises for the failing result of a call on the object through the interface, with what the
  // provider said about it.
  void Check(HRESULT result, IUnknown* object, REFIID interfaceId) const;

 private:
  ComPtr<_ADOConnection> connection_;
};

}  // namespace win32
