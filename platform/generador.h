#pragma once

#include <random>

namespace trevanto {

/// A source of pseudo-random numbers.
class Generador {
public:
    Generador() = default;
    Generador(const Generador&) = delete;
    Generador& operator=(const Generador&) = delete;
    virtual ~Generador() = default;

    /// Starts a fresh sequence.
    virtual void resembrar() = 0;

    /// The next value of the sequence: at least 0 and less than 1.
    virtual float siguiente() = 0;
};

/// The generator that takes its seed from the system timer.
class GeneradorDelReloj final : public Generador {
public:
    void resembrar() override;
    float siguiente() override;

private:
    std::mt19937 motor_;
};

} // namespace trevanto
