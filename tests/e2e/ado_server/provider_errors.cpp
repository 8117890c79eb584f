/*
 * Holds the connection's provider errors. Report replaces the list with one error, sets the
 * thread's error object with the Jet source, and returns the number as the result. get_Item hands
 * out a new error object holding a copy of the chosen entry.
 */
#include "ado_server/provider_errors.h"

#include "platform/win32/com_owners.h"

namespace ado_server {
namespace {

class Error : public ComObject<UnsupportedADOError> {
 public:
  // The copy keeps the error readable after Report or Clear replaces the list.
  explicit Error(ProviderError error) : ComObject(IID_IADOError), error_(std::move(error)) {}

  HRESULT STDMETHODCALLTYPE get_Number(long* number) override {
    if (!number) return E_POINTER;
    *number = error_.number;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Description(BSTR* text) override { return Text(error_.description, text); }
  // Every provider error names the Jet engine as its source, whatever its number.
  HRESULT STDMETHODCALLTYPE get_Source(BSTR* text) override { return Text(kJetSource, text); }

 private:
  static HRESULT Text(std::wstring_view text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = win32::Bstr(text).Release();
    return S_OK;
  }

  ProviderError error_;
};

}  // namespace

HRESULT Errors::Report(HRESULT number, std::wstring description) {
  errors_ = {{number, description}};
  return Fail(number, description, kJetSource);
}

HRESULT Errors::get_Count(long* count) {
  if (!count) return E_POINTER;
  *count = static_cast<long>(errors_.size());
  return S_OK;
}

HRESULT Errors::get_Item(VARIANT index, ADOError** error) {
  if (!error) return E_POINTER;
  win32::Variant number;
  if (FAILED(number.ChangeType(index, VT_I4)) || V_I4(&number.Get()) < 0 ||
      static_cast<std::size_t>(V_I4(&number.Get())) >= errors_.size()) {
    return ItemNotFound();
  }
  *error = new Error(errors_[V_I4(&number.Get())]);
  return S_OK;
}

HRESULT Errors::Clear() {
  errors_.clear();
  return S_OK;
}

}  // namespace ado_server
