/*
 * Tests the level chooser and the way out of the program. The fixture builds a game with a fixed
 * generator and takes the one open window as the chooser; the tests then press its buttons or keys
 * and look at which window remains.
 */
#include "platform/aplicacion.h"
#include "tests/player.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <utility>

namespace trevanto {
namespace {

struct Chooser : testing::Test {
    FixedGenerator generator;
    Juego game{generator};
    // A `QPointer` turns null when its widget is deleted, which a later test relies on.
    QPointer<QWidget> chooser = &onlyWindow();
};

TEST_F(Chooser, OffersTheFiveLevelsInARowAndTabsFromRightToLeft) {
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
    EXPECT_EQ(chooser->objectName(), "frmDificultad");
    EXPECT_EQ(chooser->windowTitle(), "Escoge la dificultad");
    EXPECT_EQ(chooser->geometry(), QRect(395, 392, 409, 79));

    for (const auto& [caption, left] : {std::pair{"Muy Fácil", 8},
                                        {"Fácil", 88},
                                        {"Normal", 168},
                                        {"Difícil", 248},
                                        {"Muy Difícil", 328}}) {
        // The object name is the caption without its space: "Muy Fácil" gives `cmdMuyFácil`.
        const auto& button = control<QPushButton>(*chooser, "cmd" + QString{caption}.remove(' '));
        EXPECT_EQ(button.text(), caption);
        EXPECT_EQ(button.geometry(), QRect(left, 16, 73, 49)) << caption;
    }
    EXPECT_EQ(tabCycle(*chooser).join(' '),
              "cmdMuyDifícil cmdDifícil cmdNormal cmdFácil cmdMuyFácil");
}

TEST_F(Chooser, IgnoresReturnAndEscape) {
    QTest::keyClick(chooser->focusWidget(), Qt::Key_Return);
    QTest::keyClick(chooser->focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(&onlyWindow(), chooser);
}

TEST_F(Chooser, GivesWayToOneBoardEvenIfASecondClickIsOnItsWay) {
    click(control(*chooser, "cmdNormal"));
    click(control(*chooser, "cmdFácil"));
    // No event loop runs here, so deletions put off until later have to be delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(chooser.isNull());
    EXPECT_EQ(onlyWindow().objectName(), "frmNormal");
}

TEST(Exit, SalirEndsTheProgramInMidGameWithoutClosingTheBoardFirst) {
    const Player player{"GRIS"};
    // The click waits in the queue until the program's event loop starts.
    QTimer::singleShot(0, [&] { click(*player.board.cmdSalir); });
    EXPECT_EQ(ejecutarPrograma(), 0);
    EXPECT_TRUE(player.board.isVisible());
}

} // namespace
} // namespace trevanto
