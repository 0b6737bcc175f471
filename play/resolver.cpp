/*
 * Compares typed and hidden cells position by position; a blank, a differing character or an
 * unequal number of cells loses the game.
 */
#include "play/resolver.h"

#include "play/finales.h"

#include <algorithm>

namespace trevanto {

void resolverPalabra(Tablero& tablero) {
    const auto mismoTexto = [](const QLineEdit* escrita, const QLineEdit* oculta) {
        return escrita->text() == oculta->text();
    };
    if (std::ranges::equal(tablero.casillasResolver, tablero.casillas, mismoTexto)) {
        ganarPartida(tablero);
    } else {
        perderPartida(tablero);
    }
}

} // namespace trevanto
