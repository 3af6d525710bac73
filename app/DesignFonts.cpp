#include "app/DesignFonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

const char16_t* familyName(DesignFace face)
{
    switch (face) {
    case DesignFace::Gothic: return u"ＭＳ ゴシック";
    case DesignFace::PGothic: return u"ＭＳ Ｐゴシック";
    case DesignFace::Mincho: return u"ＭＳ 明朝";
    }
    return u"ＭＳ Ｐゴシック";
}

}  // namespace

void registerDesignFontSubstitutes()
{
    // fontconfig does not map the design names; the design faces win where installed.
    QFont::insertSubstitutions(QString::fromUtf16(familyName(DesignFace::Gothic)),
                               QStringList{QStringLiteral("IPAGothic"),
                                           QStringLiteral("Noto Sans Mono CJK JP"),
                                           QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(QString::fromUtf16(familyName(DesignFace::PGothic)),
                               QStringList{QStringLiteral("IPAPGothic"),
                                           QStringLiteral("Noto Sans CJK JP"),
                                           QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QString::fromUtf16(familyName(DesignFace::Mincho)),
                               QStringList{QStringLiteral("IPAMincho"),
                                           QStringLiteral("Noto Serif CJK JP"),
                                           QStringLiteral("IPAPMincho")});
}

namespace {

// The design name where that face is installed, else its first installed stand-in. Naming
// an installed face spares Qt a substitution and a fallback search for every font made.
const QString& installedFamily(DesignFace face)
{
    static std::array<QString, 3> installed;
    QString& family = installed[size_t(face)];
    if (family.isEmpty()) {
        family = QString::fromUtf16(familyName(face));
        if (!QFontDatabase::hasFamily(family)) {
            const QStringList standIns = QFont::substitutes(family);
            const auto found =
                std::find_if(standIns.begin(), standIns.end(), QFontDatabase::hasFamily);
            if (found != standIns.end())
                family = *found;
        }
    }
    return family;
}

}  // namespace

QFont designFont(DesignFace face, double points)
{
    QFont font(installedFamily(face));
    font.setPointSizeF(points);
    return font;
}
