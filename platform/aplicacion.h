#pragma once

#include "platform/repeticion.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

namespace trevanto {

/// Qt, set up for fixed layouts in Spanish. It must outlive every window.
class Aplicación {
public:
    /// Connects to the display: X11 if it can, or else Wayland, unless QT_QPA_PLATFORM says
    /// otherwise. Without one, says so and ends the process with status 1.
    explicit Aplicación(const QString& título);

private:
    QApplication qt_;
    QTranslator traductor_;
    FiltroDeRepetición filtro_;
};

/// The title that the `Aplicación` was given.
QString títuloDeLaAplicación();

/// Runs the event loop until the last window is closed or `terminarPrograma` is called, and returns
/// the exit status.
int ejecutarPrograma();

/// Ends the program at once with status 0, without asking any window to close.
void terminarPrograma();

} // namespace trevanto
