#include "platform/win32/ado_table_reader.h"

#include <string>
#include <vector>

#include "platform/win32/ole_error.h"
#include "platform/win32/wide.h"

namespace win32 {
namespace {

// Rows come in blocks, one call each, rather than one call per field and row. A block is bounded
// so that a large table's values are never held twice over, once in the provider's array and
// once as rows.
constexpr long kRowsPerFetch = 4096;

// Every value as the system's text for it; yes/no values as "True" and "False".
void AddValue(platform::TableRows& table, const VARIANT& value) {
  if (V_VT(&value) == VT_NULL) return table.AddNull();
  Variant text;
  OleCheck(text.ChangeType(value, VT_BSTR, VARIANT_ALPHABOOL));
  table.AddCell(Narrow(View(V_BSTR(&text.Get()))));
}

// A block's array, indexed by field and then by row, read in place while it is held.
class RowBlock {
 public:
  explicit RowBlock(const VARIANT& block) : array_(V_ARRAY(&block)) {
    if (V_VT(&block) != (VT_ARRAY | VT_VARIANT) || SafeArrayGetDim(array_) != 2) OleCheck(DISP_E_TYPEMISMATCH);
    OleCheck(SafeArrayAccessData(array_, reinterpret_cast<void**>(&cells_)));
  }
  ~RowBlock() { SafeArrayUnaccessData(array_); }
  RowBlock(const RowBlock&) = delete;
  RowBlock& operator=(const RowBlock&) = delete;

  long Count(UINT dimension) const {
    LONG lower = 0;
    LONG upper = -1;
    OleCheck(SafeArrayGetLBound(array_, dimension, &lower));
    OleCheck(SafeArrayGetUBound(array_, dimension, &upper));
    return upper - lower + 1;
  }
  // The first index varies fastest: each row's fields lie together.
  void AppendTo(platform::TableRows& table) const {
    const long fields = Count(1);
    const long rows = Count(2);
    for (long row = 0; row < rows; ++row) {
      for (long field = 0; field < fields; ++field) AddValue(table, cells_[row * fields + field]);
    }
  }

 private:
  SAFEARRAY* array_;
  VARIANT* cells_ = nullptr;
};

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

  std::vector<std::string> FieldNames() {
    ComPtr<ADOFields> fields;
    Check(recordset_->get_Fields(fields.Out()));
    long count = 0;
    connection_.Check(fields->get_Count(&count), fields.Get(), IID_IADOFields);
    std::vector<std::string> names;
    for (long i = 0; i < count; ++i) {
      ComPtr<ADOField> field;
      connection_.Check(fields->get_Item(Variant::Long(i).Get(), field.Out()), fields.Get(), IID_IADOFields);
      Bstr name;
      connection_.Check(field->get_Name(name.Out()), field.Get(), IID_IADOField);
      names.push_back(Narrow(name.View()));
    }
    return names;
  }
  bool AtEnd() {
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    Check(recordset_->get_EOF(&atEnd));
    return atEnd != VARIANT_FALSE;
  }
  // The next block of rows, from the current one on; the cursor moves past them.
  void FetchInto(platform::TableRows& table) {
    Variant block;
    Check(recordset_->GetRows(kRowsPerFetch, Variant::Missing().Get(), Variant::Missing().Get(), block.Out()));
    RowBlock(block.Get()).AppendTo(table);
  }

 private:
  void Check(HRESULT result) { connection_.Check(result, recordset_.Get(), IID_IADORecordset); }

  const AdoConnection& connection_;
  ComPtr<_ADORecordset> recordset_;
};

}  // namespace

// A table without rows is at its end at once: asking it for rows would fail.
platform::TableRows ReadTable(const AdoConnection& connection, std::string_view tableName) {
  TableCursor cursor(connection, tableName);
  platform::TableRows table;
  table.columns = cursor.FieldNames();
  while (!cursor.AtEnd()) cursor.FetchInto(table);
  table.ShrinkToFit();
  return table;
}

}  // namespace win32
