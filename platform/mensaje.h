#pragma once

#include <QString>

class QWidget;

namespace trevanto {

/// Shows `texto` over `ventana` in a modal box with the application's title, one button and no
/// icon. Returns once the player has closed it, in whatever way.
void mostrarMensaje(QWidget& ventana, const QString& texto);

} // namespace trevanto
