// A failure that carries one of the public error codes. Code below the
// exports throws it; the export boundary turns it into a reported error.
#pragma once

#include <stdexcept>
#include <string>

namespace vorn {

class Failure : public std::runtime_error {
  public:
    Failure(int code, const std::string &message) : std::runtime_error(message), m_code(code) {}
    int code() const noexcept { return m_code; }

  private:
    int m_code;
};

} // namespace vorn
