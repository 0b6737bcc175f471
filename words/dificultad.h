#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace trevanto {

/// The five levels, in the chooser's order. The longer the word, the easier the level.
enum class Dificultad { MuyFácil, Fácil, Normal, Difícil, MuyDifícil };

/// A table with one row for each level, in the order of `Dificultad`.
template <typename Fila>
using PorDificultad = std::array<Fila, 5>;

/// The row of `tabla` that belongs to a level.
template <typename Fila>
constexpr const Fila& fila(const PorDificultad<Fila>& tabla, Dificultad dificultad) {
    return tabla.at(static_cast<std::size_t>(dificultad));
}

/// What a level is called and how long its words are.
struct Nivel {
    Dificultad dificultad;
    const char* sufijo; ///< Ends the names of the level's window and controls.
    const char* rótulo; ///< What the player reads.
    int letras;
};

/// Every level.
inline constexpr PorDificultad<Nivel> niveles{{
    {Dificultad::MuyFácil, "MuyFácil", "Muy Fácil", 8},
    {Dificultad::Fácil, "Fácil", "Fácil", 7},
    {Dificultad::Normal, "Normal", "Normal", 6},
    {Dificultad::Difícil, "Difícil", "Difícil", 5},
    {Dificultad::MuyDifícil, "MuyDifícil", "Muy Difícil", 4},
}};
static_assert(std::ranges::is_sorted(niveles, {}, &Nivel::dificultad));

} // namespace trevanto
