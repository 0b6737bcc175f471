/*
 * Plays one consonant, switching off its button before revealing cells; a win returns early, so no
 * miss follows.
 */
#include "play/consonantes.h"

#include "play/pasos.h"

namespace trevanto {

void adivinarConsonante(Tablero& tablero, QPushButton& botón, QChar letra) {
    botón.setEnabled(false);
    revelarLetra(tablero, letra);
    if (comprobarVictoria(tablero)) return;
    anotarFallo(tablero, letra, letra);
}

} // namespace trevanto
