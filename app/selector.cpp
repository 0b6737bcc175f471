/*
 * Lays out one button per level from left to right, each passing its level to the callback.
 */
#include "app/selector.h"

#include "platform/controles.h"

namespace trevanto {

Selector::Selector(const std::function<void(Dificultad)>& alEscoger)
    : Ventana{"frmDificultad", "Escoge la dificultad", Tamaño{6135, 1185}, Punto{5925, 5880}} {
    QList<QWidget*> deDerechaAIzquierda;
    Twips izquierda = 120;
    for (const Nivel& nivel : niveles) {
        auto* botón = crearBotón(this, QString{"cmd"} + nivel.sufijo, nivel.rótulo,
                                 {izquierda, 240, 1095, 735});
        // The callback is copied, since the handler outlives the reference the constructor was
        // given.
        alPulsar(*botón, [alEscoger, dificultad = nivel.dificultad] { alEscoger(dificultad); });
        // Prepending makes Tab start at the rightmost button, which also gets the focus.
        deDerechaAIzquierda.prepend(botón);
        izquierda += 1200;
    }
    ordenarTabulación(deDerechaAIzquierda);
    deDerechaAIzquierda.front()->setFocus();
}

} // namespace trevanto
