/*
 * Starts a game on a board by resetting its controls, drawing a case and loading that entry's word
 * and definition. The state lives in the controls, so the reset comes first: cells still shown
 * would reveal the new letters.
 */
#include "board/partida.h"

namespace trevanto {

void empezarPartida(Tablero& tablero, Generador& generador) {
    reiniciarTablero(tablero);
    const int caso = sortearCaso(generador);
    colocarPalabra(tablero, buscarEntrada(tablero.dificultad, caso));
}

void reiniciarTablero(Tablero& tablero) {
    tablero.lblEstado->hide();
    tablero.lblEstadoNota->hide();
    tablero.lblNúmeroErrores->setText("0");
    // Read before the next line overwrites it. Points survive only a win, so a game left halfway
    // also resets them to 0.
    if (tablero.lblEstado->text() == textoPerdido) tablero.lblNúmeroPuntos->setText("0");
    tablero.lblEstado->setText(textoPerdido);
    for (QLineEdit* casilla : tablero.casillas) {
        casilla->hide();
    }
    habilitarJuego(tablero);
}

void habilitarJuego(Tablero& tablero) {
    for (QPushButton* botón : tablero.botonesLetra) {
        botón->setEnabled(true);
    }
    tablero.cmdConfirmarResolver->setEnabled(true);
}

int sortearCaso(Generador& generador) {
    generador.resembrar();
    // Exact in a double. In a float, a value just below a boundary would round into the next case.
    const auto valor = static_cast<double>(generador.siguiente());
    // A value of 0 gives case 1; below 1 the product stays under casosPorBanco, so the cast gives
    // at most casosPorBanco.
    return static_cast<int>(valor * casosPorBanco + 1);
}

void colocarPalabra(Tablero& tablero, const EntradaBanco& entrada) {
    const QStringView palabra = entrada.palabra;
    for (qsizetype i = 0; i < palabra.size(); ++i) {
        tablero.casillas[i]->setText(palabra[i]);
    }
    tablero.txtDefinición->setText(QStringView{entrada.definición}.toString());
}

} // namespace trevanto
