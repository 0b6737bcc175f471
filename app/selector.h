#pragma once

#include "platform/ventana.h"
#include "words/dificultad.h"

#include <functional>

namespace trevanto {

/// `frmDificultad`, the window with a button for each level.
class Selector final : public Ventana {
public:
    /// `alEscoger` is told the level whose button was pressed.
    explicit Selector(const std::function<void(Dificultad)>& alEscoger);
};

} // namespace trevanto
