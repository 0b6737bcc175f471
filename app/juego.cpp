/*
 * Leads from the level chooser to the board. The chooser's callback runs abrirNivel, which builds
 * the board, binds its buttons to the rules and shows it before giving up the chooser. The
 * bindings refer to the board and the generator, so both must live as long as a button can be
 * pressed.
 */
#include "app/juego.h"

#include "board/partida.h"
#include "platform/aplicacion.h"
#include "platform/controles.h"
#include "play/consonantes.h"
#include "play/resolver.h"
#include "play/vocales.h"

namespace trevanto {
namespace {

using ReglaDeLetra = void (*)(Tablero&, QPushButton&, QChar);

void conectarLetras(Tablero& tablero, QStringView letras, ReglaDeLetra regla) {
    for (const QChar letra : letras) {
        QPushButton& botón = *tablero.botónDe(letra);
        // letra and regla are copied because both end with this call, while the handler stays.
        alPulsar(botón, [&tablero, &botón, letra, regla] { regla(tablero, botón, letra); });
    }
}

void conectarBotones(Tablero& tablero, Generador& generador) {
    alPulsar(*tablero.cmdNuevaPartida, [&] { empezarPartida(tablero, generador); });
    conectarLetras(tablero, consonantes, adivinarConsonante);
    conectarLetras(tablero, vocales, comprarVocal);
    alPulsar(*tablero.cmdConfirmarResolver, [&] { resolverPalabra(tablero); });
    alPulsar(*tablero.cmdSalir, terminarPrograma);
}

} // namespace

Juego::Juego(Generador& generador) : generador_{generador} {
    selector_ = std::make_unique<Selector>([this](Dificultad escogida) { abrirNivel(escogida); });
    selector_->show();
}

void Juego::abrirNivel(Dificultad dificultad) {
    // Hidden first, so that alPulsar drops a second queued click, which would find selector_ empty
    // after the release.
    selector_->hide();

    tablero_ = std::make_unique<Tablero>(dificultad);
    conectarBotones(*tablero_, generador_);
    tablero_->show();

    selector_.release()->deleteLater(); // Not at once: this is one of its buttons' handlers.
}

} // namespace trevanto
