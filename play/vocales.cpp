/*
 * Sells a vowel: a refusal for lack of points returns before the button is disabled, and a winning
 * vowel returns before the charge.
 */
#include "play/vocales.h"

#include "platform/mensaje.h"
#include "play/pasos.h"

namespace trevanto {

void comprarVocal(Tablero& tablero, QPushButton& botón, QChar vocal) {
    if (!comprobarPuntosVocal(tablero)) return;
    botón.setEnabled(false);
    const QString formas = formasVocal(vocal);
    revelarLetra(tablero, formas);
    if (comprobarVictoria(tablero)) return;
    avisarFallo(tablero, formas, vocal);
    // Must precede the error: a third error sets the points to 0, and charging afterwards would
    // leave -200.
    cobrarVocal(tablero);
    anotarError(tablero, formas);
}

QString formasVocal(QChar vocal) {
    static const QStringList formas{"AÁ", "EÉ", "IÍ", "OÓ", "UÚÜ"};
    // Rows must keep the order of `vocales`.
    return formas.at(vocales.indexOf(vocal));
}

bool comprobarPuntosVocal(Tablero& tablero) {
    // Points are multiples of 100 and never negative, so these are all that fall short.
    const QString puntos = tablero.lblNúmeroPuntos->text();
    if (puntos != "0" && puntos != "100") return true;
    mostrarMensaje(tablero, mensajeSinPuntos);
    return false;
}

void cobrarVocal(Tablero& tablero) {
    sumarContador(*tablero.lblNúmeroPuntos, -precioVocal);
}

} // namespace trevanto
