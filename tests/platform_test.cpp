/*
 * Tests what lies between the game and the desktop: message boxes, access keys, held keys, the
 * random generator and the text cells for the solution. Message tests pass an action that opens a
 * box and a callback that inspects and closes it. The input tests send Qt events straight to the
 * widgets and check their text or the player's view.
 */
#include "platform/generador.h"
#include "platform/mensaje.h"
#include "platform/repeticion.h"
#include "tests/player.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace trevanto {
namespace {

TEST(MessageBox, HasTheGamesTitleOneSpanishButtonAndNoIcon) {
    const Player player{"GRIS"};
    withMessages([&] { mostrarMensaje(player.board, "Hola."); },
                 [](QMessageBox& box) {
                     EXPECT_EQ(box.windowTitle(), "Trevanto 2005");
                     EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
                     EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
                     EXPECT_EQ(box.buttons().size(), 1);
                     EXPECT_EQ(box.buttons().front()->text(), "Aceptar");
                     EXPECT_TRUE(box.buttons().front()->icon().isNull());
                     box.accept();
                 });
}

TEST(MessageBox, EveryWayOfClosingItJustClosesIt) {
    // Return, Escape, Space on the button and closing the window must have the same effect.
    const std::vector<std::function<void(QMessageBox&)>> ways{
        [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
        [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](QMessageBox& box) { QTest::keyClick(box.buttons().front(), Qt::Key_Space); },
        [](QMessageBox& box) { box.close(); },
    };
    for (const auto& close : ways) {
        const Player player{"GRIS"};
        // W is not in GRIS, so the click opens a message; the error is counted once that closes.
        withMessages([&] { click(*player.board.botónDe(u'W')); }, close);
        EXPECT_EQ(player.view(), "____ points:0 errors:1 off:W");
    }
}

TEST(Handlers, NoneRunsWhileAnotherWaitsInAMessageBox) {
    const Player player{"GRIS"};
    withMessages([&] { click(*player.board.botónDe(u'W')); },
                 [&](QMessageBox& box) {
                     // These clicks arrive while the W handler still waits for the box. If they
                     // ran, they would start a new game, reveal G or lose the game, and the final
                     // view would show it.
                     player.board.cmdNuevaPartida->click();
                     player.board.botónDe(u'G')->click();
                     player.board.cmdConfirmarResolver->click();
                     box.accept();
                 });
    EXPECT_EQ(player.view(), "____ points:0 errors:1 off:W");
}

TEST(Handlers, AnAccessKeyActsAtOnceAndLeavesTheFocusAlone) {
    const Player player{Dificultad::MuyDifícil};
    QLineEdit* cell = player.board.casillasResolver.front();
    cell->setFocus();

    QTest::keyClick(cell, Qt::Key_C, Qt::AltModifier);
    // No game has begun, so Confirm is disabled and its access key does nothing. After Alt+N the
    // same key confirms the empty cells and loses.
    EXPECT_EQ(player.view(), "____ points:0 errors:0 off:all");
    QTest::keyClick(cell, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(player.view(), "____ points:0 errors:0 off:");
    QTest::keyClick(cell, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(player.view(), "____ points:0 errors:0" + lost);
    EXPECT_TRUE(cell->hasFocus());
}

TEST(Handlers, AHeldKeyPressesItsButtonOnceThoughQtMistakesARepeatForARealKey) {
    const Player player{Dificultad::Normal};
    // Stands for the physical state of the key, which the filter asks for through the callback.
    bool down = true;
    const FiltroDeRepetición filter{[&](quint32 /*scanCode*/) { return down; }};
    const auto sendSpace = [&](QEvent::Type type, quint64 time) {
        QKeyEvent event{type, Qt::Key_Space, Qt::NoModifier};
        event.setTimestamp(time);
        // Cleared before sending, so that an accepted event shows that something took it.
        event.ignore();
        QApplication::sendEvent(player.board.cmdNuevaPartida, &event);
        return event.isAccepted();
    };

    sendSpace(QEvent::KeyPress, 1000);
    // A release and a press with the same time, while the key is still down, are a repeat. Passing
    // on this release would click the button.
    sendSpace(QEvent::KeyRelease, 1500);
    EXPECT_TRUE(sendSpace(QEvent::ShortcutOverride, 1500)) << "it could work as an access key";
    sendSpace(QEvent::KeyPress, 1500);
    EXPECT_EQ(player.generator.reseeds, 0);

    down = false;
    // With the key really up, the release completes the one click, which starts one game.
    sendSpace(QEvent::KeyRelease, 1520);
    EXPECT_EQ(player.generator.reseeds, 1);
}

TEST(Generator, ALaterRunGetsAnotherSequence) {
    const auto run = [] {
        GeneradorDelReloj generator;
        generator.resembrar();
        std::array<float, 8> values{}; // 192 bits: too many to match by chance.
        std::ranges::generate(values, [&] { return generator.siguiente(); });
        return values;
    };
    // The second run must start at a later clock reading, so the loop waits until the clock has
    // moved on.
    const auto first = run();
    const auto then = std::chrono::system_clock::now();
    while (std::chrono::system_clock::now() == then) { // However coarse the clock is.
        std::this_thread::yield();
    }
    EXPECT_NE(run(), first);
}

struct SolveCell : testing::Test {
    Player player{Dificultad::MuyDifícil};
    QLineEdit& cell = *player.board.casillasResolver.front();
};

TEST_F(SolveCell, TakesAnyOneCharacterUnchangedAndNoSecond) {
    // The last character takes two UTF-16 units, so a limit of one `QChar` would cut it in half.
    for (const QString character : {"Ñ", "á", "7", " ", "😀"}) {
        // Selecting the old character lets the next one replace it in a cell that is already full.
        cell.selectAll();
        type(cell, character);
        EXPECT_EQ(cell.text(), character);

        // Tries to add a character after the one present and then before it, both with one UTF-16
        // unit and with two.
        for (const Qt::Key side : {Qt::Key_End, Qt::Key_Home}) {
            QTest::keyClick(&cell, side);
            type(cell, "X");
            type(cell, "𝄞");
            EXPECT_EQ(cell.text(), character);
        }
    }
    QTest::keyClick(&cell, Qt::Key_Delete);
    EXPECT_EQ(cell.text(), "");
}

TEST_F(SolveCell, KeepsTheFirstCharacterOfAPaste) {
    // Again the limit counts whole characters: two emoji leave the first one intact.
    for (const auto& [pasted, kept] : {std::pair{"GRIS", "G"}, {"😀😀", "😀"}, {"A😀", "A"}}) {
        QApplication::clipboard()->setText(pasted);
        cell.selectAll();
        cell.paste();
        EXPECT_EQ(cell.text(), kept);
    }
}

TEST_F(SolveCell, TakesTheLetterThatADeadKeyComposes) {
    // The cell is empty for Ü and takes it. It is then full and nothing is selected, so Á is
    // turned away and Ü stays.
    for (const QString composed : {"Ü", "Á"}) {
        QInputMethodEvent event;
        event.setCommitString(composed);
        QApplication::sendEvent(&cell, &event);
        EXPECT_EQ(cell.text(), "Ü");
    }
}

TEST_F(SolveCell, HasASpanishContextMenu) {
    const std::unique_ptr<QMenu> menu{cell.createStandardContextMenu()};
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // Drops the shortcut, which follows a tab, and the access key mark, leaving the bare
        // caption.
        if (!action->isSeparator()) items << action->text().section('\t', 0, 0).remove('&');
    }
    EXPECT_EQ(items.join(", "),
              "Deshacer, Rehacer, Cortar, Copiar, Pegar, Borrar, Seleccionar todo");
}

} // namespace
} // namespace trevanto
