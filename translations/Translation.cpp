#include "translations/Translation.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace translation {

namespace {

// The libraries whose messages are translated: their forms are marked in their own
// namespaces, the translation's contexts.
constexpr const char* Contexts[] = {"observer", "capture"};

// The message with each form looked up by lookup(context, form), which gives an empty text
// or the form itself where it has no translation.
template <typename Lookup>
QString wordedBy(const observer::Message& message, Lookup lookup)
{
    if (message.empty())
        return {};
    std::string form = message.form;
    for (const char* context : Contexts) {
        const QString translated = lookup(context, message.form);
        if (!translated.isEmpty() && translated != QString::fromUtf8(message.form)) {
            form = translated.toStdString();
            break;
        }
    }
    std::vector<std::string> arguments = message.arguments;
    for (const observer::Message& reason : message.reasons)
        arguments.push_back(wordedBy(reason, lookup).toStdString());
    return QString::fromStdString(observer::Filled(form.c_str(), arguments));
}

}  // namespace

QTranslator& Japanese()
{
    static QTranslator japanese;
    static const bool loaded = japanese.load(QStringLiteral(":/i18n/tavorin_ja.qm"));
    (void)loaded;
    return japanese;
}

QString Worded(const observer::Message& message)
{
    return wordedBy(message, [](const char* context, const char* form) {
        return QCoreApplication::translate(context, form);
    });
}

QString InJapanese(const observer::Message& message)
{
    const QTranslator& japanese = Japanese();
    return wordedBy(message, [&](const char* context, const char* form) {
        return japanese.translate(context, form);
    });
}

}  // namespace translation
