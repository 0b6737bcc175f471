/*
 * Runs the tests without a display; the platform must be chosen before the application exists.
 */
#include "app/juego.h"
#include "platform/aplicacion.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    trevanto::Aplicación application{trevanto::títuloDelJuego};
    return RUN_ALL_TESTS();
}
