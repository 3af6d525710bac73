#include "app/DesignFonts.h"

#include <QStringList>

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

} // namespace

void registerDesignFontSubstitutes()
{
    // fontconfig does not map the design names; the design faces win where installed.
    QFont::insertSubstitutions(QString::fromUtf16(familyName(DesignFace::Gothic)),
                               QStringList{QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(QString::fromUtf16(familyName(DesignFace::PGothic)),
                               QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QString::fromUtf16(familyName(DesignFace::Mincho)),
                               QStringList{QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAPMincho")});
}

QFont designFont(DesignFace face, double points)
{
    QFont font(QString::fromUtf16(familyName(face)));
    font.setPointSizeF(points);
    return font;
}
