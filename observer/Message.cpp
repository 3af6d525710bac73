#include "observer/Message.h"

namespace observer {

std::string Filled(const char* form, const std::vector<std::string>& arguments)
{
    std::string text;
    for (const char* c = form; *c; ++c) {
        const std::size_t index = std::size_t(c[1] - '1');
        if (*c == '%' && c[1] >= '1' && c[1] <= '9' && index < arguments.size()) {
            text += arguments[index];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

std::string English(const Message& message)
{
    if (message.empty())
        return {};
    std::vector<std::string> arguments = message.arguments;
    for (const Message& reason : message.reasons)
        arguments.push_back(English(reason));
    return Filled(message.form, arguments);
}

}  // namespace observer
