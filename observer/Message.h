#pragma once
// A message to the reader as a library without Qt gives it: an English form with %1, %2...
// where its particulars go, so that the command line can word it in the reader's language
// and everyone else reads it in English.

#include <string>
#include <utility>
#include <vector>

namespace observer {

// Marks a message's form for the translation tools, which find the forms by this name.
constexpr const char* MessageForm(const char* form) { return form; }

struct Message {
    Message() = default;
    Message(const char* form, std::vector<std::string> arguments = {},
            std::vector<Message> reasons = {})
        : form(form)
        , arguments(std::move(arguments))
        , reasons(std::move(reasons))
    {}

    const char* form = nullptr;  // no message without one
    std::vector<std::string> arguments;
    // Messages that stand for the %N after the arguments: a reason that has its own reason.
    std::vector<Message> reasons;

    bool empty() const { return form == nullptr; }
};

// The form with its arguments and then its reasons in place of %1, %2...: the message in
// English.
std::string English(const Message& message);

// The form with arguments in place of %1, %2..., as English and any other language fill it.
std::string Filled(const char* form, const std::vector<std::string>& arguments);

}  // namespace observer
