#pragma once
// The connection's error collection: the provider's errors of the last operation that failed.
#include <string>
#include <vector>

#include "ado_server/com_object.h"
#include "ado_server/unsupported.h"

namespace ado_server {

struct ProviderError {
  HRESULT number;
  std::wstring description;
};

class Errors : public ComObject<UnsupportedADOErrors> {
 public:
  Errors() : ComObject(IID_IADOErrors) {}

  // A failing operation's error: it replaces the collection, sets the thread's error object and
  // is the result.
  HRESULT Report(HRESULT number, std::wstring description);

  HRESULT STDMETHODCALLTYPE get_Count(long* count) override;
  HRESULT STDMETHODCALLTYPE get_Item(VARIANT index, ADOError** error) override;
  HRESULT STDMETHODCALLTYPE Clear() override;

 private:
  std::vector<ProviderError> errors_;
};

}  // namespace ado_server
