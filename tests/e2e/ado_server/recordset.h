#pragma once
// The recordset class: one table of an open connection, opened directly with a forward-only,
// read-only cursor, read row by row or in bulk.
#include <cstddef>
#include <optional>

#include "ado_server/connection.h"
#include "platform/database.h"

namespace ado_server {

class Recordset : public ComObject<Unsupported_ADORecordset> {
 public:
  Recordset() : ComObject(IID_IADORecordset) {}

  // The open table; none while closed.
  const std::optional<platform::TableRows>& Table() const { return table_; }
  // The current row; none at the end of the table.
  // The current row's number; none at the end or when closed.
  std::optional<std::size_t> CurrentRow() const;

  HRESULT STDMETHODCALLTYPE Open(VARIANT source, VARIANT activeConnection, CursorTypeEnum cursorType,
                                 LockTypeEnum lockType, LONG options) override;
  HRESULT STDMETHODCALLTYPE Close() override;
  HRESULT STDMETHODCALLTYPE get_Fields(ADOFields** fields) override;
  HRESULT STDMETHODCALLTYPE get_EOF(VARIANT_BOOL* atEnd) override;
  HRESULT STDMETHODCALLTYPE MoveNext() override;
  HRESULT STDMETHODCALLTYPE GetRows(long rows, VARIANT start, VARIANT fields, VARIANT* result) override;

 private:
  win32::ComPtr<Connection> connection_;
  std::optional<platform::TableRows> table_;
  std::size_t current_ = 0;
};

// A value as the Jet provider gives it: text, or null.
HRESULT ValueOf(const platform::TableRows& table, std::size_t row, std::size_t column, VARIANT* value);

}  // namespace ado_server
