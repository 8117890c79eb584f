/*
 * Implements the recordset: Open takes a table by name from an open connection of this server,
 * parsing it out of the connection's file text. The cursor then moves forward only, through
 * MoveNext or GetRows. current_ counts rows from zero, and a row is current only while current_ is
 * below the table's row count; EOF, field values and GetRows all test this. The connection is held
 * while the recordset is open and let go on Close.
 */
#include "ado_server/recordset.h"

#include <algorithm>

#include "ado_server/fields.h"
#include "platform/sim/text_database_file.h"
#include "platform/win32/wide.h"

namespace ado_server {
namespace {

// An optional argument left out, as a caller passes it.
bool Missing(const VARIANT& argument) {
  // An optional argument a caller leaves out arrives as VT_ERROR with DISP_E_PARAMNOTFOUND; an
  // empty variant is taken the same way.
  return V_VT(&argument) == VT_EMPTY || (V_VT(&argument) == VT_ERROR && V_ERROR(&argument) == DISP_E_PARAMNOTFOUND);
}

// The connection argument, when it is an open connection of this server.
win32::ComPtr<Connection> OpenConnection(const VARIANT& argument) {
  win32::ComPtr<Connection> connection;
  if (V_VT(&argument) != VT_DISPATCH || !V_DISPATCH(&argument)) return connection;
  // Only a Connection of this server answers kOwnConnection, so any other object leaves the
  // pointer empty, and a closed connection is dropped next.
  V_DISPATCH(&argument)->QueryInterface(kOwnConnection, connection.OutVoid());
  if (connection && !connection->File()) connection = {};
  return connection;
}

}  // namespace

HRESULT ValueOf(const platform::TableRows& table, std::size_t row, std::size_t column, VARIANT* value) {
  if (!value) return E_POINTER;
  VariantInit(value);
  if (table.IsNull(row, column)) {
    V_VT(value) = VT_NULL;
  } else {
    V_VT(value) = VT_BSTR;
    V_BSTR(value) = win32::Bstr(win32::Wide(table.Cell(row, column))).Release();
  }
  return S_OK;
}

std::optional<std::size_t> Recordset::CurrentRow() const {
  if (!table_ || current_ >= table_->RowCount()) return std::nullopt;
  return current_;
}

HRESULT Recordset::Open(VARIANT source, VARIANT activeConnection, CursorTypeEnum cursorType, LockTypeEnum lockType,
                        LONG options) {
  win32::ComPtr<Connection> connection = OpenConnection(activeConnection);
  // Only a table opened directly with a forward-only, read-only cursor is served. Anything else,
  // or opening a recordset that is already open, is unsupported.
  if (table_ || V_VT(&source) != VT_BSTR || !connection || cursorType != adOpenForwardOnly ||
      lockType != adLockReadOnly || options != adCmdTableDirect) {
    return Unsupported();
  }
  const std::string name = win32::Narrow(win32::View(V_BSTR(&source)));
  table_ = sim::ReadTextTable(*connection->File(), name);
  // A missing table is reported into the connection's error collection, where the caller can read
  // the provider's text.
  if (!table_) return connection->ProviderErrors().Report(kNoTable, win32::Wide(sim::MissingTableMessage(name)));
  connection_ = std::move(connection);
  current_ = 0;
  return S_OK;
}

HRESULT Recordset::Close() {
  if (!table_) return ObjectClosed();
  table_.reset();
  connection_ = {};
  return S_OK;
}

HRESULT Recordset::get_Fields(ADOFields** fields) {
  if (!fields) return E_POINTER;
  AddRef();
  *fields = new Fields(win32::ComPtr<Recordset>(this));
  return S_OK;
}

HRESULT Recordset::get_EOF(VARIANT_BOOL* atEnd) {
  if (!atEnd) return E_POINTER;
  if (!table_) return ObjectClosed();
  *atEnd = CurrentRow() ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

HRESULT Recordset::MoveNext() {
  if (!table_) return ObjectClosed();
  if (!CurrentRow()) return NoCurrentRecord();
  ++current_;
  return S_OK;
}

// The rows from the current one on, at most the number asked (adGetRowsRest: all), as an array
// indexed by field and then by row; the cursor moves past them.
HRESULT Recordset::GetRows(long rows, VARIANT start, VARIANT fields, VARIANT* result) {
  if (!result) return E_POINTER;
  if (!table_) return ObjectClosed();
  if (!Missing(start) || !Missing(fields) || (rows < 1 && rows != adGetRowsRest)) return Unsupported();
  if (!CurrentRow()) return NoCurrentRecord();
  const std::size_t left = table_->RowCount() - current_;
  // With 5 rows, current_ at 3 and rows = 10, left is 2 and count is 2; the cursor then stands at
  // 5, which is the end.
  const std::size_t count = rows == adGetRowsRest ? left : std::min(left, static_cast<std::size_t>(rows));
  const std::size_t width = table_->columns.size();
  SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(width), 0}, {static_cast<ULONG>(count), 0}};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
  if (!array) return E_OUTOFMEMORY;
  VARIANT* cells = nullptr;
  SafeArrayAccessData(array, reinterpret_cast<void**>(&cells));
  // The first index varies fastest: each row's fields lie together.
  for (std::size_t row = 0; row < count; ++row) {
    for (std::size_t field = 0; field < width; ++field) {
      // With 3 fields, row 1's field 2 goes to cell 1 * 3 + 2 = 5.
      ValueOf(*table_, current_ + row, field, &cells[row * width + field]);
    }
  }
  SafeArrayUnaccessData(array);
  current_ += count;
  VariantInit(result);
  V_VT(result) = VT_ARRAY | VT_VARIANT;
  V_ARRAY(result) = array;
  return S_OK;
}

}  // namespace ado_server
