#include "app/MainForm.h"
#include "app/toolkit/CloseOnSignals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The form owns everything; it outlives the event loop and goes before the application.
    MainForm form;
    toolkit::CloseOnSignals closeOnSignals(&form);
    form.show();
    if (form.ending())
        return 0;
    return app.exec();
}
