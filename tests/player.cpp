/*
 * Drives the game's real windows with simulated mouse and key events, so that tests see what a
 * player sees. Building a Player shows the game, clicks a level and keeps the board that follows;
 * newGame() fixes the draw, press() and solve() act on the controls, and view() sums up the
 * result. A missing window, control or word throws.
 */
#include "tests/player.h"

#include "words/bancos.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace trevanto {
namespace {

Tablero& pick(Dificultad level) {
    click(control(onlyWindow(), QString{"cmd"} + fila(niveles, level).sufijo));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // As the event loop would.
    return dynamic_cast<Tablero&>(onlyWindow());
}

// Counts UTF-16 elements, so "ÑOÑO" has 4 and gives MuyDifícil. The word must have 4 to 8.
Dificultad levelOf(const QString& word) {
    return std::ranges::find(niveles, word.size(), &Nivel::letras)->dificultad;
}

int caseOf(const QString& word, Dificultad level) {
    for (int number = 1; number <= casosPorBanco; ++number) {
        if (buscarEntrada(level, number).palabra == word.toStdU16String()) return number;
    }
    throw std::runtime_error{word.toStdString() + " is not in the bank"};
}

} // namespace

QWidget& onlyWindow() {
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return window->isHidden(); });
    if (windows.size() != 1) throw std::runtime_error{"not exactly one window on the screen"};
    windows.front()->activateWindow(); // There is no window manager to do it.
    if (!QTest::qWaitForWindowActive(windows.front())) throw std::runtime_error{"no focus"};
    return *windows.front();
}

void click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void type(QWidget& widget, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, text, Qt::NoModifier);
}

void withMessages(const std::function<void()>& action,
                  const std::function<void(QMessageBox&)>& onMessage) {
    QTimer watcher;
    watcher.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            onMessage(*box);
        }
    });
    // With no interval set, this fires whenever an event loop is idle, including the one a modal
    // box runs while action() waits. A box left open would be handed to onMessage again.
    watcher.start();
    action();
}

QStringList tabCycle(QWidget& window) {
    QStringList names;
    // The first repeated name ends the walk, so the controls need distinct names.
    while (!names.contains(window.focusWidget()->objectName())) {
        names << window.focusWidget()->objectName();
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    }
    return names;
}

// Members are built in declaration order, so game already has its window up when pick() looks for
// it.
Player::Player(Dificultad level) : board{pick(level)} {}

Player::Player(const QString& word) : Player{levelOf(word)} {
    newGame(word);
}

void Player::newGame(const QString& word) {
    // Aims at the middle of the case's twentieth, away from rounding at its edges: GRIS is case 2,
    // so (2 - 0.5) / 20 = 0.075.
    generator.value = (static_cast<float>(caseOf(word, board.dificultad)) - 0.5F) / casosPorBanco;
    click(*board.cmdNuevaPartida);
}

QStringList Player::press(const QString& letters) {
    QStringList messages;
    for (const QChar letter : letters) {
        withMessages([&] { click(*board.botónDe(letter)); },
                     [&](QMessageBox& box) {
                         // Read before the box is closed, so that view() catches the board as it
                         // stands behind the message.
                         messages << box.text() + " | " + view();
                         click(*box.buttons().front());
                     });
    }
    return messages;
}

void Player::solve(const QString& solution) {
    for (qsizetype i = 0; i < solution.size(); ++i) {
        QLineEdit& cell = *board.casillasResolver.at(i);
        cell.clear();
        if (solution[i] != u'_') type(cell, solution[i]);
    }
    click(*board.cmdConfirmarResolver);
}

QString Player::view() const {
    QString word;
    for (const QLineEdit* cell : board.casillas) {
        word += cell->isVisible() ? cell->text() : "_";
    }
    // The plus sign counts as one, so with 27 one-letter captions a fully disabled board reaches
    // 28.
    QString off = board.cmdConfirmarResolver->isEnabled() ? "" : "+";
    for (const QPushButton* button : board.botonesLetra) {
        if (!button->isEnabled()) off += button->text();
    }
    QStringList parts{word, "points:" + board.lblNúmeroPuntos->text(),
                      "errors:" + board.lblNúmeroErrores->text(),
                      "off:" + (off.size() == 28 ? "all" : off)};
    for (const QLabel* status : {board.lblEstado, board.lblEstadoNota}) {
        if (status->isVisible()) parts << status->text();
    }
    return parts.join(' ');
}

// Unlike view(), this reads hidden boxes too, so a test can know the word before it is revealed.
QString textOf(const QList<QLineEdit*>& boxes) {
    QString text;
    for (const QLineEdit* box : boxes) {
        text += box->text();
    }
    return text;
}

} // namespace trevanto
