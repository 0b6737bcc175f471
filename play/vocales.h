#pragma once

#include "board/tablero.h"

namespace trevanto {

/// What a vowel costs, found or not, unless it completes the word.
inline constexpr int precioVocal = 200;

/// What the player is told when the points do not reach `precioVocal`.
inline constexpr auto mensajeSinPuntos =
    "Necesitas, como mínimo, doscientos puntos para comprar una vocal.";

/// A vowel's button: a paid guess of the vowel in all its forms.
void comprarVocal(Tablero& tablero, QPushButton& botón, QChar vocal);

/// The letters that a plain vowel matches: itself, then its accented forms.
QString formasVocal(QChar vocal);

/// Whether the player can afford a vowel. If not, says so and waits until the message is closed.
[[nodiscard]] bool comprobarPuntosVocal(Tablero& tablero);

/// Takes `precioVocal` from the points.
void cobrarVocal(Tablero& tablero);

} // namespace trevanto
