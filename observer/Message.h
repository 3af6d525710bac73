#pragma once
// A message to the reader as a library without Qt gives it: an English form with %1, %2...
// where its particulars go, so that the command line can word it in the reader's language
// and everyone else reads it in English.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace observer {

// Marks a message's form for the translation tools, which find the forms by this name.
constexpr const char* MessageForm(const char* form) { return form; }

struct Message {
    const char* form = nullptr;  // no message without one
    std::vector<std::string> arguments;

    bool empty() const { return form == nullptr; }
};

// The form with its arguments in place of %1, %2...: the message in English.
std::string English(const Message& message);

// A value from outside (a stored text, a line of input, a file's name) as a message quotes
// it: in single quotes, on one line and harmless to a terminal. Control characters come out
// as escapes (\n, \t, \x1b, \u0085), and so does each byte that is no UTF-8 (\xe9); a value
// of more than 100 characters keeps its start and its end around an ellipsis.
std::string Quoted(std::string_view text);

// The text with its control characters and stray bytes escaped as Quoted writes them, whole:
// a message line that holds a value quoted by other code (Qt's parser) stays one line.
std::string OneLine(std::string_view text);

// The length in bytes of the well-formed UTF-8 character text begins with; 0 when text is
// empty or its first bytes begin none (a stray byte, an overlong form, a surrogate).
std::size_t Utf8Length(std::string_view text);

}  // namespace observer
