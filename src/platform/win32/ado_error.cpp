/*
 * Turns a failed ADO call into a ui::EOleError that carries the first description found. The
 * thread's error object is tried first, if the failing object claims it for the interface. Then
 * comes the first of the connection's provider errors, and last the system message for the
 * HRESULT.
 */
#include "platform/win32/ado_error.h"

#include <optional>
#include <string>

#include "platform/win32/com_owners.h"
#include "platform/win32/ole_error.h"
#include "platform/win32/wide.h"
#include "ui/exceptions.h"

namespace win32 {
namespace {

std::optional<std::string> Described(const Bstr& description) {
  // An empty description counts as none, so the next source is tried.
  if (description.View().empty()) return std::nullopt;
  return Narrow(description.View());
}

// The thread's error object belongs to the failed call only if the object says it sets one for
// that interface.
std::optional<std::string> ErrorInfoDescription(IUnknown* object, REFIID interfaceId) {
  ComPtr<ISupportErrorInfo> support;
  if (FAILED(object->QueryInterface(IID_ISupportErrorInfo, support.OutVoid()))) return std::nullopt;
  // Only S_OK goes on, since S_FALSE says the interface sets no error object.
  if (support->InterfaceSupportsErrorInfo(interfaceId) != S_OK) return std::nullopt;
  ComPtr<IErrorInfo> info;
  Bstr description;
  // GetErrorInfo gives S_FALSE when no error object is set, so anything but S_OK stops here.
  if (GetErrorInfo(0, info.Out()) != S_OK || FAILED(info->GetDescription(description.Out()))) return std::nullopt;
  return Described(description);
}

std::optional<std::string> ProviderDescription(_ADOConnection& connection) {
  ComPtr<ADOErrors> errors;
  long count = 0;
  if (FAILED(connection.get_Errors(errors.Out())) || FAILED(errors->get_Count(&count)) || count == 0) {
    return std::nullopt;
  }
  ComPtr<ADOError> error;
  Bstr description;
  // Index 0 is the collection's first error; only that one is read.
  if (FAILED(errors->get_Item(Variant::Long(0).Get(), error.Out())) ||
      FAILED(error->get_Description(description.Out()))) {
    return std::nullopt;
  }
  return Described(description);
}

}  // namespace

void RaiseAdoError(HRESULT result, IUnknown* object, REFIID interfaceId, _ADOConnection* connection) {
  std::optional<std::string> description = ErrorInfoDescription(object, interfaceId);
  // The provider's errors are read only when the error object gave nothing and the caller passed a
  // connection.
  if (!description && connection) description = ProviderDescription(*connection);
  throw ui::EOleError(description ? *description : SystemMessage(result));
}

}  // namespace win32
