// The orientation buttons: the telescope's inverted image or the binoculars' upright one.
// The sky is redrawn for the new projection and the compass labels follow; nothing is
// recalculated.

#include "app/MainForm.h"

#include <QRadioButton>

void MainForm::Option1_Click(int /*index*/)
{
    DrawScene(currentJD);
    const bool binoculars = Option1[0]->isChecked();
    Label4->setCaption(QString::fromUtf16(binoculars ? u"南" : u"北"));
    Label5->setCaption(QString::fromUtf16(binoculars ? u"東" : u"西"));
    Label6->setCaption(QString::fromUtf16(binoculars ? u"西" : u"東"));
}
