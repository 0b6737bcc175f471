#include "platform/fuentes.h"

#include "platform/twips.h"

#include <QStringList>

namespace trevanto {
namespace {

// A desktop's own font is often too wide for the fixed layouts; this one fits them all.
constexpr auto familiaPorDefecto = "Liberation Sans";
constexpr double puntosPorDefecto = 8.25;
constexpr Twips twipsPorPunto = 20;

QFont crearFuente(const QStringList& familias, double puntos) {
    QFont fuente{familias};
    fuente.setStyleHint(QFont::SansSerif);
    // Sized in pixels, as the controls are: a size in points can grow with the DPI and they cannot.
    fuente.setPixelSize(enPíxeles(qRound(puntos * twipsPorPunto)));
    return fuente;
}

} // namespace

QFont fuentePorDefecto() {
    return crearFuente({familiaPorDefecto}, puntosPorDefecto);
}

QFont fuenteDeRótulo(double puntos) {
    return crearFuente({"MS Sans Serif", familiaPorDefecto}, puntos);
}

} // namespace trevanto
