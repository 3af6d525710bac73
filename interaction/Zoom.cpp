#include "app/MainForm.h"

// The zoom comes with the view interaction; until then the window opens in the wide view.
void MainForm::Command2_Click() {}
