#pragma once
// A failure inside the library: damaged data, a field that cannot hold a value, a file that
// cannot be read or written. Every exported function turns it into its failure value.

#include <stdexcept>

class TdbError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
