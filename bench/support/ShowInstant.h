#pragma once
// A JST instant typed into the window's own fields, as a user would: each field's handler
// runs, and the last one recalculates and redraws.

#include "app/MainForm.h"
#include "toolkit/TextField.h"

inline void showJst(MainForm& form, int year, int month, int day, int hour, int minute)
{
    const auto type = [&](const char* name, int value) {
        form.findChild<toolkit::TextField*>(QString::fromLatin1(name))
            ->setText(QString::number(value));
    };
    // The day first to 1, so no month is ever left with a day it does not have.
    type("Hi", 1);
    type("Nen", year);
    type("tuki", month);
    type("Hi", day);
    type("Jikoku", hour);
    type("Hun", minute);
    type("Byo", 0);
}
