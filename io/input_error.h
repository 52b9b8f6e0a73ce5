// Input the form cannot take as given (a document, a link, a flag): the
// message is one line that names the place and what is allowed.
#pragma once

#include <stdexcept>
#include <string>

namespace mevrolt::io {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace mevrolt::io
