#pragma once

class QWidget;

namespace trevanto {

/// Keeps a window off the task bar whenever it is shown. Does nothing where the display is not X11.
void excluirDeLaBarraDeTareas(QWidget& ventana);

} // namespace trevanto
