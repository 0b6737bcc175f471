/*
 * Ends a game through the board's widgets alone. Both endings show the two status labels and then
 * switch off play, but a win must replace the status text before it is shown, while a loss sets
 * the points to 0.
 */
#include "play/finales.h"

namespace trevanto {
namespace {

void mostrarEstado(Tablero& tablero) {
    tablero.lblEstado->show();
    tablero.lblEstadoNota->show();
}

} // namespace

void ganarPartida(Tablero& tablero) {
    tablero.lblEstado->setText(textoGanado);
    mostrarEstado(tablero);
    deshabilitarJuego(tablero);
}

void perderPartida(Tablero& tablero) {
    tablero.lblNúmeroPuntos->setText("0");
    mostrarEstado(tablero); // It has read `textoPerdido` since the game began.
    deshabilitarJuego(tablero);
}

void deshabilitarJuego(Tablero& tablero) {
    tablero.cmdConfirmarResolver->setEnabled(false);
    for (QPushButton* botón : tablero.botonesLetra) {
        botón->setEnabled(false);
    }
}

} // namespace trevanto
