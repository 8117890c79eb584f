#pragma once
// Owners of COM references, BSTRs and VARIANTs: each gives back what it holds when it goes.
#include <new>
#include <string_view>
#include <utility>

#include "platform/win32/windows_api.h"

namespace win32 {

// One reference to a COM object.
template <class Interface>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference that the caller holds.
  explicit ComPtr(Interface* object) : object_(object) {}
  ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~ComPtr() {
    if (object_) object_->Release();
  }

  Interface* Get() const { return object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Receives the reference that a call hands out, after giving back the one held.
  Interface** Out() {
    *this = ComPtr();
    return &object_;
  }
  void** OutVoid() { return reinterpret_cast<void**>(Out()); }

 private:
  Interface* object_ = nullptr;
};

// A null BSTR is the empty string.
inline std::wstring_view View(BSTR text) { return {text, SysStringLen(text)}; }

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::wstring_view text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
    if (!text_) throw std::bad_alloc();
  }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(text_); }

  BSTR Get() const { return text_; }
  std::wstring_view View() const { return win32::View(text_); }
  BSTR* Out() {
    SysFreeString(text_);
    text_ = nullptr;
    return &text_;
  }
  // Hands the string to a new owner.
  BSTR Release() { return std::exchange(text_, nullptr); }

 private:
  BSTR text_ = nullptr;
};

class Variant {
 public:
  Variant() { VariantInit(&value_); }
  Variant(Variant&& other) noexcept : value_(other.value_) { VariantInit(&other.value_); }
  Variant& operator=(Variant&&) = delete;
  ~Variant() { VariantClear(&value_); }

  static Variant Long(LONG number) {
    Variant variant;
    V_VT(&variant.value_) = VT_I4;
    V_I4(&variant.value_) = number;
    return variant;
  }
  // An optional argument left out.
  static Variant Missing() {
    Variant variant;
    V_VT(&variant.value_) = VT_ERROR;
    V_ERROR(&variant.value_) = DISP_E_PARAMNOTFOUND;
    return variant;
  }
  static Variant String(std::wstring_view text) {
    Variant variant;
    V_VT(&variant.value_) = VT_BSTR;
    V_BSTR(&variant.value_) = Bstr(text).Release();
    return variant;
  }
  // Holds a reference of its own to the object.
  static Variant Object(IDispatch* object) {
    Variant variant;
    object->AddRef();
    V_VT(&variant.value_) = VT_DISPATCH;
    V_DISPATCH(&variant.value_) = object;
    return variant;
  }

  const VARIANT& Get() const { return value_; }
  // Takes the source's value as the type. mingw-w64 declares the source writable; the call only
  // reads it.
  HRESULT ChangeType(const VARIANT& source, VARTYPE type, USHORT flags = 0) {
    return VariantChangeType(Out(), const_cast<VARIANT*>(&source), flags, type);
  }
  VARIANT* Out() {
    VariantClear(&value_);
    return &value_;
  }

 private:
  VARIANT value_;
};

}  // namespace win32
