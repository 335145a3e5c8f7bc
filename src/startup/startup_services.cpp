/*
 * Runs a dialog through exec, blocking until it closes; its result is discarded.
 */
#include "startup_services.h"

#include <QDialog>

namespace vrax {

void StartupServices::showDialogModally(QDialog& dialog) { dialog.exec(); }

} // namespace vrax
