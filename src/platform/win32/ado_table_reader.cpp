#include "platform/win32/ado_table_reader.h"

#include <string>
#include <vector>

#include "platform/win32/ole_error.h"
#include "platform/win32/wide.h"

namespace win32 {
namespace {

// The table opened directly, not through a query, with the cheapest cursor: the rows are read
// once, in order, and never changed. Closed when it goes.
class TableCursor {
 public:
  TableCursor(const AdoConnection& connection, std::string_view tableName) : connection_(connection) {
    OleCheck(
        CoCreateInstance(CLSID_CADORecordset, nullptr, CLSCTX_INPROC_SERVER, IID_IADORecordset, recordset_.OutVoid()));
    Check(recordset_->Open(Variant::String(Wide(tableName)).Get(), Variant::Object(connection.Get()).Get(),
                           adOpenForwardOnly, adLockReadOnly, adCmdTableDirect));
  }
  ~TableCursor() { recordset_->Close(); }
  TableCursor(const TableCursor&) = delete;
  TableCursor& operator=(const TableCursor&) = delete;

  // A field object follows the cursor: each is fetched once and read on every row.
  std::vector<ComPtr<ADOField>> Fields() {
    ComPtr<ADOFields> fields;
    Check(recordset_->get_Fields(fields.Out()));
    long count = 0;
    connection_.Check(fields->get_Count(&count), fields.Get(), IID_IADOFields);
    std::vector<ComPtr<ADOField>> all(count);
    for (long i = 0; i < count; ++i) {
      connection_.Check(fields->get_Item(Variant::Long(i).Get(), all[i].Out()), fields.Get(), IID_IADOFields);
    }
    return all;
  }
  bool AtEnd() {
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    Check(recordset_->get_EOF(&atEnd));
    return atEnd != VARIANT_FALSE;
  }
  void Next() { Check(recordset_->MoveNext()); }

 private:
  void Check(HRESULT result) { connection_.Check(result, recordset_.Get(), IID_IADORecordset); }

  const AdoConnection& connection_;
  ComPtr<_ADORecordset> recordset_;
};

std::string Name(const AdoConnection& connection, ADOField& field) {
  Bstr name;
  connection.Check(field.get_Name(name.Out()), &field, IID_IADOField);
  return Narrow(name.View());
}

// Every value as the system's text for it; yes/no values as "True" and "False"; null as "".
std::string Value(const AdoConnection& connection, ADOField& field) {
  Variant value;
  connection.Check(field.get_Value(value.Out()), &field, IID_IADOField);
  if (V_VT(&value.Get()) == VT_NULL) return {};
  Variant text;
  OleCheck(text.ChangeType(value.Get(), VT_BSTR, VARIANT_ALPHABOOL));
  return Narrow(View(V_BSTR(&text.Get())));
}

}  // namespace

platform::TableRows ReadTable(const AdoConnection& connection, std::string_view tableName) {
  TableCursor cursor(connection, tableName);
  std::vector<ComPtr<ADOField>> fields = cursor.Fields();
  platform::TableRows table;
  for (const auto& field : fields) table.columns.push_back(Name(connection, *field.Get()));
  for (; !cursor.AtEnd(); cursor.Next()) {
    for (const auto& field : fields) table.AddCell(Value(connection, *field.Get()));
  }
  table.ShrinkToFit();
  return table;
}

}  // namespace win32
