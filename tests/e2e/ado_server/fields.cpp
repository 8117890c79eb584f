/*
 * Serves a recordset's columns as field objects. Each field holds the recordset and a column
 * number, and it reads the table and the current row anew on every call. So it follows MoveNext
 * and fails once the recordset is closed.
 */
#include "ado_server/fields.h"

#include "platform/win32/wide.h"

namespace ado_server {
namespace {

class Field : public ComObject<UnsupportedADOField> {
 public:
  Field(win32::ComPtr<Recordset> recordset, std::size_t column)
      : ComObject(IID_IADOField), recordset_(std::move(recordset)), column_(column) {}

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override {
    if (!name) return E_POINTER;
    if (!recordset_->Table()) return ObjectClosed();
    *name = win32::Bstr(win32::Wide(recordset_->Table()->columns[column_])).Release();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Value(VARIANT* value) override {
    if (!value) return E_POINTER;
    if (!recordset_->Table()) return ObjectClosed();
    std::optional<std::size_t> row = recordset_->CurrentRow();
    if (!row) return NoCurrentRecord();
    return ValueOf(*recordset_->Table(), *row, column_, value);
  }

 private:
  win32::ComPtr<Recordset> recordset_;
  std::size_t column_;
};

}  // namespace

HRESULT Fields::get_Count(long* count) {
  if (!count) return E_POINTER;
  *count = recordset_->Table() ? static_cast<long>(recordset_->Table()->columns.size()) : 0;
  return S_OK;
}

HRESULT Fields::get_Item(VARIANT index, ADOField** field) {
  if (!field) return E_POINTER;
  win32::Variant number;
  long count = 0;
  get_Count(&count);
  // The index is taken as a number in [0, count). With 3 columns, 0 to 2 are found and 3 is not. A
  // closed recordset has count 0, so every index fails.
  if (FAILED(number.ChangeType(index, VT_I4)) || V_I4(&number.Get()) < 0 || V_I4(&number.Get()) >= count) {
    return ItemNotFound();
  }
  recordset_->AddRef();
  *field = new Field(win32::ComPtr<Recordset>(recordset_.Get()), V_I4(&number.Get()));
  return S_OK;
}

}  // namespace ado_server
