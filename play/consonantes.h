#pragma once

#include "board/tablero.h"

namespace trevanto {

/// A consonant's button: a free guess, which can be made once in a game.
void adivinarConsonante(Tablero& tablero, QPushButton& botón, QChar letra);

} // namespace trevanto
