/*
 * Checks that captions, letters and definitions are painted whole on the real windows. Each check
 * paints a widget's text in red at its own size and again with more room, then compares the counts
 * of red pixels: text that was cut off gains pixels when it gets space. The tests cover the
 * chooser, each level's board, single cells and all the definitions.
 */
#include "tests/player.h"
#include "words/bancos.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>

namespace trevanto {
namespace {

// How many pixels of text a control paints when it is given some extra room. The text is painted
// red, which tells it from the greys and blues of the borders.
std::ptrdiff_t ink(QWidget& widget, QSize extra = {0, 0}) {
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, Qt::red);
    }
    // The red palette stays on the widget afterwards; only the size is put back.
    widget.setPalette(palette);

    const QSize size = widget.size();
    widget.resize(size + extra);
    QImage image{widget.size() * widget.devicePixelRatio(), QImage::Format_RGB32};
    image.setDevicePixelRatio(widget.devicePixelRatio());
    image.fill(Qt::white);
    widget.render(&image, {}, {}, /*renderFlags=*/{}); // Without its children.
    widget.resize(size);

    // One span can cover the image because 32-bit pixels leave no padding between rows.
    const std::span pixels{reinterpret_cast<const QRgb*>(image.constBits()),
                           static_cast<std::size_t>(image.width() * image.height())};
    // White and grey have equal red and green, so only reddish pixels count, softened glyph edges
    // included.
    return std::ranges::count_if(pixels, [](QRgb pixel) { return qRed(pixel) > qGreen(pixel); });
}

// A text is whole if more room would show no more of it.
void expectWhole(QWidget& widget, const QString& text) {
    SCOPED_TRACE((widget.objectName() + ": " + text).toStdString());
    const auto shown = ink(widget);
    // Without this, a text that is not painted at all would pass, as 0 equals 0.
    EXPECT_GT(shown, 0);
    EXPECT_EQ(shown, ink(widget, {0, 40}));
    // Extra width may move this label's line breaks, so only extra height is tried on it.
    const bool meantToWrap = widget.objectName() == "lblResolverNotaMuyDifícil";
    if (!meantToWrap) {
        EXPECT_EQ(shown, ink(widget, {200, 0}));
    }
}

void expectWholeCaptions(const QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Labels and buttons have a text and group boxes a title; a missing property gives an
        // empty string.
        const QString caption =
            widget->property("text").toString() + widget->property("title").toString();
        if (!caption.isEmpty()) expectWhole(*widget, caption);
    }
}

TEST(TextFit, TheChoosersCaptions) {
    FixedGenerator generator;
    const Juego game{generator};
    expectWholeCaptions(onlyWindow());
}

TEST(TextFit, EveryCaptionOfEveryBoard) {
    for (const Nivel& level : niveles) {
        const Player player{level.dificultad};
        click(*player.board.cmdNuevaPartida);
        player.board.lblNúmeroPuntos->setText("48800");
        expectWholeCaptions(player.board);
        player.board.lblEstado->setText(textoGanado);
        expectWhole(*player.board.lblEstado, textoGanado);
    }
}

TEST(TextFit, EveryLetterInACell) {
    const Player player{Dificultad::Normal};
    // The same 33 capitals that mayúsculas allows in a bank word.
    for (const QChar letter : QString{"ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ"}) {
        for (QLineEdit* cell : {player.board.casillas[0], player.board.casillasResolver[0]}) {
            cell->setText(letter);
            expectWhole(*cell, letter);
        }
    }
}

TEST(TextFit, EveryDefinition) {
    for (const Nivel& level : niveles) {
        Player player{level.dificultad};
        for (int number = 1; number <= casosPorBanco; ++number) {
            player.newGame(QStringView{buscarEntrada(level.dificultad, number).palabra}.toString());
            expectWhole(*player.board.txtDefinición, player.board.txtDefinición->text());
        }
    }
}

} // namespace
} // namespace trevanto
