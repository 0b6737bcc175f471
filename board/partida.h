#pragma once

#include "board/tablero.h"
#include "platform/generador.h"
#include "words/bancos.h"

namespace trevanto {

/// "Nueva partida": drops whatever game the board holds and hides a newly drawn word in it.
void empezarPartida(Tablero& tablero, Generador& generador);

/// Clears what the last game left, but for the typed solution and the points of a game just won.
void reiniciarTablero(Tablero& tablero);

/// Enables every letter button and Confirm.
void habilitarJuego(Tablero& tablero);

/// Reseeds the generator and draws a case from 1 to `casosPorBanco`, each as likely as the rest.
int sortearCaso(Generador& generador);

/// Writes an entry's letters into the cells, which stay hidden, and shows its definition.
void colocarPalabra(Tablero& tablero, const EntradaBanco& entrada);

} // namespace trevanto
