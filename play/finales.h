#pragma once

#include "board/tablero.h"

// The two ways in which a game ends. Neither reveals a cell or changes the errors.

namespace trevanto {

/// Announces the win. The points stand, and the next new game keeps them.
void ganarPartida(Tablero& tablero);

/// Takes the points away and announces the loss.
void perderPartida(Tablero& tablero);

/// Disables Confirm and every letter button.
void deshabilitarJuego(Tablero& tablero);

} // namespace trevanto
