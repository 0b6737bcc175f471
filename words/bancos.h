#pragma once

#include "words/dificultad.h"

#include <string_view>

namespace trevanto {

/// How many words each level has.
inline constexpr int casosPorBanco = 20;

/// A word and its clue. The texts are UTF-16, in which "Ñ" or "Á" is one element like any letter.
struct EntradaBanco {
    int caso; ///< The value of the draw that selects this entry.
    std::u16string_view palabra;
    std::u16string_view definición;
};

/// The entry of a level's bank with a given case number, from 1 to `casosPorBanco`.
const EntradaBanco& buscarEntrada(Dificultad dificultad, int caso);

} // namespace trevanto
