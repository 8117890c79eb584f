#pragma once
// The error kinds of the class library the program is designed on. Messages are code-page-936
// texts; the default error display shows them as they stand.
#include <stdexcept>
#include <string>

namespace ui {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// The run-time's I/O error, carrying the system's error number.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int errorCode);
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

// A settings-file write that the file refused.
class EIniFileException : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
};

class EOleError : public Exception {
 public:
  using Exception::Exception;
};

// An operating-system error: its code and the system's message.
class EOSError : public Exception {
 public:
  EOSError(unsigned errorCode, std::string message) : Exception(std::move(message)), errorCode_(errorCode) {}
  unsigned ErrorCode() const { return errorCode_; }

 private:
  unsigned errorCode_;
};

}  // namespace ui
