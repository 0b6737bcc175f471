/*
 * Holds the rules of a guess, with the label texts and the cells' visibility as the game's state.
 * A guess reveals matching cells, checks for a win, then reports and counts a miss.
 */
#include "play/pasos.h"

#include "platform/mensaje.h"
#include "play/finales.h"

#include <algorithm>

namespace trevanto {
namespace {

bool contiene(const QLineEdit& casilla, const QString& letras) {
    // A cell's whole text must equal one letter, so an empty cell matches nothing.
    return std::ranges::any_of(letras, [&](QChar letra) { return casilla.text() == letra; });
}

bool esFallo(const Tablero& tablero, const QString& letras) {
    return std::ranges::none_of(
        tablero.casillas, [&](const QLineEdit* casilla) { return contiene(*casilla, letras); });
}

} // namespace

void sumarContador(QLabel& contador, int cantidad) {
    contador.setNum(contador.text().toInt() + cantidad);
}

// A cell already shown would score again, so callers disable the letter's button first.
void revelarLetra(Tablero& tablero, const QString& letras) {
    for (QLineEdit* casilla : tablero.casillas) {
        if (!contiene(*casilla, letras)) continue;
        casilla->show();
        sumarContador(*tablero.lblNúmeroPuntos, puntosPorLetra);
    }
}

bool comprobarVictoria(Tablero& tablero) {
    // `isHidden` reads the cell's own flag, so it does not depend on the window being visible.
    if (std::ranges::any_of(tablero.casillas, &QLineEdit::isHidden)) return false;
    ganarPartida(tablero);
    return true;
}

QString mensajeFallo(QChar letra) {
    return QString{"Se siente: no hay ninguna %1."}.arg(letra);
}

void avisarFallo(Tablero& tablero, const QString& letras, QChar letra) {
    if (esFallo(tablero, letras)) mostrarMensaje(tablero, mensajeFallo(letra));
}

void anotarError(Tablero& tablero, const QString& letras) {
    QLabel& errores = *tablero.lblNúmeroErrores;
    if (esFallo(tablero, letras)) sumarContador(errores, 1);
    // Runs even when no error was added.
    if (errores.text() == QString::number(erroresParaPerder)) perderPartida(tablero);
}

void anotarFallo(Tablero& tablero, const QString& letras, QChar letra) {
    avisarFallo(tablero, letras, letra);
    anotarError(tablero, letras);
}

} // namespace trevanto
