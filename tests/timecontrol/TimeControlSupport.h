#pragma once
// What the date-time tests share: a window started at a given second, the six fields and
// five spin bars read at a glance, the user's ways of moving them, and a tracer that
// records the nesting of the handlers.

#include "tests/support/FormFixture.h"
#include "tests/support/SpinBarParts.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <memory>

namespace tc {

inline const QString& limitMessage()
{
    static const QString message = u16(u"年の最大は８５００年です");
    return message;
}

// Start-up leaves the second at 0; the second spin bar then brings it to t.second.
inline std::unique_ptr<FormFixture> startAt(observer::CivilTime t)
{
    auto fx = std::make_unique<FormFixture>(
        observer::CivilTime{t.year, t.month, t.day, t.hour, t.minute, 0});
    fx->spin("VSsec")->setSpinValue(t.second);
    return fx;
}

inline const QStringList& fieldNames()
{
    static const QStringList names{"Nen", "tuki", "Hi", "Jikoku", "Hun", "Byo"};
    return names;
}

inline QStringList fieldList(const FormFixture& fx)
{
    QStringList texts;
    for (const QString& name : fieldNames())
        texts << fx.field(name.toLatin1().constData())->text();
    return texts;
}

// "2024-1-1 0:0:0": the six field texts as they stand.
inline QString fields(const FormFixture& fx)
{
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(fx.field("Nen")->text(), fx.field("tuki")->text(), fx.field("Hi")->text(),
             fx.field("Jikoku")->text(), fx.field("Hun")->text(), fx.field("Byo")->text());
}

inline QString text(observer::CivilTime t)
{
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(t.year)
        .arg(t.month)
        .arg(t.day)
        .arg(t.hour)
        .arg(t.minute)
        .arg(t.second);
}

// "1 1 0 0 0": VSmon, VSday, VSh, VSmin, VSsec.
inline QString spins(const FormFixture& fx)
{
    QStringList values;
    for (const char* name : {"VSmon", "VSday", "VSh", "VSmin", "VSsec"})
        values << QString::number(fx.spin(name)->spinValue());
    return values.join(u' ');
}

// The caption the current fields give: what result must show after an action that ends
// in a recalculation from the settled fields. Compared against a sentinel set before the
// action, so a result left over from earlier cannot pass.
inline QString recalculatedResult(FormFixture& fx)
{
    const QString shown = fx.caption("result");
    fx.form->Recalc();
    const QString fresh = fx.caption("result");
    fx.control<toolkit::Label>("result")->setCaption(shown);
    return fresh;
}

inline void setSentinel(FormFixture& fx)
{
    fx.control<toolkit::Label>("result")->setCaption(QStringLiteral("sentinel"));
}

// A click on the spin bar's up (direction > 0) or down arrow, where the style draws it.
inline void clickArrow(toolkit::SpinBar* bar, int direction)
{
    // The top arrow is Qt's "sub line"; the bar mirrors its values, so it adds.
    const QRect arrow = spinBarPart(*bar, direction > 0 ? QStyle::SC_ScrollBarSubLine
                                                        : QStyle::SC_ScrollBarAddLine);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

// A click on a check box's or option button's indicator, as the user aims it.
inline void clickIndicator(QAbstractButton* button)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    const auto element = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxIndicator
                                                          : QStyle::SE_RadioButtonIndicator;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      button->style()->subElementRect(element, &opt, button).center());
}

// The user replaces the field's text by typing it, one keystroke (and one Change) a character.
inline void typeInto(QLineEdit* field, const QString& keys)
{
    field->selectAll();
    QTest::keyClicks(field, keys);
}

// An input method commits full-width text in one go, replacing the selection.
inline void commitFromInputMethod(QLineEdit* field, const QString& committed)
{
    field->selectAll();
    QInputMethodEvent event;
    event.setCommitString(committed);
    QCoreApplication::sendEvent(field, &event);
}

// Records each field's and spin bar's Change as it begins ("tuki=13") and ends ("/tuki"),
// and every recalculation that shows something ("Recalc", or "limit" for the year
// message), at the next begin or end after it. To see the beginning, its probe is put in
// front of the form's own handler; the handlers themselves are the form's.
class Tracer : public QObject {
public:
    explicit Tracer(FormFixture& fx) : fx_(fx)
    {
        wireField("Nen", &MainForm::Nen_Change);
        wireField("tuki", &MainForm::tuki_Change);
        wireField("Hi", &MainForm::Hi_Change);
        wireField("Jikoku", &MainForm::Jikoku_Change);
        wireField("Hun", &MainForm::Hun_Change);
        wireField("Byo", &MainForm::Byo_Change);
        wireSpin("VSmon", &MainForm::VSmon_Change);
        wireSpin("VSday", &MainForm::VSday_Change);
        wireSpin("VSh", &MainForm::VSh_Change);
        wireSpin("VSmin", &MainForm::VSmin_Change);
        wireSpin("VSsec", &MainForm::VSsec_Change);
        clearResult();
    }

    QStringList log;
    // Runs at a handler's beginning, after it is logged; a test may close the window here.
    std::function<void(const QString&)> onBegin;

private:
    toolkit::Label* result() const { return fx_.control<toolkit::Label>("result"); }
    void clearResult() { result()->setCaption(QString()); }

    void noteResult()
    {
        const QString caption = result()->caption();
        if (caption.isEmpty())
            return;
        log << (caption == limitMessage() ? QStringLiteral("limit") : QStringLiteral("Recalc"));
        clearResult();
    }

    template <typename Control>
    void wire(Control* control, const QString& name, std::function<QString()> value,
              void (MainForm::*handler)())
    {
        MainForm* form = fx_.form.get();
        QObject::disconnect(control, nullptr, form, nullptr);
        connect(control, &Control::Change, this, [this, name, value] {
            noteResult();
            const QString entry = name + u'=' + value();
            log << entry;
            if (onBegin)
                onBegin(entry);
        });
        connect(control, &Control::Change, form, handler);
        connect(control, &Control::Change, this, [this, name] {
            noteResult();
            log << u'/' + name;
        });
    }

    void wireField(const char* name, void (MainForm::*handler)())
    {
        toolkit::TextField* f = fx_.field(name);
        wire(
            f, QString::fromLatin1(name), [f] { return f->text(); }, handler);
    }

    void wireSpin(const char* name, void (MainForm::*handler)())
    {
        toolkit::SpinBar* s = fx_.spin(name);
        wire(
            s, QString::fromLatin1(name), [s] { return QString::number(s->spinValue()); }, handler);
    }

    FormFixture& fx_;
};

}  // namespace tc
