// Input the form cannot take as given (a document, a link, a flag): the
// message is one line that names the place and what is allowed.
#pragma once

#include <stdexcept>
#include <string>

namespace mevrolt::io {

// What kind of refusal it is, for a caller that acts on the kind (the page
// opens a document without "format" as a form's settings): the message's
// words are for people, never to be matched.
enum class InputProblem {
    Invalid,   // a value, a key or the JSON itself is not as allowed
    NoFormat,  // a JSON object without the "format" a quote document names
    TooLarge,  // past the most a document holds
    NotText,   // bytes that are not the text the readers take
};

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& what, InputProblem problem = InputProblem::Invalid)
        : std::runtime_error(what), problem_(problem) {}
    InputProblem problem() const { return problem_; }

private:
    InputProblem problem_;
};

}  // namespace mevrolt::io
