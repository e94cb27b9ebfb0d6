/*
 * Keeps the message inside the exception, where what() points.
 */
#include "exceptions.h"

Exception::Exception(std::string message) : message_(std::move(message)) {}

const char* Exception::what() const noexcept {
    return message_.c_str();
}
