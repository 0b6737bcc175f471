#pragma once

#include <QtGlobal>

class QWidget;

// What Qt has no way to ask of X11.

namespace trevanto {

/// Keeps a window off the task bar whenever it is shown. Does nothing where the display is not X11.
void excluirDeLaBarraDeTareas(QWidget& ventana);

/// Whether the key with this scan code is down right now. False where the display is not X11.
bool siguePulsada(quint32 tecla);

} // namespace trevanto
