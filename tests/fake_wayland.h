#pragma once

#include <QObject>

#include <cstdlib>

/// Stands in for Qt's Wayland plugin, and ends the program with status 42 if Qt picks it.
class FakeWayland final : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "fake_wayland.json")

public:
    FakeWayland() { std::_Exit(42); }
};
