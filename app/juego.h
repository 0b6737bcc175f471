#pragma once

#include "app/selector.h"
#include "board/tablero.h"
#include "platform/generador.h"

#include <memory>

namespace trevanto {

/// The caption of every board and every message box.
inline constexpr auto títuloDelJuego = "Trevanto 2005";

/// One run of the game: first the chooser, then the board of the chosen level, and no way back.
class Juego {
public:
    /// Shows the chooser. `generador` draws the words and must outlive the game.
    explicit Juego(Generador& generador);
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

private:
    void abrirNivel(Dificultad dificultad);

    Generador& generador_;
    std::unique_ptr<Selector> selector_;
    std::unique_ptr<Tablero> tablero_;
};

} // namespace trevanto
