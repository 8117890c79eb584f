#pragma once
// The part every object of the stand-in server shares: its references, the interfaces it answers
// to, IDispatch (no type information; every call unsupported, as for late binding the program
// never uses) and ISupportErrorInfo for its own interface.
#include <atomic>

#include "ado_server/ado_failure.h"
#include "platform/win32/windows_api.h"

namespace ado_server {

// Objects alive in the server, for DllCanUnloadNow.
inline std::atomic<long> liveObjects{0};

template <class Interface>
class ComObject : public Interface, public ISupportErrorInfo {
 public:
  explicit ComObject(REFIID ownInterface) : ownInterface_(ownInterface) { ++liveObjects; }
  virtual ~ComObject() { --liveObjects; }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == ownInterface_) {
      *object = static_cast<Interface*>(this);
    } else if (id == IID_ISupportErrorInfo) {
      *object = static_cast<ISupportErrorInfo*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return Unsupported(); }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return Unsupported(); }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return Unsupported();
  }

  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID id) override {
    return id == ownInterface_ ? S_OK : S_FALSE;
  }

 private:
  std::atomic<ULONG> references_{1};
  const IID& ownInterface_;
};

// Hands out a reference to the caller.
template <class Interface>
HRESULT HandOut(Interface* object, Interface** out) {
  if (!out) return E_POINTER;
  object->AddRef();
  *out = object;
  return S_OK;
}

}  // namespace ado_server
