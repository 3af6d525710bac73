#pragma once
// A message to the reader as a library without Qt gives it: an English form with %1, %2...
// where its particulars go, so that the command line can word it in the reader's language
// and everyone else reads it in English.

#include <string>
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

}  // namespace observer
