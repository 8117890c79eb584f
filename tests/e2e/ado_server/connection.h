#pragma once
// The connection class: opens a database file in the text form by the Jet provider's connection
// string, and keeps the file while it is open.
#include <optional>
#include <string>

#include "ado_server/com_object.h"
#include "ado_server/provider_errors.h"
#include "ado_server/unsupported.h"
#include "platform/win32/com_owners.h"

namespace ado_server {

// Asked of a connection object to learn whether it is one of ours; answered with the object.
// {5A0C2E61-7F3B-4C8E-9B1D-3E6F2A4D8C17}
inline constexpr IID kOwnConnection = {0x5a0c2e61, 0x7f3b, 0x4c8e, {0x9b, 0x1d, 0x3e, 0x6f, 0x2a, 0x4d, 0x8c, 0x17}};

class Connection : public ComObject<Unsupported_ADOConnection> {
 public:
  Connection();

  // The open database's text; none while closed.
  const std::optional<std::string>& File() const { return file_; }
  Errors& ProviderErrors() { return *errors_.Get(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  HRESULT STDMETHODCALLTYPE Open(BSTR connectionString, BSTR userId, BSTR password, long options) override;
  HRESULT STDMETHODCALLTYPE Close() override;
  HRESULT STDMETHODCALLTYPE get_Errors(ADOErrors** errors) override;

 private:
  win32::ComPtr<Errors> errors_;
  std::optional<std::string> file_;
};

}  // namespace ado_server
