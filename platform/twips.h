#pragma once

namespace trevanto {

/// A length in twentieths of a point, the unit in which every window is laid out.
using Twips = int;

/// A top-left corner.
struct Punto {
    Twips izquierda;
    Twips arriba;
};

/// A width and a height.
struct Tamaño {
    Twips ancho;
    Twips alto;
};

/// Where a control stands within its window or frame.
struct Zona {
    Twips izquierda;
    Twips arriba;
    Twips ancho;
    Twips alto;
};

/// Converts to logical pixels, 96 to the inch, which Qt then scales to the screen.
constexpr int enPíxeles(Twips medida) {
    return medida / 15;
}

} // namespace trevanto
