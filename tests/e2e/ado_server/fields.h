#pragma once
// A recordset's fields. A field object follows the recordset's cursor: its value is the one of
// the current row whenever it is read.
#include "ado_server/recordset.h"

namespace ado_server {

class Fields : public ComObject<UnsupportedADOFields> {
 public:
  explicit Fields(win32::ComPtr<Recordset> recordset) : ComObject(IID_IADOFields), recordset_(std::move(recordset)) {}

  HRESULT STDMETHODCALLTYPE get_Count(long* count) override;
  HRESULT STDMETHODCALLTYPE get_Item(VARIANT index, ADOField** field) override;

 private:
  win32::ComPtr<Recordset> recordset_;
};

}  // namespace ado_server
