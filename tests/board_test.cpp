/*
 * Tests the board's layout, its keyboard behaviour, the start of a new game and the random draw.
 * Layout tests compare the controls with tables of expected values on each level. The game tests
 * drive a `Player` and read the state back as one line of cells, points, errors and disabled
 * letters. The draw tests call the generator directly, first with chosen values and then with many
 * real draws.
 */
#include "board/partida.h"
#include "tests/player.h"

#include <QGroupBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace trevanto {
namespace {

// Indexed from 0 by the cell's position, so "Primera" names the cell at index 0.
const QStringList ordinals{"Primera", "Segunda", "Tercera", "Cuarta",
                           "Quinta",  "Sexta",   "Séptima", "Octava"};

// A control as it should be. "…" in a name stands for the level; lengths are in twips.
struct Expected {
    // Both this and `parent` may contain the "…" mark.
    QString name;
    QString parent;
    QString text;
    QRect place;
    double fontPoints = 8.25;
};

// Takes `expected` by value because filling in the level changes its name and parent in place; the
// caller's table is used again for other levels.
void expectControl(const Tablero& board, const QString& level, Expected expected) {
    const QWidget& found = control(board, expected.name.replace("…", level));
    SCOPED_TRACE(expected.name.toStdString());
    // Qt keeps a group box's caption in the property "title", and that of labels, buttons and line
    // edits in "text".
    const char* caption = qobject_cast<const QGroupBox*>(&found) != nullptr ? "title" : "text";
    EXPECT_EQ(found.parent()->objectName(), expected.parent.replace("…", level));
    EXPECT_EQ(found.property(caption).toString(), expected.text);
    // One pixel is 15 twips at 96 pixels to the inch, so a control 48 pixels from the left is
    // expected at 720.
    EXPECT_EQ(QRect(found.pos() * 15, found.size() * 15), expected.place);
    // Points become pixels at 96 to the inch: 8.25 gives 11, 13.5 gives 18 and 24 gives 32.
    EXPECT_EQ(found.font().pixelSize(), expected.fontPoints * 96 / 72);
    if (expected.name.startsWith("lbl") || expected.name.startsWith("txt")) {
        const auto alignment = found.property("alignment").value<Qt::Alignment>();
        // Labels and text boxes must be centred, except the definition, which must not be.
        EXPECT_EQ(alignment.testFlag(Qt::AlignHCenter), &found != board.txtDefinición);
    }
}

TEST(Board, HasTheSameCommonControlsOnEveryLevel) {
    const QString vowels = "fraComprarVocalesMuyDifícil";
    const QString status = "fraEstadoMuyDifícil";
    const QString definition = "fraDefiniciónMuyDifícil";
    // Names without "…" are the same on every board, even those that end in "MuyDifícil"; the
    // others take the level's suffix.
    const std::vector<Expected> controls{
        {"lblErrores", "frm…", "Errores:", {720, 600, 1815, 615}, 24},
        {"lblNúmeroErrores…", "frm…", "0", {2520, 600, 735, 615}, 24},
        {"lblPuntos", "frm…", "Puntos:", {3360, 600, 2175, 615}, 24},
        {"lblNúmeroPuntos…", "frm…", "0", {5520, 600, 1335, 615}, 24},
        {"cmdNuevaPartida…", "frm…", "&Nueva partida", {3720, 1800, 1815, 1335}},
        {"cmdB…", "frm…", "B", {720, 3360, 375, 375}},
        {"cmdM…", "frm…", "M", {5040, 3360, 375, 375}},
        {"cmdÑ…", "frm…", "Ñ", {1200, 3840, 375, 375}},
        {"cmdX…", "frm…", "X", {5040, 3840, 375, 375}},
        {"cmdY…", "frm…", "Y", {2640, 4320, 375, 375}},
        {"cmdZ…", "frm…", "Z", {3120, 4320, 375, 375}},
        {vowels, "frm…", "Comprar vocales...", {5760, 1800, 4815, 1335}},
        {"cmdA…", vowels, "A", {960, 480, 375, 375}},
        {"cmdU…", vowels, "U", {2880, 480, 375, 375}},
        {"fraResolverMuyDifícil", "frm…", "Resolver...", {5760, 3240, 4815, 3135}},
        {status, "frm…", "Estado de la partida...", {360, 4920, 5295, 1455}},
        {"lblEstado…", status, "SE SIENTE... ¡HAS PERDIDO!", {720, 360, 3975, 495}, 13.5},
        {"lblEstado…Nota", status, "(PULSA NUEVA PARTIDA O SALIR)", {840, 840, 3855, 375}},
        {definition,
         "frm…",
         "Significa, según la Real Academia Española,",
         {360, 6480, 10215, 1455}},
        {"txtDefinición…", definition, "", {240, 480, 9735, 735}},
        {"cmdSalir…", "frm…", "&Salir", {8880, 8040, 1815, 615}},
    };
    for (const Nivel& level : niveles) {
        const Player player{level.dificultad};
        EXPECT_EQ(player.board.windowTitle(), "Trevanto 2005");
        // Equal minimum and maximum sizes keep the window from being resized.
        EXPECT_EQ(player.board.minimumSize(), QSize(723, 587));
        EXPECT_EQ(player.board.maximumSize(), QSize(723, 587));
        for (const Expected& expected : controls) {
            expectControl(player.board, level.sufijo, expected);
        }
    }
}

TEST(Board, LaysOutACellAndASolveCellForEachLetter) {
    // Positions and widths are in twips. The two "last" fields give the left edge of the final
    // cell in each row, from which the others are worked out.
    struct Row {
        Dificultad level;
        QString name;
        int letters;
        QString inWords;
        int frame, frameWidth, lastCell, lastSolveCell, solveStep, note, confirm;
    };
    const std::vector<Row> rows{
        {Dificultad::MuyDifícil, "MuyDifícil", 4, "cuatro", 720, 2895, 1800, 3120, 600, 1080, 1560},
        {Dificultad::Difícil, "Difícil", 5, "cinco", 720, 2895, 2040, 3480, 600, 1080, 1680},
        {Dificultad::Normal, "Normal", 6, "seis", 720, 2895, 2160, 3360, 480, 840, 1560},
        {Dificultad::Fácil, "Fácil", 7, "siete", 360, 3255, 2520, 3720, 480, 840, 1680},
        {Dificultad::MuyFácil, "MuyFácil", 8, "ocho", 360, 3255, 2760, 3840, 480, 840, 1680},
    };
    const QString word = "fraPalabraMuyDifícil";
    const QString solve = "fraResolverMuyDifícil";
    const QString note = "ESCRIBE LA SOLUCIÓN EN LETRAS MAYÚSCULAS...¡Y NO OLVIDES LOS ACENTOS!";
    for (const Row& row : rows) {
        const QString caption = "La palabra consta de " + row.inWords + " letras...";
        std::vector<Expected> controls{
            {word, "frm…", caption, {row.frame, 1800, row.frameWidth, 1335}},
            {"lblResolverNotaMuyDifícil", solve, note, {row.note, 480, 3015, 855}},
            {"cmdConfirmarResolver…", solve, "&Confirmar", {row.confirm, 2160, 1695, 615}},
        };
        for (int i = 0; i < row.letters; ++i) {
            const QString name = "txt" + ordinals[i] + "Letra";
            // Cells stand 360 twips apart, counted back from the last. With four letters and the
            // last at 1800, the first is at 1800 - 360 * 3 = 720.
            const int cell = row.lastCell - 360 * (row.letters - 1 - i);
            // The step varies with the level: with four letters the first solve cell is at 3120 -
            // 600 * 3 = 1320, while six letters use a step of 480.
            const int solveCell = row.lastSolveCell - row.solveStep * (row.letters - 1 - i);
            controls.push_back({name + "…", word, "", {cell, 480, 255, 285}});
            controls.push_back({name + "Resolver…", solve, "", {solveCell, 1560, 375, 375}});
        }

        const Player player{row.level};
        // A player made from a level has a board on which no game has begun, so the cells are
        // hidden and the letter buttons are off.
        EXPECT_EQ(player.view(), QString(row.letters, '_') + " points:0 errors:0 off:all");
        for (const Expected& expected : controls) {
            expectControl(player.board, row.name, expected);
        }
    }
}

// Before a game begins, the hidden word cells, the letter buttons and Confirm drop out of the
// cycle, while the solve cells stay in it.
TEST(Board, TabPassesOverWhatIsHiddenOrDisabled) {
    const Player player{Dificultad::Difícil};
    EXPECT_EQ(tabCycle(player.board).join(' ').remove("Difícil"),
              "cmdNuevaPartida cmdSalir txtDefinición txtCuartaLetraResolver "
              "txtTerceraLetraResolver txtSegundaLetraResolver txtPrimeraLetraResolver "
              "txtQuintaLetraResolver");
}

TEST(Board, TabVisitsEveryControlInOrder) {
    // Eight letters select the board with the most cells, and starting a game enables its buttons.
    const Player player{"TORNASOL"};
    for (QLineEdit* cell : player.board.casillas) {
        // Hidden cells take no focus, so they are shown here to bring them into the cycle.
        cell->show();
    }
    QString order = tabCycle(player.board).join(' ');
    EXPECT_EQ(order.remove("MuyFácil").remove("cmd").remove("txt").remove("Letra"),
              "NuevaPartida B Salir Definición C D U "
              "CuartaResolver TerceraResolver SegundaResolver PrimeraResolver ConfirmarResolver "
              "F G H J K L M N Ñ P R S T V W X Y Z Q I A E O "
              "Quinta QuintaResolver Sexta SextaResolver Séptima SéptimaResolver "
              "Octava OctavaResolver Primera Segunda Tercera Cuarta");
}

TEST(Board, TheWordAndItsDefinitionCannotBeEditedAndAreNotHighlightedByTheFocus) {
    Player player{"GRIS"};
    // Reveals the first cell, since a hidden one could not take the focus that the loop gives it.
    player.press("G");
    for (QLineEdit* box : {player.board.casillas.front(), player.board.txtDefinición}) {
        const QString before = box->text();
        box->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(box->hasFocus());
        // Focus by Tab normally selects a line edit's whole text, so the absence of a selection
        // has to be checked after this kind of focus.
        EXPECT_FALSE(box->hasSelectedText());
        type(*box, "X");
        EXPECT_EQ(box->text(), before);
    }
}

TEST(Board, HasNoDefaultButtonAndNoCancelButton) {
    const Player player{"GRIS"};
    QTest::keyClick(player.board.casillasResolver.front(), Qt::Key_Return);
    QTest::keyClick(player.board.casillasResolver.front(), Qt::Key_Escape);
    EXPECT_TRUE(player.board.isVisible());
    // Starting the game reseeded once; a second reseed would mean that Return had pressed the new
    // game button.
    EXPECT_EQ(player.generator.reseeds, 1);
    EXPECT_EQ(player.view(), "____ points:0 errors:0 off:");
}

TEST(NewGame, DropsAGameInProgress) {
    Player player{"GRIS"};
    // Leaves three cells shown, 300 points and two errors, so that each has something to lose in
    // the new game.
    player.press("GRSKW");
    player.newGame("ÑOÑO");
    EXPECT_EQ(player.view(), "____ points:0 errors:0 off:");
    EXPECT_EQ(textOf(player.board.casillas), "ÑOÑO");
    EXPECT_EQ(player.board.txtDefinición->text(),
              "Dícese de la persona sumamente apocada y de corto ingenio.");
}

TEST(NewGame, KeepsThePointsOnlyRightAfterAWin) {
    Player player{"GRIS"};
    player.press("GRKSI");
    player.newGame("GRIS");
    EXPECT_EQ(player.view(), "____ points:400 errors:0 off:");

    // A reveal on top of the carried 400 shows that scoring goes on from there: 500, which solving
    // the word leaves as it is.
    player.press("G");
    player.solve("GRIS");
    player.newGame("SAGA");
    EXPECT_EQ(player.view(), "____ points:500 errors:0 off:");

    // The game just dropped was not won, so the 500 points go, though an earlier game had been.
    player.newGame("SAGA");
    EXPECT_EQ(player.view(), "____ points:0 errors:0 off:");
}

TEST(NewGame, LeavesTheTypedSolutionToBeComparedWithTheNextWord) {
    Player player{"GRIS"};
    player.solve("GRIS");
    player.newGame("SAGA");
    EXPECT_EQ(textOf(player.board.casillasResolver), "GRIS");

    // The solve cells still say GRIS, which does not match SAGA, so confirming without typing
    // loses.
    click(*player.board.cmdConfirmarResolver);
    EXPECT_EQ(player.view(), "____ points:0 errors:0" + lost);
    player.newGame("SAGA");
    EXPECT_EQ(player.view(), "____ points:0 errors:0 off:");
}

TEST(Draw, ReseedsEveryTimeAndIsExactAtTheBoundaries) {
    FixedGenerator generator;
    int draws = 0;
    // A value v should draw case floor(20v) + 1. Thus 0.2 gives 5 and the float just below it
    // gives 4. For 0.95F the exact product is just under 19, giving case 19; rounding that product
    // to a float would make it 19 and the case 20.
    for (const auto& [value, expected] : {std::pair{0.0F, 1},
                                          {std::nextafter(0.2F, 0.0F), 4},
                                          {0.2F, 5},
                                          {0.95F, 19}, // As a float, it is just below 19/20.
                                          {std::nextafter(1.0F, 0.0F), 20}}) {
        generator.value = value;
        EXPECT_EQ(sortearCaso(generator), expected) << value;
        // Each draw must reseed exactly once, so the expected count grows with each pass.
        EXPECT_EQ(generator.reseeds, ++draws);
    }
}

TEST(Draw, BackToBackDrawsAreUniformAndIndependent) {
    // With 20 cases there are 400 ordered pairs, and 400 * 25 = 10000 pairs are drawn.
    constexpr int expectedPerPair = 25;
    GeneradorDelReloj generator;
    std::vector<int> pairs(400);
    for (int i = 0; i < 400 * expectedPerPair; ++i) {
        // Drawn in its own statement so that the order of the two draws is fixed.
        const int first = sortearCaso(generator) - 1;
        // The pair is a two-digit number in base 20: cases 3 and 5 go to 2 * 20 + 4 = 44. `at`
        // throws if a case is out of range.
        ++pairs.at(static_cast<std::size_t>(first * 20 + sortearCaso(generator) - 1));
    }
    double chiSquare = 0;
    for (const int count : pairs) {
        // A pair seen 30 times adds 5 * 5 / 25 = 1; one seen 25 times adds nothing.
        chiSquare += std::pow(count - expectedPerPair, 2) / expectedPerPair;
    }
    // With 399 degrees of freedom, a fair draw goes over this less than once in a billion runs.
    EXPECT_LT(chiSquare, 620);
}

} // namespace
} // namespace trevanto
