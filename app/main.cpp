#include "app/MainForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The form owns everything; it outlives the event loop and goes before the application.
    MainForm form;
    form.show();
    if (form.ending())
        return 0;
    return app.exec();
}
