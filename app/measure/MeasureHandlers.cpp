// The main window's side of the measuring window: 画像を測る… and a dropped image open it.

#include "app/MainForm.h"
#include "app/measure/MeasureWindow.h"

void MainForm::MeasureImage_Click()
{
    measurewindow::ChooseImage(this, "MeasureImageDialog", QString(),
                               [this](const QString& path) { showMeasuring(path); });
}

void MainForm::showMeasuring(const QString& path)
{
    if (!measureWindow_)
        measureWindow_ = new measurewindow::MeasureWindow(this);
    measureWindow_->openFile(path);
    measureWindow_->show();
    measureWindow_->raise();
    measureWindow_->activateWindow();
}
