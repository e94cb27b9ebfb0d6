#pragma once
// The exception classes the engine and the class library raise. Messages are Windows-1251
// byte strings, like every text of the system.

#include <exception>
#include <string>

class Exception : public std::exception {
  public:
    explicit Exception(std::string message);
    const char* what() const noexcept override;
    const std::string& Message() const { return message_; }

  private:
    std::string message_;
};

// A text that is not a number where a number is needed.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A picture that cannot be read or drawn.
class EInvalidGraphic : public Exception {
  public:
    using Exception::Exception;
};

// A fatal error of the JPEG library: "JPEG error #N".
class EJPEG : public EInvalidGraphic {
  public:
    using EInvalidGraphic::EInvalidGraphic;
};
