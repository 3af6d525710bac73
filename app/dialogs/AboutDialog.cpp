#include "app/dialogs/AboutDialog.h"

#include "app/DesignFonts.h"
#include "toolkit/Utf16.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using toolkit::u16;

QString native(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

bool isWithin(const QString& dir, const QString& tree)
{
    const QString inner = QDir(dir).canonicalPath();
    const QString outer = QDir(tree).canonicalPath();
    return !inner.isEmpty() && !outer.isEmpty() &&
           (inner == outer || inner.startsWith(outer + u'/'));
}

QLabel* line(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

}  // namespace

Manuals ManualsFor(const QString& binDir)
{
    // Installed into any prefix (a package, a staging folder, even one in the build tree).
    const QString prefix = binDir + "/..";
    const QString readme = QStringLiteral(TAVORIN_README_PATH);
    const QString manPage = QStringLiteral(TAVORIN_MAN_PATH);
    if (QFileInfo::exists(prefix + u'/' + readme))
        return {native(prefix + u'/' + readme), native(prefix + u'/' + manPage), true};
    if (isWithin(binDir, QStringLiteral(TAVORIN_BUILD_TREE)))
        return {native(QStringLiteral(TAVORIN_TREE_README)),
                native(QStringLiteral(TAVORIN_TREE_MAN)), false};
    const QString configured = QStringLiteral(TAVORIN_INSTALL_PREFIX);
    return {native(configured + u'/' + readme), native(configured + u'/' + manPage), true};
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutDialog");
    setWindowTitle(u16(u"Tavorin について"));
    setFont(designFont(DesignFace::PGothic, 9.75));

    auto* name = line(this, "AboutName", QStringLiteral("Tavorin"));
    QFont large = name->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    name->setFont(large);
    auto* version =
        line(this, "AboutVersion", u16(u"バージョン ") + QStringLiteral(TAVORIN_VERSION));
    auto* what = line(this, "AboutPurpose",
                      u16(u"木星の中央経度と大赤斑（GRS）の位置、ガリレオ衛星の位置と現象を計算し、"
                          u"望遠鏡や双眼鏡で見える向きに描きます。コマンドライン（tavorin --help）"
                          u"では観測用の表を出力します。"));
    auto* licence = line(this, "AboutLicence", u16(u"ライセンス: GPL-3.0-or-later"));
    const Manuals paths = ManualsFor(QCoreApplication::applicationDirPath());
    // An installed page is found by its name; the build tree's is read from its file.
    const QString man = paths.installed ? u16(u"man tavorin（") + paths.manPage + u16(u"）")
                                        : "man -l " + paths.manPage;
    auto* manuals = line(this, "AboutManuals",
                         u16(u"説明書: ") + paths.readme + u'\n' + u16(u"man ページ: ") + man);
    auto* keys =
        line(this, "AboutKeys",
             u16(u"キー: Ctrl+Q 終了、F1 この画面、Esc 衛星現象の一覧やダイアログを閉じる"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName("AboutClose");
    close->setText(u16(u"閉じる"));
    close->setToolTip(u16(u"この画面を閉じます（Esc、Enter）"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(version),
                       static_cast<QWidget*>(what), static_cast<QWidget*>(licence),
                       static_cast<QWidget*>(manuals), static_cast<QWidget*>(keys)})
        column->addWidget(w);
    column->addWidget(buttons);
    setMinimumWidth(460);
    close->setDefault(true);
    close->setFocus();
}
