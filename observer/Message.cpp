#include "observer/Message.h"

namespace observer {

std::string English(const Message& message)
{
    if (message.empty())
        return {};
    std::string text;
    for (const char* c = message.form; *c; ++c) {
        const std::size_t index = std::size_t(c[1] - '1');
        if (*c == '%' && c[1] >= '1' && c[1] <= '9' && index < message.arguments.size()) {
            text += message.arguments[index];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

}  // namespace observer
