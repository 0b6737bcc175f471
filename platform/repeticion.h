#pragma once

#include <QObject>

#include <functional>
#include <optional>

namespace trevanto {

/// Keeps a held key from pressing buttons, for as long as the filter lives.
///
/// X11 repeats a key as a release and a press at one same instant. Now and then Qt fails to pair
/// the two and takes them for real, and a held Space then plays a letter that nobody chose.
class FiltroDeRepetición final : public QObject {
public:
    /// `estáPulsada` tells whether the key with a given scan code is really down.
    explicit FiltroDeRepetición(std::function<bool(quint32)> estáPulsada);

    bool eventFilter(QObject* destino, QEvent* evento) override;

private:
    struct Pulsación {
        quint32 tecla;
        quint64 instante;
        bool operator==(const Pulsación&) const = default;
    };

    std::function<bool(quint32)> estáPulsada_;
    std::optional<Pulsación> repetida_;
};

} // namespace trevanto
