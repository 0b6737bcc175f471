#pragma once

#include <QFont>

namespace trevanto {

/// The font of every text that names no other. The layouts are measured against it.
QFont fuentePorDefecto();

/// "MS Sans Serif" at a size in points; where it is not installed, the default face at that size.
QFont fuenteDeRótulo(double puntos);

} // namespace trevanto
