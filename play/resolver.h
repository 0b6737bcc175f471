#pragma once

#include "board/tablero.h"

namespace trevanto {

/// "Confirmar": wins if the typed word is the hidden one, capitals and accents included, and loses
/// otherwise.
void resolverPalabra(Tablero& tablero);

} // namespace trevanto
