#pragma once

#include "board/tablero.h"

// The steps that consonants and vowels share. `letras` is what a button looks for in the cells: a
// consonant, or all the forms of a vowel. `letra` is the button's own plain letter.

namespace trevanto {

/// What each revealed cell earns.
inline constexpr int puntosPorLetra = 100;

/// The count of errors at which a game is lost.
inline constexpr int erroresParaPerder = 3;

/// Adds to the number that the points label or the errors label shows.
void sumarContador(QLabel& contador, int cantidad);

/// Shows and scores every cell that holds one of `letras`.
void revelarLetra(Tablero& tablero, const QString& letras);

/// Wins the game if every cell is shown, and tells whether it did.
[[nodiscard]] bool comprobarVictoria(Tablero& tablero);

/// What the player is told when the word lacks a letter.
QString mensajeFallo(QChar letra);

/// If no cell holds any of `letras`, tells the player and waits until the message is closed.
void avisarFallo(Tablero& tablero, const QString& letras, QChar letra);

/// If no cell holds any of `letras`, counts an error. At `erroresParaPerder` the game is lost.
void anotarError(Tablero& tablero, const QString& letras);

/// Announces a miss first and counts it afterwards.
void anotarFallo(Tablero& tablero, const QString& letras, QChar letra);

} // namespace trevanto
