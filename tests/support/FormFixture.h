#pragma once
// A started window at a fixed instant, with its controls found by their names.

#include "app/MainForm.h"
#include "tests/support/FakePlatform.h"
#include "toolkit/Utf16.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include <memory>

using toolkit::u16;

struct FormFixture {
    explicit FormFixture(observer::CivilTime now = {2024, 3, 1, 21, 0, 0})
    {
        auto fake = std::make_unique<FakePlatform>(now);
        platform = fake.get();
        form = std::make_unique<MainForm>(std::move(fake));
        form->show();
    }

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        return form->findChild<T*>(QString::fromUtf8(name));
    }
    toolkit::TextField* field(const char* name) const { return control<toolkit::TextField>(name); }
    toolkit::SpinBar* spin(const char* name) const { return control<toolkit::SpinBar>(name); }
    QString caption(const char* name) const { return control<toolkit::Label>(name)->caption(); }

    // The window opens magnified; tests of the wide view go back to it as a user does.
    void wideView() const
    {
        auto* zoom = control<QAbstractButton>("Command2");
        if (zoom->text() == u16(u"広域"))
            zoom->click();
    }

    FakePlatform* platform;
    std::unique_ptr<MainForm> form;
};
