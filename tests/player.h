#pragma once

#include "app/juego.h"

#include <QMessageBox>
#include <QStringList>

#include <functional>
#include <ostream>
#include <stdexcept>

/// Makes GoogleTest print a QString as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace trevanto {

/// Gives the value that it is told to.
struct FixedGenerator final : Generador {
    void resembrar() override { ++reseeds; }
    float siguiente() override { return value; }

    float value = 0;
    int reseeds = 0;
};

/// The control with this whole name. Throws, and so fails the test, if there is none.
template <typename Control = QWidget>
Control& control(const QWidget& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr) throw std::runtime_error{"no control named " + name.toStdString()};
    return *found;
}

/// The one window on the screen, once it has the focus. Throws unless there is exactly one.
QWidget& onlyWindow();

/// Clicks with the mouse.
void click(QWidget& widget);

/// Sends one key press that produces `text` to `widget`.
void type(QWidget& widget, const QString& text);

/// Runs `action`, calling `onMessage` for each message box that it opens. `onMessage` closes it.
void withMessages(const std::function<void()>& action,
                  const std::function<void(QMessageBox&)>& onMessage);

/// The names of the controls that the Tab key visits, from the focused one until it comes round.
QStringList tabCycle(QWidget& window);

/// Starts the game, picks a level and plays it through the real controls.
class Player {
public:
    explicit Player(Dificultad level);

    /// Picks the level whose words are as long as `word` and starts a game with that word.
    explicit Player(const QString& word);

    /// Presses "Nueva partida" with the draw fixed on a word of the level's bank.
    void newGame(const QString& word);

    /// Clicks the button of each letter, closing any message. Returns a line for each message: its
    /// text, " | " and the `view()` behind it.
    QStringList press(const QString& letters);

    /// Types over the solve cells, leaving empty those marked "_", and presses "Confirmar".
    void solve(const QString& solution);

    /// What the board shows, as in "GR__ points:200 errors:1 off:GKR": the revealed cells, the
    /// counters, the disabled letters ("+" for Confirm, "all" for all 28) and any status texts.
    [[nodiscard]] QString view() const;

    FixedGenerator generator;
    Juego game{generator};
    Tablero& board;
};

/// The ends of a `view()` of a finished game.
inline const QString won = " off:all OLÉ... ¡HAS GANADO! (PULSA NUEVA PARTIDA O SALIR)";
inline const QString lost = " off:all SE SIENTE... ¡HAS PERDIDO! (PULSA NUEVA PARTIDA O SALIR)";

/// The texts of some boxes, joined.
QString textOf(const QList<QLineEdit*>& boxes);

} // namespace trevanto
