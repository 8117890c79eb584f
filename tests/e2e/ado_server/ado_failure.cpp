/*
 * Builds failures the way ADO reports them. Fail fills an error object with a description and a
 * source, makes it the thread's error info, and returns the given result. The helpers pair ADO's
 * fixed result codes with their texts.
 */
#include "ado_server/ado_failure.h"

#include <string>

#include "platform/win32/com_owners.h"

namespace ado_server {

HRESULT Fail(HRESULT result, std::wstring_view description, std::wstring_view source) {
  win32::ComPtr<ICreateErrorInfo> create;
  // If the error object cannot be made, the result is still returned, only without a description.
  if (SUCCEEDED(CreateErrorInfo(create.Out()))) {
    create->SetDescription(const_cast<LPOLESTR>(std::wstring(description).c_str()));
    create->SetSource(const_cast<LPOLESTR>(std::wstring(source).c_str()));
    win32::ComPtr<IErrorInfo> info;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, info.OutVoid()))) SetErrorInfo(0, info.Get());
  }
  return result;
}

HRESULT Unsupported() {
  return Fail(kNotSupported, L"Object or provider is not capable of performing requested operation.");
}

HRESULT NoCurrentRecord() {
  return Fail(kNoCurrentRecord,
              L"Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
              L"current record.");
}

HRESULT ItemNotFound() {
  return Fail(kItemNotFound, L"Item cannot be found in the collection corresponding to the requested name or ordinal.");
}

HRESULT ObjectClosed() { return Fail(kObjectClosed, L"Operation is not allowed when the object is closed."); }

}  // namespace ado_server
