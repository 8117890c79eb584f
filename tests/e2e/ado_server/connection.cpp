/*
 * Implements the connection: Open checks the provider named in the connection string, reads the
 * whole data source file, checks its password, and keeps the file's text until Close. Recordsets
 * read their tables from that text. Provider failures go into the connection's own error
 * collection; ADO's own failures only set the thread's error object.
 */
#include "ado_server/connection.h"

#include "platform/sim/text_database_file.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_file_system.h"
#include "text/cp936.h"

namespace ado_server {

Connection::Connection() : ComObject(IID_IADOConnection), errors_(new Errors) {}

HRESULT Connection::QueryInterface(REFIID id, void** object) {
  // Answers with the Connection itself, not an interface pointer, so a recordset can tell this
  // server's connections from any other object.
  if (id == kOwnConnection && object) {
    AddRef();
    *object = this;
    return S_OK;
  }
  return ComObject::QueryInterface(id, object);
}

// User and password arguments are not the Jet provider's way to a database password.
HRESULT Connection::Open(BSTR connectionString, BSTR userId, BSTR password, long) {
  if (file_ || SysStringLen(userId) != 0 || SysStringLen(password) != 0) return Unsupported();
  const std::string connection = win32::Narrow(win32::View(connectionString));
  if (!text::EqualsIgnoreAsciiCase(sim::ConnectionAttribute(connection, "Provider").value_or(""),
                                   "Microsoft.Jet.OLEDB.4.0")) {
    return Fail(kProviderNotFound, L"Provider cannot be found. It may not be properly installed.");
  }
  const std::string path = sim::DataSource(connection);
  std::optional<std::string> file = win32::Win32FileSystem().ReadFile(path);
  if (!file) return errors_->Report(kProviderFailed, win32::Wide(sim::MissingFileMessage(path)));
  if (!sim::PasswordMatches(*file, connection)) {
    return errors_->Report(kWrongPassword, win32::Wide(sim::kWrongPasswordMessage));
  }
  // The text is kept only after the password matches, so a failed Open leaves the connection
  // closed.
  file_ = std::move(file);
  return S_OK;
}

HRESULT Connection::Close() {
  if (!file_) return ObjectClosed();
  file_.reset();
  return S_OK;
}

HRESULT Connection::get_Errors(ADOErrors** errors) { return HandOut<ADOErrors>(errors_.Get(), errors); }

}  // namespace ado_server
