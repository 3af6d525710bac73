// A short line for every control of the window that had none: what it does and the keys it
// takes. Tips are drawn only while the mouse rests on a control, so the window looks the same.
// The zoom button, the pan box, the copy button, 影と食, 衛星現象 and GRS… say theirs where
// they are made, some of them changing with the window's state.

#include "app/MainForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

void MainForm::giveToolTips()
{
    const std::pair<QWidget*, const char16_t*> tips[] = {
        {Cexit, u"プログラムを終了します（Ctrl+Q）"},
        {Nen, u"年（西暦）。数字を入れるとすぐ計算し直します（Tab で次の欄）"},
        {tuki, u"月（1〜12）"},
        {VSmon, u"月を 1 つ進め・戻します（クリック、↑↓ キー）"},
        {Hi, u"日"},
        {VSday, u"日を 1 日進め・戻します（クリック、↑↓ キー）"},
        {tday, u"今日の日付にします（Space）"},
        {Jikoku, u"時（日本標準時、0〜23）"},
        {VSh, u"1 時間進め・戻します（クリック、↑↓ キー）"},
        {Hun, u"分（0〜59）"},
        {VSmin, u"1 分進め・戻します（クリック、↑↓ キー）"},
        {Byo, u"秒（0〜59）"},
        {VSsec, u"1 秒進め・戻します（クリック、↑↓ キー）"},
        {Option2, u"アニメーションを 1 コマ 1 分で進めます（矢印キーで選択）"},
        {Option3, u"アニメーションを 1 コマ 1 時間で進めます（矢印キーで選択）"},
        {Command1, u"アニメーションを始めます・止めます（Space）"},
        {RTime, u"表示を現在の時刻に合わせ、1 秒ごとに進めます（Space）"},
        {Slider1, u"次に拡大するときの倍率、2〜6 倍（←→ キー）"},
        {Picture1, u"木星と衛星。ドラッグで範囲を選び、矢印キーでその角を動かします"},
        {Option1[0], u"双眼鏡で見る正立像（北が上）で描きます（矢印キーで選択）"},
        {Option1[1], u"天体望遠鏡で見る倒立像（南が上）で描きます（矢印キーで選択）"},
    };
    for (const auto& [control, tip] : tips)
        control->setToolTip(QString::fromUtf16(tip));
}
